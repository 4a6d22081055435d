// The classic panel base: the skeleton of frames and buttons, its layout, the More part, the titles
// read from the panel's resources, and the paths from the panel to its command.
#include "framework/panels/QARPrtDialog.h"

#include <cstddef>
#include <typeinfo>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/registration/LoadTimeTexts.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/mmui.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDialog, QARFrmDialog, TypeOfClass_Implementation, "QARNull")

namespace {

// The father command as the definition command it may be: asked at every event that reaches it,
// of the same few classes, so the cast's offset is remembered for the last class met, which the
// cast would walk each time (a class's answer never changes).
template <class Definition>
Definition* FatherAs(QARCommand* father) {
  thread_local const std::type_info* knownClass = nullptr;
  thread_local std::ptrdiff_t offset = 0;
  thread_local bool castable = false;
  if (!father) return nullptr;
  if (const std::type_info* type = &typeid(*father); type != knownClass) {
    auto* cast = dynamic_cast<Definition*>(father);
    knownClass = type;
    castable = cast != nullptr;
    offset = castable ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(father) : 0;
  }
  return castable ? reinterpret_cast<Definition*>(reinterpret_cast<char*>(father) + offset) : nullptr;
}

// Toolkit styles of the skeleton's frames, and the bits every panel adds to its own style.
constexpr QARDlgStyle kFrameStyle = 0xc0000;
constexpr QARDlgStyle kMainFrameStyle = 0x4c0000;
constexpr QARDlgStyle kPanelStyleBits = 0x1400c00;
// The window style a panel asks for with OK and Cancel alone: it gets no Preview button.
constexpr QARDlgStyle kOKAndCancelOnly = 0x2000000;
// Show and hide bits of SetMoreVisibility.
constexpr unsigned kShowMore = 2;
constexpr unsigned kHideMore = 4;

}  // namespace

QARPrtDialog::QARPrtDialog(const QARString& name, QARDlgStyle style, int withMore, int withContext)
    : QARFrmDialog(QARApplicationFrame::GetFrame()->GetMainWindow(), name, _SetStyle(style)),
      moreTitle_(PrtDialogMoreTitle),
      lessTitle_(PrtDialogLessTitle),
      parentsTitle_(PrtDialogParentsTitle) {
  applicationFrame_ = QARApplicationFrame::GetFrame();

  rootFrame_ = new QARDlgFrame(this, "FrmRoot", kFrameStyle);
  if (rootFrame_) mainFrame_ = new QARDlgFrame(rootFrame_, "FrmMain", kMainFrameStyle);
  if (rootFrame_ && (withMore == 1 || withContext == 1))
    pushButtonFrame_ = new QARDlgFrame(rootFrame_, PrtDialogButtonFrameName, kFrameStyle);
  if (withMore == 1) {
    moreFrame_ = new QARDlgFrame(this, PrtDialogMoreFrameName, kFrameStyle);
    if (pushButtonFrame_) moreButton_ = new QARDlgPushButton(pushButtonFrame_, PrtDialogMoreButtonName, 0);
  }
  if (withContext == 1 && pushButtonFrame_) {
    contextButton_ = new QARDlgPushButton(pushButtonFrame_, "Context", 0);
    blankLabel_ = new QARDlgLabel(pushButtonFrame_, "blankLabelId", 0);
    if (blankLabel_) blankLabel_->SetTitle("  ");
  }
  SetDefaultButton(0);

  if (moreButton_)
    moreCallback_ = AddAnalyseNotificationCB(moreButton_, QARDlgPushButton::GetPushBActivateNotification(),
                                             &QARPrtDialog::_PshBtnMoreCBFn, nullptr);
  if (contextButton_)
    contextCallback_ = AddAnalyseNotificationCB(contextButton_, QARDlgPushButton::GetPushBActivateNotification(),
                                                &QARPrtDialog::_PshBtnContextCBFn, nullptr);

  _LayoutThis();
  _LayoutRoot();
  if (moreFrame_) moreFrame_->SetVisibility(QARDlgHide);
  _LayoutPshBtn();
  ReadResourceTitles();

  commandStackCallback_ = AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(),
                                                   &QARPrtDialog::ResendNotifStackCommand, nullptr);
}

// The toolkit destroys the frames, buttons and label with the panel. The command-stack callback is
// withdrawn with the others so that nothing of the panel outlives it.
QARPrtDialog::~QARPrtDialog() {
  if (moreButton_ && moreCallback_ != 0) RemoveAnalyseNotificationCB(moreCallback_);
  if (contextButton_ && contextCallback_ != 0) RemoveAnalyseNotificationCB(contextCallback_);
  if (commandStackCallback_ != 0) RemoveAnalyseNotificationCB(commandStackCallback_);
}

QARDlgStyle QARPrtDialog::_SetStyle(QARDlgStyle style) {
  if ((style & kOKAndCancelOnly) != 0) return (style & ~kOKAndCancelOnly) | (kPanelStyleBits & ~QARDlgWndBtnPreview);
  return style | kPanelStyleBits;
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------
void QARPrtDialog::_LayoutThis() {
  if (!rootFrame_) return;
  SetHorizontalAttachment(0, QARDlgTopOrLeft, {rootFrame_});
  SetHorizontalAttachment(1, QARDlgRightOrBottom, {rootFrame_});
  SetVerticalAttachment(0, QARDlgTopOrLeft, {rootFrame_});
  SetVerticalAttachment(1, QARDlgRightOrBottom, {rootFrame_});
}

// The button column stands at the right of the main frame, both of full height; without a column
// the main frame fills the root alone.
void QARPrtDialog::_LayoutRoot() {
  if (!rootFrame_ || !mainFrame_) return;
  if (!pushButtonFrame_) {
    rootFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {mainFrame_});
    rootFrame_->SetHorizontalAttachment(1, QARDlgRightOrBottom, {mainFrame_});
    rootFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {mainFrame_});
    rootFrame_->SetVerticalAttachment(1, QARDlgRightOrBottom, {mainFrame_});
    return;
  }
  rootFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {mainFrame_});
  rootFrame_->SetHorizontalAttachment(1, QARDlgRightOrBottom, {pushButtonFrame_});
  rootFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {mainFrame_, pushButtonFrame_});
  rootFrame_->SetVerticalAttachment(1, QARDlgRightOrBottom, {mainFrame_, pushButtonFrame_});
}

void QARPrtDialog::_LayoutPshBtn() {
  if (!pushButtonFrame_) return;
  if (contextButton_) {
    pushButtonFrame_->SetHorizontalAttachment(1, QARDlgRelative, {contextButton_, blankLabel_, moreButton_});
    pushButtonFrame_->SetVerticalAttachment(0, QARDlgRelative, {contextButton_});
    contextButton_->SetTitle(parentsTitle_);
  } else if (moreButton_) {
    pushButtonFrame_->SetVerticalAttachment(0, QARDlgRelative, {moreButton_});
  }
  if (moreButton_) moreButton_->SetTitle(moreTitle_);
}

// The More part opens at the right of the root frame.
void QARPrtDialog::_LayoutMore() {
  InsertAlongHorizontalTab(moreFrame_, rootFrame_, QARDlgInsertAfter);
  RemoveAlongVerticalTab(rootFrame_, 1);
  SetVerticalAttachment(1, QARDlgKeepLayout, {moreFrame_});
}

// The keys are read while the panel's own class is being built, so only "QARPrtDialog" and the
// toolkit's chain answer them, never a derived panel's files. Only texts read here are decorated:
// the initial More and Less titles already carry their arrows.
void QARPrtDialog::ReadResourceTitles() {
  QARUnicodeString value;
  if (GetResourceValueFromKey("OKTitle", value)) SetOKTitle(value);
  if (GetResourceValueFromKey("APPLYTitle", value)) SetAPPLYTitle(value);
  if (GetResourceValueFromKey("CANCELTitle", value)) SetCANCELTitle(value);
  if (GetResourceValueFromKey("HELPTitle", value)) SetHELPTitle(value);
  const bool moreRead = GetResourceValueFromKey("MORETitle", moreTitle_) != 0;
  const bool lessRead = GetResourceValueFromKey("LESSTitle", lessTitle_) != 0;
  GetResourceValueFromKey("DisplayOnlyParentsTitle", parentsTitle_);

  if (moreFrame_) {
    // A More text shorter than the Less text is widened, so that the button keeps its width.
    if (moreTitle_.GetLengthInChar() < lessTitle_.GetLengthInChar())
      moreTitle_.Resize(lessTitle_.GetLengthInChar() + 1);
    if (moreRead) moreTitle_.Append(">>");
    if (lessRead) lessTitle_ = QARUnicodeString("<<") + lessTitle_;
    if (moreButton_) moreButton_->SetTitle(moreTitle_);
  }
  if (contextButton_) contextButton_->SetTitle(parentsTitle_);
}

// ---------------------------------------------------------------------------------------------
// The More part
// ---------------------------------------------------------------------------------------------
void QARPrtDialog::SetMoreVisibility(unsigned flags) {
  if (!moreFrame_) return;
  if ((flags & kShowMore) && !moreShown_) {
    moreShown_ = true;
    if (rootFrame_) _LayoutMore();
    if (moreButton_) moreButton_->SetTitle(lessTitle_);
    moreFrame_->SetVisibility(QARDlgShow);
    return;
  }
  if ((flags & kHideMore) && moreShown_) {
    moreShown_ = false;
    RemoveAlongHorizontalTab(moreFrame_, 0);
    RemoveAlongHorizontalTab(moreFrame_, 1);
    RemoveAlongVerticalTab(moreFrame_, 1);
    if (rootFrame_) SetVerticalAttachment(1, QARDlgKeepLayout, {rootFrame_});
    if (moreButton_) moreButton_->SetTitle(moreTitle_);
    moreFrame_->SetVisibility(QARDlgHide);
  }
}

void QARPrtDialog::SetMoreTitle(const QARUnicodeString& text) {
  moreTitle_ = text + QARUnicodeString(">>");
  if (!moreShown_ && moreButton_) moreButton_->SetTitle(moreTitle_);
}

void QARPrtDialog::SetLessTitle(const QARUnicodeString& text) {
  lessTitle_ = QARUnicodeString("<<") + text;
  if (moreShown_ && moreButton_) moreButton_->SetTitle(lessTitle_);
}

void QARPrtDialog::SetMoreSensitivity(const unsigned& sensitivity) {
  if (moreButton_) moreButton_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtDialog::_PshBtnMoreCBFn(QARCommand*, QARNotification*, void*) {
  SetMoreVisibility(moreShown_ ? kHideMore : kShowMore);
}

// ---------------------------------------------------------------------------------------------
// Talking to the command
// ---------------------------------------------------------------------------------------------
void QARPrtDialog::_Send(QARNotification* notification) {
  if (!notification) return;
  if (QARCommand* father = GetFather()) {
    SendNotification(father, notification);
    return;
  }
  // Nobody would ever free it otherwise.
  notification->Release();
}

void QARPrtDialog::_PshBtnContextCBFn(QARCommand*, QARNotification*, void*) {
  if (fatherCommand_) SendNotification(fatherCommand_, new QARPrtContextNotification());
}

// The delivery keeps the notification alive while it is sent on.
void QARPrtDialog::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  if (fatherCommand_) SendNotification(fatherCommand_, notification);
}

void QARPrtDialog::ManagePREVIEWSensitivity(int on) {
  auto* definition = FatherAs<QARPrtModifyCmd>(fatherCommand_);
  const bool sensitive = on != 0 && !(definition && !definition->PREVIEWAllowed());
  SetPREVIEWSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
}

// ---------------------------------------------------------------------------------------------
// 3D labels of selection fields
// ---------------------------------------------------------------------------------------------
void QARPrtDialog::RegisterLabelSelector(QARZVNUISelector* selector) { labelSelectors_.Append(selector); }

void QARPrtDialog::Manage3DLabel(const QARISpecObject_var& feature, QARZVNUISelectorMulti* selector) {
  if (!selector) return;
  selector->Remove3DLabel();
  selector->Set3DLabel(feature.get(), 1);
}

void QARPrtDialog::RequestDelayedDestruction() {
  for (int i = 1; i <= labelSelectors_.Size(); ++i)
    if (auto* selector = static_cast<QARZVNUISelector*>(labelSelectors_[i])) selector->Remove3DLabel();
  QARFrmDialog::RequestDelayedDestruction();
}

QARString QARPrtDialog::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtDialog") : QARFrmDialog::GetResourceFilename(index - 1);
}

void QARPrtDialog::UpdateDim() {
  if (auto* definition = FatherAs<QARPrtModifyCmd>(fatherCommand_)) definition->UpdateDim();
}

void QARPrtDialog::UpdateShape() {
  if (auto* sketchBased = FatherAs<QARPrtModifySketchBasedFeatureCmd>(fatherCommand_)) sketchBased->UpdateShape(1, 1);
}

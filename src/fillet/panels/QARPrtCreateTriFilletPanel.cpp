// The tritangent fillet panel: its controls by context, the fields the user makes current and the
// notifications they send, and what the command shows in them.
#include "fillet/panels/QARPrtCreateTriFilletPanel.h"

#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/fillet.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Builds and serves the dialog of a tritangent fillet. SetFillet stores the feature, Build makes
// the controls for the context and fills them from that feature, and the setters later read it
// again to refresh what is shown. When the user enters a field, its callback sends a notification,
// clears the selection in competing fields and makes its own field current. fillet_ is null or a
// tritangent fillet, so the methods that read it test the converted handle first. Supports and the
// face to remove are only read here, and changes to the feature are left to the receiver of the
// notifications.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateTriFilletPanel, QARPrtCreateFilletPanel, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kTriFilletPanelStyle = 0x4040000;
}  // namespace

// HasMoreFor is static, so it can run in the base's argument list before the object exists. Only
// "Functional" gets the context button. The context code must be set before Build, which asks
// HasReferenceControls which controls to make.
QARPrtCreateTriFilletPanel::QARPrtCreateTriFilletPanel(const QARString& name, const QARString& context)
    : QARPrtCreateFilletPanel(name, kTriFilletPanelStyle, HasMoreFor(context), context == "Functional" ? 1 : 0) {
  mainFrame_ = GetMainFrame();
  SetContext(ContextCodeOf(context));
  SetTitle(Text("PanelTriFilletTitle", "Tritangent Fillet Definition"));
  SetDefaultButton(QARDlgWndBtnOK);
}

// Only the pointers are dropped; deleting the controls here would free them a second time, as the
// dialog tree owns them.
QARPrtCreateTriFilletPanel::~QARPrtCreateTriFilletPanel() {
  mainFrame_ = nullptr;
  removeSelector_ = nullptr;
  removeLabel_ = nullptr;
}

// Index 0 names this class and higher ones go to the base less one, so index 1 gives
// "QARPrtCreateFilletPanel" and index 2 "QARPrtDialog".
QARString QARPrtCreateTriFilletPanel::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtCreateTriFilletPanel";
  return QARPrtCreateFilletPanel::GetResourceFilename(index - 1);
}

// Controls come first, then callbacks, then content, because the filling and locking steps at the
// end act on controls that must already exist. The optional ones stay null when their part is not
// built.
void QARPrtCreateTriFilletPanel::Build() {
  facesList_ = new QARZVNUISelectorMulti(mainFrame_, "ObjectFrame");
  facesList_->SetTitle(Text("FacesToFillet", "Faces to fillet"));
  facesList_->SetContextualItem("QARZVNRemoveMenu", "");
  objectLabel_ = new QARDlgLabel(mainFrame_, "ObjectLabel");
  removeSelector_ = new QARZVNUISelector(mainFrame_, "RemoveFrame");
  removeLabel_ = new QARDlgLabel(mainFrame_, "RemoveLabel");
  // Attachment 0 lines up the labels and attachment 1 their fields, in the same order, so a
  // control added to one needs its partner in the other. The relimitation and trim modes are shown
  // only here, where their combo and check exist.
  if (HasReferenceControls()) {
    BuildReferenceControls(mainFrame_);
    mainFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft,
                                      {referenceLabel_, boundaryLabel_, objectLabel_, removeLabel_, trimCheck_});
    mainFrame_->SetVerticalAttachment(1, QARDlgTopOrLeft,
                                      {referenceSelector_, boundaryCombo_, facesList_, removeSelector_});
    ShowRelimitationAndTrim();
  } else {
    mainFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {objectLabel_, removeLabel_});
    mainFrame_->SetVerticalAttachment(1, QARDlgTopOrLeft, {facesList_, removeSelector_});
  }

  AddAnalyseNotificationCB(facesList_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateTriFilletPanel::OnObjectField, nullptr);
  AddAnalyseNotificationCB(removeSelector_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateTriFilletPanel::OnRemoveField, nullptr);

  // Without a More part moreFrame_ is null, and limitingFrame_, limitingList_ and limitingLabel_
  // then stay null too, which is why limitingList_ is tested again below.
  if (QARDlgFrame* more = moreFrame_) {
    limitingFrame_ = new QARDlgFrame(more, "PartingFrame");
    limitingList_ = new QARZVNUISelectorMulti(limitingFrame_, "PartingObjectFrame");
    AddContextualItems(limitingList_, kPlaneAndBrowserItems, kWireframeCategory);
    // The items are offered in order, so the operations category takes two calls with the remove
    // item between them; merging the calls would reorder the menu.
    OfferCommands(limitingList_, {"QARZVNExtrapolMenu", "QARZVNAssembleMenu"}, "QARZVNOperationsCategory");
    OfferCommands(limitingList_, {"QARZVNRemoveMenu"});
    OfferCommands(limitingList_, {"QARZVNExtractMenu", "QARZVNTesselateMenu"}, "QARZVNOperationsCategory");
    OfferCommands(limitingList_, {"QARZVNSweepMenu"}, "QARZVNSurfacesCategory");
    limitingLabel_ = new QARDlgLabel(limitingFrame_, "PanelMultiLimitingFillet");
    const QARUnicodeString title = Text("PanelMultiLimitingFillet", "Limiting element(s):");
    limitingLabel_->SetTitle(title);
    limitingList_->SetTitle(title);
    limitingFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {limitingLabel_, limitingList_});
    more->SetVerticalAttachment(0, QARDlgTopOrLeft, {limitingFrame_});
    AddAnalyseNotificationCB(limitingList_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtCreateTriFilletPanel::OnLimitingField, nullptr);
    AddAnalyseNotificationCB(limitingList_, QARZVNUIReplaceNotification::ClassName(),
                             &QARPrtCreateTriFilletPanel::OnLimitingReplace, nullptr);
    AddAnalyseNotificationCB(limitingList_, QARZVNUIPushCloseButtonNotification::ClassName(),
                             &QARPrtCreateTriFilletPanel::OnLimitingClose, nullptr);
  }
  // With false, a removal of faces that the command took is not followed by telling it that the
  // objects changed.
  SubscribeFaceListEdits("QARPrtModifyTriFilletCommand", false);
  if (prt_ui_modification)
    Name3DLabels("QARPrtCreateTriFilletPanel", {{facesList_, "FrmRoot.FrmMain.ObjectLabel.Title"},
                                                {removeSelector_, "FrmRoot.FrmMain.RemoveLabel.Title"},
                                                {limitingList_, "PanelLimitingFillet"}});

  // With no tritangent fillet set beforehand, the faces list and the remove field simply start
  // empty.
  if (QARITritangentFillet_var tritangent = QARITritangentFillet_var(fillet_)) {
    ShowFaces(tritangent->GetFirstSupport(), tritangent->GetSecondSupport());
    SetRemoveField();
  }
  // The list must be refilled before its count is read; a fillet with even one limiting element
  // then opens the More part so that the element is not hidden.
  RefreshLimitingList();
  if (limitingList_ && limitingList_->GetFeatureCount() > 0) SetMoreVisibility(QARDlgShow);
  LockVolumeTrimAndBoundaries();
  SetVisibility(QARDlgShow);
  ReadMorePreference();
}

// The notification goes out before the other fields lose their selection and the faces list
// becomes current.
void QARPrtCreateTriFilletPanel::OnObjectField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtObjectNotification());
  ClearRemoveSelection();
  ClearLimitingSelection();
  ActivateObjectField();
}

// The name is ignored: both supports are read again from the fillet, so one call refreshes the
// whole list.
void QARPrtCreateTriFilletPanel::SetFaceToFilletField(const QARString&) {
  QARITritangentFillet_var tritangent(fillet_);
  if (tritangent) ShowFaces(tritangent->GetFirstSupport(), tritangent->GetSecondSupport());
}

// A feature of another type is stored as null, after which the fillet-reading methods do nothing.
// The controls are not refreshed here.
void QARPrtCreateTriFilletPanel::SetFillet(const QARISpecObject_var& fillet) {
  fillet_ = QARITritangentFillet_var(fillet) ? fillet : nullptr;
}

void QARPrtCreateTriFilletPanel::OnRemoveField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSelectElementNotification());
  ClearObjectSelection();
  ClearLimitingSelection();
  ActivateRemoveField();
}

// When the fillet has no face to remove, the selector keeps what it showed; ResetRemoveField is
// the call that empties it.
void QARPrtCreateTriFilletPanel::SetRemoveField() {
  QARITritangentFillet_var tritangent(fillet_);
  if (!removeSelector_ || !tritangent) return;
  if (QARISpecObject_var face = tritangent->GetFaceToRemove()) removeSelector_->SetShownElement(face.get());
}

void QARPrtCreateTriFilletPanel::ResetRemoveField() {
  if (removeSelector_) removeSelector_->SetShownElement(nullptr);
}

void QARPrtCreateTriFilletPanel::ActivateRemoveField() { MakeCurrent(removeSelector_); }

void QARPrtCreateTriFilletPanel::ClearRemoveSelection() { ClearSelection(removeSelector_); }

void QARPrtCreateTriFilletPanel::ActivateObjectField() { MakeCurrent(facesList_); }

// The PART context and unknown ones have no reference selector, so the callback sends nothing
// there.
void QARPrtCreateTriFilletPanel::OnReferenceField(QARCommand*, QARNotification*, void*) {
  if (!HasReferenceControls()) return;
  _Send(new QARPrtReference1Notification());
  ClearObjectSelection();
  ActivateReferenceField();
}

void QARPrtCreateTriFilletPanel::OnBoundaryCombo(QARCommand*, QARNotification*, void*) { SendBoundaryChoice(); }

// Returns 0 when no line of the combo is selected, so callers must not take 0 for a relimitation
// mode.
int QARPrtCreateTriFilletPanel::GetCurrentBoundaryRelimitation() { return SelectedBoundaryMode(); }

void QARPrtCreateTriFilletPanel::ActivateReferenceField() { MakeCurrent(referenceSelector_); }

void QARPrtCreateTriFilletPanel::ClearReferenceSelection() { ClearSelection(referenceSelector_); }

void QARPrtCreateTriFilletPanel::SetSupportElement(const QARISpecObject_var& support) { ShowSupport(support); }

void QARPrtCreateTriFilletPanel::OnTrimCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtTrimNotification());
}

int QARPrtCreateTriFilletPanel::GetCurrentTrimMode() { return TrimModeShown(); }

// Unlike the faces and remove callbacks, this one notifies last, so the limiting list is already
// current when the command reacts.
void QARPrtCreateTriFilletPanel::OnLimitingField(QARCommand*, QARNotification*, void*) {
  ClearObjectSelection();
  ClearRemoveSelection();
  ActivateLimitingField();
  _Send(new QARPrtLimitingElementNotification());
}

void QARPrtCreateTriFilletPanel::ClearLimitingSelection() { ClearSelection(limitingList_); }

// The element itself identifies the entry to remove; the index is ignored.
void QARPrtCreateTriFilletPanel::RemoveLimitingElement(const QARISpecObject_var& element, int) {
  RemoveLimiting(element);
}

void QARPrtCreateTriFilletPanel::AddLimitingElement(const QARISpecObject_var& element) { AddLimiting(element); }

void QARPrtCreateTriFilletPanel::ActivateLimitingField() { MakeCurrent(limitingList_); }

void QARPrtCreateTriFilletPanel::ClearObjectSelection() { ClearSelection(facesList_); }

// Changes the display only: the fillet keeps both supports. With which equal to 1 the list is
// shown again with no first face and the second support; 2 does the reverse, and other values are
// ignored.
void QARPrtCreateTriFilletPanel::RemoveFaceToFilletField(int which) {
  QARITritangentFillet_var tritangent(fillet_);
  if (!tritangent || (which != 1 && which != 2)) return;
  if (which == 1)
    ShowFaces(nullptr, tritangent->GetSecondSupport());
  else
    ShowFaces(tritangent->GetFirstSupport(), nullptr);
}

// The classic scaling panel: its two rows, the reference shown, the ratio's editor and the
// notifications it passes to its command.
#include "scaling/QARPrtCreateScalingPanel.h"

#include <string>

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ResourceText.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateScalingPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40100;
constexpr QARDlgStyle kSelectorStyle = 0xc0000;
constexpr QARDlgStyle kLabelStyle = 0x100000;

}  // namespace

QARPrtCreateScalingPanel::QARPrtCreateScalingPanel(const QARString& name)
    : QARPrtDialog(name, kPanelStyle, 0, 0), mainFrame_(GetMainFrame()) {
  QARUnicodeString title;
  // The title is replaced only when the key resolves in the resources; otherwise the dialog keeps
  // the one it was built with.
  if (GetResourceValueFromKey("PanelScalingTitle", title)) SetTitle(title);
  using P = QARPrtCreateScalingPanel;
  // Closing the window goes through the same callback as Cancel. Help, Cancel and Close are passed
  // on as the notification received, so the command can still tell them apart by class.
  AddAnalyseNotificationCB(this, QARDlgDiaHELPNotification::ClassName(), &P::PushHelp, nullptr);
  AddAnalyseNotificationCB(this, QARDlgDiaCANCELNotification::ClassName(), &P::PushCancel, nullptr);
  AddAnalyseNotificationCB(this, QARDlgDiaCLOSENotification::ClassName(), &P::PushCancel, nullptr);
}

QARPrtCreateScalingPanel::~QARPrtCreateScalingPanel() {
  // The input focus is given up first, while the controls still exist. The pointers are then only
  // cleared, not deleted, because the main frame owns the controls.
  ReleasePowerInputFocus();
  factorEditor_ = nullptr;
  objectSelector_ = nullptr;
  factorLabel_ = nullptr;
  objectLabel_ = nullptr;
  scaling_ = nullptr;
}

QARString QARPrtCreateScalingPanel::GetResourceFilename(int index) const {
  // Level 0 is this panel's own resource file; each higher level is handed to the base one lower,
  // so index 1 asks the base for its level 0.
  return index <= 0 ? QARString("QARPrtCreateScalingPanel") : QARDialog::GetResourceFilename(index - 1);
}

void QARPrtCreateScalingPanel::SetScaling(const QARIScaling_var& scaling) { scaling_ = scaling; }

// The command activates the panel each time it becomes active again: the controls are made once
// and only show the scaling again.
void QARPrtCreateScalingPanel::Initialize() {
  // The selector serves as the mark that the first row exists: a second activation finds it set
  // and only refreshes what it shows.
  if (!objectSelector_) {
    objectSelector_ = new QARZVNUISelector(mainFrame_, "ObjectFrame", kSelectorStyle);
    objectLabel_ = new QARDlgLabel(mainFrame_, "LabObject", kLabelStyle);
    TitledFromResources(*this, objectLabel_);
  }
  // Without a scaling or a reference the selector is left as it is, not emptied.
  if (const QARISpecObject_var reference = scaling_ ? scaling_->GetReference() : QARISpecObject_var())
    SetObjectList(reference);
  const QARISpecObject_var scaling(scaling_);
  // A scaling outside a part stops here: no ratio row is built, and this method neither takes the
  // focus nor shows the panel.
  if (!scaling || !QARIPrtContainer_var(scaling->GetFeatContainer().get())) return;
  // The test is on the label, not the editor: the label is made even when the scaling has no ratio
  // parameter, so the row is laid out once in that case too.
  if (!factorLabel_) BuildFactorRow();
  // The editor survives from one activation to the next. It is pointed at the current scaling's
  // parameter only when that differs from the one it already edits.
  if (factorEditor_ && factorEditor_->GetParameter().get() != RatioParameter().get())
    factorEditor_->SetParameter(RatioParameter(), 0);
  TakePowerInputFocus();
  SetVisibility(QARDlgShow);
}

void QARPrtCreateScalingPanel::BuildFactorRow() {
  // A scaling without its ratio parameter shows its reference and an empty second row.
  if (const QARIQvoParm_var ratio = RatioParameter())
    factorEditor_ = new QARQvoParamFrame(mainFrame_, "", ratio, kValueEditorStyle, QARUnicodeString());
  factorLabel_ = new QARDlgLabel(mainFrame_, "QvoLabel", kLabelStyle);
  TitledFromResources(*this, factorLabel_);
  mainFrame_->SetDefaultOrientation(0);
  mainFrame_->SetVerticalAttachment(0, 1, {objectLabel_, factorLabel_});
  mainFrame_->SetVerticalAttachment(5, 2, {objectSelector_, factorEditor_});
  mainFrame_->SetVerticalAttachment(10, 4, {objectSelector_, factorEditor_});
  mainFrame_->SetHorizontalAttachment(0, 5, {objectLabel_, objectSelector_});
  mainFrame_->SetHorizontalAttachment(5, 5, {factorLabel_, factorEditor_});
  // Clicks are listened to only once both rows are laid out, which happens once, so the callback
  // is not registered a second time on a later activation.
  AddAnalyseNotificationCB(objectSelector_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateScalingPanel::SelectElement, nullptr);
}

// Looks the ratio up by its attribute name. A missing scaling, an unknown key or a value that is
// not a parameter each give a null result, which BuildFactorRow tests before making the editor.
QARIQvoParm_var QARPrtCreateScalingPanel::RatioParameter() const {
  const QARISpecAttrAccess_var attributes(scaling_.get());
  if (!attributes) return QARIQvoParm_var();
  const QARSpecAttrKey key = attributes->GetAttrKey(strFactor);
  return key.IsNull() ? QARIQvoParm_var() : QARIQvoParm_var(attributes->GetObject(key).get());
}

void QARPrtCreateScalingPanel::SetObjectList(const QARISpecObject_var& element) {
  if (objectSelector_) objectSelector_->SetFeature(element.get(), QARUnicodeString());
}

void QARPrtCreateScalingPanel::PushHelp(QARCommand*, QARNotification* notification, void*) { Send(notification); }

void QARPrtCreateScalingPanel::PushCancel(QARCommand*, QARNotification* notification, void*) { Send(notification); }

void QARPrtCreateScalingPanel::PushOK(QARCommand*, QARNotification*, void*) {}

// Only announces the click: the command gets the new notification through Send, and the selector's
// content changes later, when the command calls SetObjectList.
void QARPrtCreateScalingPanel::SelectElement(QARCommand*, QARNotification*, void*) {
  SetAPPLYSensitivity(QARDlgEnable);
  Send(new QARPrtSelectElementNotification());
}

void QARPrtCreateScalingPanel::Send(QARNotification* notification) { _Send(notification); }

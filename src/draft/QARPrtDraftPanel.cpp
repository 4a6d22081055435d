// The classic draft panel for side 1.
#include "draft/QARPrtDraftPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftPanel, QARPrtDraftBothSidesPanel, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kPanelStyle = 0x4040100;
}

// The draft type is fixed here and decides what Build creates: only types 0 and 5 get the radios,
// the form combo and the both-sides check. Other methods therefore test those pointers before use.
QARPrtDraftPanel::QARPrtDraftPanel(const QARString& name, int draftType, int contextCode)
    : QARPrtDraftBothSidesPanel(name, 0, kPanelStyle, 0, contextCode), draftType_(draftType) {}

QARPrtDraftPanel::~QARPrtDraftPanel() = default;

QARString QARPrtDraftPanel::GetResourceFilename(int index) const {
  // Index 0 names this panel's own texts and higher ones are handed to the base shifted by one: 1
  // asks the base for 0, 2 asks it for 1.
  return index <= 0 ? QARString("QARPrtDraftPanel") : QARPrtDraftBothSidesPanel::GetResourceFilename(index - 1);
}

// Empties the neutral list of side 1. The points field has its own DeletePoints.
void QARPrtDraftPanel::ClearPointList() { ShowElements(side1_.neutral, QARListValQARISpecObject_var()); }

// Side 1 alone: its fields straight in the main frame, without type buttons or tabs.
void QARPrtDraftPanel::Build() {
  QARDlgFrame* main = StartBuild();
  if (!main) return;
  // The main frame is passed for both parents, since there is no tab to hold the side's fields.
  BuildSideOneFields(main, main);
  Connect();
  // Any of these members already set means the options exist, so a second Build does not add them
  // again.
  if (formCombo_ || materialFrame_ || constantRadio_) return;
  BuildOptions(main);
  if (draftType_ == 0 || draftType_ == 5) BuildTypeRadios(main);
}

void QARPrtDraftPanel::BuildTypeRadios(QARDlgFrame* main) {
  auto* typeFrame = new QARDlgFrame(main, "FrameDraftType", 0x1);
  if (!typeFrame) return;
  // The radios come as a pair or not at all.
  constantRadio_ = new QARDlgRadioButton(typeFrame, "DraftConstantButton");
  variableRadio_ = constantRadio_ ? new QARDlgRadioButton(typeFrame, "DraftVariableButton") : nullptr;
  // Clearing the constant radio as well lets the other methods test that one pointer and then use
  // either radio.
  if (!variableRadio_) {
    constantRadio_ = nullptr;
    return;
  }
  (draftType_ == 5 ? variableRadio_ : constantRadio_)->SetState(QARDlgCheck, 0);
  // The callbacks are connected after the initial check is set, so building the panel does not run
  // OnDraftTypeRadio.
  for (QARDlgRadioButton* radio : {constantRadio_, variableRadio_})
    AddAnalyseNotificationCB(radio, QARDlgRadioButton::GetRadBModifyNotification(), &QARPrtDraftPanel::OnDraftTypeRadio,
                             nullptr);
}

void QARPrtDraftPanel::BuildOptions(QARDlgFrame* main) {
  if (IsInShapeContext() || IsInVolumeContext() || IsInFunctionalContext()) {
    new QARDlgLabel(main, "ReferenceElementLabel", 0x100000);
    reference_ = new QARZVNUISelector(main, "ReferenceElement");
    // Disabled from the start, because the reference element is only displayed here.
    if (reference_) reference_->SetSensitivity(QARDlgDisable);
  }
  auto* options = new QARDlgFrame(main, "DraftOptionFrame", 0x40000);
  if (!options) return;
  if (draftType_ == 0 || draftType_ == 5) {
    // The check goes into the parting frame when there is one, else straight into the main frame.
    if (auto* frame = new QARDlgFrame(partingFrame_ ? partingFrame_ : main, "BothSides", 0xc0000)) {
      bothSides_ = new QARDlgCheckButton(frame, "BothSides");
      if (bothSides_) {
        // Starts disabled; SetPartingEqualsNeutral enables it once the parting is the neutral.
        bothSides_->SetSensitivity(QARDlgDisable);
        AddAnalyseNotificationCB(bothSides_, QARDlgCheckButton::GetChkBModifyNotification(),
                                 &QARPrtDraftPanel::OnBothSidesCheck, nullptr);
      }
    }
    if (auto* formFrame = new QARDlgFrame(options, "DraftFormFrame", 0xc0000)) {
      new QARDlgLabel(formFrame, "DraftFormLabel", 0x100000);
      formCombo_ = new QARDlgCombo(formFrame, "DraftFormCombo", 0x200000);
      FillCombo(formCombo_, {"PanelDraftCone", "PanelDraftSquare"});
    }
  }
  materialFrame_ = new QARDlgFrame(options, "MaterialOptionFrame", 0xc0000);
  if (!materialFrame_) return;
  new QARDlgLabel(materialFrame_, "MaterialOptionLabel", 0x100000);
  materialCombo_ = new QARDlgCombo(materialFrame_, "MaterialOptionCombo", 0x200000);
  FillCombo(materialCombo_, {"MaterialNeutralOption", "MaterialAddOption", "MaterialRemoveOption"});
  // Connected after FillCombo has selected the first line, so that initial selection is not
  // reported to the command.
  if (formCombo_)
    AddAnalyseNotificationCB(formCombo_, QARDlgCombo::GetComboSelectNotification(),
                             &QARPrtDraftPanel::OnDraftFormSelect, nullptr);
  if (materialCombo_)
    AddAnalyseNotificationCB(materialCombo_, QARDlgCombo::GetComboSelectNotification(),
                             &QARPrtDraftPanel::OnAddRemoveOptionSelect, nullptr);
}

// The order of the keys is the meaning of the index that the getters return: for the form combo
// the cone line is 0 and the square line is 1. Reordering the keys would change the values the
// command receives.
void QARPrtDraftPanel::FillCombo(QARDlgCombo* combo, std::initializer_list<const char*> keys) {
  if (!combo) return;
  for (const char* key : keys) {
    QARUnicodeString text;
    GetResourceValueFromKey(key, text);
    combo->SetLine(text);
  }
  combo->SetSelect(0, 0);
}

// Only the second line gives 1. A missing combo or any other selection gives 0.
int QARPrtDraftPanel::GetDraftForm() { return formCombo_ && formCombo_->GetSelect() == 1 ? 1 : 0; }

void QARPrtDraftPanel::SetDraftForm(int form, int reopen) {
  if (formCombo_) formCombo_->SetSelect(form, 0);
  if (reopen != 1) return;
  // Hiding and showing the extra part again makes the dialog lay it out anew. It happens only for
  // a reopen value of 1.
  SetMoreVisibility(QARDlgHide);
  SetMoreVisibility(QARDlgShow);
}

void QARPrtDraftPanel::SetDraftFormSensitivity(bool enabled) {
  if (formCombo_) formCombo_->SetSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
}

int QARPrtDraftPanel::GetAddRemoveOption() {
  return materialCombo_ && materialCombo_->GetSelect() > 0 ? materialCombo_->GetSelect() : 0;
}

void QARPrtDraftPanel::SetAddRemoveOption(int value) {
  // Does nothing when the material frame was never built.
  if (materialCombo_) materialCombo_->SetSelect(value, 1);
}

void QARPrtDraftPanel::SetAddRemoveSensitivity(int sensitivity) {
  if (materialFrame_) materialFrame_->SetSensitivity(sensitivity);
}

void QARPrtDraftPanel::SetReferenceElement(QARISpecObject_var element) {
  if (!reference_) return;
  reference_->SetFeature(element.get(), QARUnicodeString());
  // Disabled again after each change, so a newly shown element cannot be picked over.
  reference_->SetSensitivity(QARDlgDisable);
}

void QARPrtDraftPanel::SetPartingEqNeutralFrameSensitivity(int sensitivity) {
  if (partingEqualNeutral_) partingEqualNeutral_->SetSensitivity(sensitivity);
}

void QARPrtDraftPanel::SetVariableButtonSensitivity(int sensitivity) {
  if (variableRadio_) variableRadio_->SetSensitivity(sensitivity);
}

void QARPrtDraftPanel::SetPartingEqualsNeutral(int value) {
  // The base updates its own fields first; only the both-sides check is handled here. A value of 1
  // with the variable radio checked leaves the check's sensitivity as it was, while a value below
  // 1 always disables it.
  QARPrtDraftBothSidesPanel::SetPartingEqualsNeutral(value);
  if (value < 1)
    SetBothSidesCheckSensitivity(QARDlgDisable);
  else if (!constantRadio_ || constantRadio_->GetState() == QARDlgCheck)
    SetBothSidesCheckSensitivity(QARDlgEnable);
}

int QARPrtDraftPanel::GetOptionState() { return IsChecked(bothSides_) ? 1 : 0; }

void QARPrtDraftPanel::SetBothSidesCheckSensitivity(int sensitivity) {
  if (bothSides_) bothSides_->SetSensitivity(sensitivity);
}

void QARPrtDraftPanel::OnBothSidesCheck(QARCommand*, QARNotification*, void*) {
  // The notification carries no value; the state of the check is read through GetOptionState.
  _Send(new QARPrtDraftBothSidesOptionNotification());
}

void QARPrtDraftPanel::OnDraftFormSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtDraftFormNotification());
}

void QARPrtDraftPanel::OnAddRemoveOptionSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtAddRemoveOptionNotification());
}

void QARPrtDraftPanel::SetDraftTypeRadio(int value, int notify) {
  // One test covers both radios, since they exist as a pair. Values other than 1 and 2 change
  // nothing.
  if (!constantRadio_) return;
  if (value == 1) constantRadio_->SetState(QARDlgCheck, notify);
  if (value == 2) variableRadio_->SetState(QARDlgCheck, notify);
}

void QARPrtDraftPanel::OnDraftTypeRadio(QARCommand*, QARNotification*, void*) {
  // Both radios share this callback, so the type is read from the constant radio's state and not
  // from the sender.
  if (!constantRadio_) return;
  // The layout first: a switch the command refuses brings the other layout back.
  if (constantRadio_->GetState() == QARDlgCheck) {
    ShowConstantMode();
    _Send(new QARPrtConstantNotification());
  } else {
    ShowVariableMode();
    _Send(new QARPrtVariableNotification());
  }
}

void QARPrtDraftPanel::ShowConstantMode() {
  // The points field is hidden, not destroyed, so its points are still there when the variable
  // mode returns.
  if (points_.selector) points_.selector->SetVisibility(QARDlgHide);
  if (side1_.selectionByNeutral) side1_.selectionByNeutral->SetVisibility(QARDlgShow);
}

void QARPrtDraftPanel::ShowVariableMode() {
  // The field is made once, on the first switch, and needs the faces frame of side 1 as its
  // parent. Later switches skip this block and only change visibility.
  if (!points_.selector && side1_.facesFrame) {
    points_ = MakeField(side1_.facesFrame, "PointFrame");
    if (points_.list)
      AddAnalyseNotificationCB(points_.list, QARDlgSelectorList::GetListSelectNotification(),
                               &QARPrtDraftPanel::OnPointsListSelect, nullptr);
    // A new field starts out with the points already recorded in shownPoints_.
    ShowElements(points_, shownPoints_);
  }
  if (points_.selector) points_.selector->SetVisibility(QARDlgShow);
  if (side1_.selectionByNeutral) side1_.selectionByNeutral->SetVisibility(QARDlgHide);
}

void QARPrtDraftPanel::AddPoint(QARISpecObject_var element) {
  // Takes effect only once ShowVariableMode has made the field; before that the point is not
  // recorded either. The list is shown again as a whole, without a check for duplicates.
  if (!points_.selector) return;
  shownPoints_.Append(element);
  ShowElements(points_, shownPoints_);
}

void QARPrtDraftPanel::DeletePoints() {
  if (!points_.selector) return;
  // The recorded list is cleared along with the display, or the next AddPoint would bring the old
  // points back.
  shownPoints_ = QARListValQARISpecObject_var();
  ShowElements(points_, shownPoints_);
}

void QARPrtDraftPanel::OnPointsListSelect(QARCommand*, QARNotification*, void*) {
  // Sends a bare request; which row was clicked is not passed on.
  _Send(new QARPrtObjectNotification());
}

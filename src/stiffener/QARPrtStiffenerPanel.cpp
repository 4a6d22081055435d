// The stiffener classic panel: its controls and their grids, the profile field's menu, what it
// shows of the stiffener, and what each control does.
#include "stiffener/QARPrtStiffenerPanel.h"

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/SelectorField.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"

using namespace classicpanel;

QARPrtStiffenerPanel::QARPrtStiffenerPanel(QARIStiffener_var stiffener)
    : QARPrtDialog("StiffenerPanel", kDefinitionPanelStyle, 0, 0), feature_(std::move(stiffener)) {
  QARUnicodeString title;
  if (GetResourceValueFromKey("StiffenerTitle", title)) SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtStiffenerPanel::~QARPrtStiffenerPanel() {
  SetVisibility(QARDlgHide);
  SubscribePanelEvents(0);
}

QARString QARPrtStiffenerPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtStiffenerPanel") : QARFrmDialog::GetResourceFilename(index - 1);
}

void QARPrtStiffenerPanel::SetStiffener(QARIStiffener_var stiffener) {
  if (!stiffener) SubscribePanelEvents(0);
  feature_ = stiffener;
}

QARPrtStiffenerModifyCmd* QARPrtStiffenerPanel::StiffenerCommand() {
  return dynamic_cast<QARPrtStiffenerModifyCmd*>(QARPrtModifyCmd::GetCurrent());
}

void QARPrtStiffenerPanel::ShowPanel() {
  Build();
  RefreshProfile();
  SubscribePanelEvents(1);
  SetVisibility(QARDlgShow);
}

void QARPrtStiffenerPanel::Build() {
  if (mainFrame_) return;
  mainFrame_ = GetMainFrame();
  thicknessFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "FrmThickns", QARDlgStyle{0});
  depthFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "FrmDepth", QARDlgStyle{0});
  modeFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "FrmMode", QARDlgStyle{0});
  fromSide_ = MakeIn<QARDlgRadioButton>(modeFrame_, "ComboSide", QARDlgStyle{0});
  fromTop_ = MakeIn<QARDlgRadioButton>(modeFrame_, "ComboTop", QARDlgStyle{0});
  thickness1Label_ = MakeIn<QARDlgLabel>(thicknessFrame_, "Thickness1", QARDlgStyle{0});
  thickness2Label_ = MakeIn<QARDlgLabel>(thicknessFrame_, "Thickness2", QARDlgStyle{0});
  profileFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "FrmProfile", QARDlgStyle{0});
  symmetryCheck_ = MakeIn<QARDlgCheckButton>(thicknessFrame_, "ChkThicknsSym", QARDlgStyle{0});
  thicknessButton_ = MakeIn<QARDlgPushButton>(thicknessFrame_, "PshThicknsDir", QARDlgStyle{0});
  depthButton_ = MakeIn<QARDlgPushButton>(depthFrame_, "PshDepthDir", QARDlgStyle{0});
  profileSelector_ = MakeIn<SelectorField>(profileFrame_, "Profile", kSelectorStyle, kListSelectorSecondStyle, 0,
                                           QARPrtVidSelectorMenus::ProfileMenu(true, false), 0, 1, 0);
  // The field's label may sit on a face in the view; it goes with the panel.
  RegisterLabelSelector(profileSelector_);
  if (QARIPrtStiffener_var(feature_))
    thickness1Editor_ = MakeEditor(thicknessFrame_, "SpnThickns", feature_->GetThinThickness(1), "SpnThickns");
  if (feature_)
    thickness2Editor_ = MakeEditor(thicknessFrame_, "FrmThick1", feature_->GetThinThickness(2), "FrmThick1");
  StackFrames(mainFrame_, {modeFrame_, thicknessFrame_, depthFrame_, profileFrame_});
  AttachRow(modeFrame_, 0, QARDlgTopOrLeft, {fromSide_, fromTop_});
  AttachColumn(thicknessFrame_, 0, QARDlgTopOrLeft, {thickness1Label_, thickness2Label_, symmetryCheck_});
  AttachColumn(thicknessFrame_, 1, QARDlgRightOrBottom, {thickness1Editor_, thickness2Editor_, thicknessButton_});
  AttachRow(thicknessFrame_, 0, QARDlgCenter, {thickness1Label_, thickness1Editor_});
  AttachRow(thicknessFrame_, 1, QARDlgCenter, {thickness2Label_, thickness2Editor_});
  AttachRow(thicknessFrame_, 2, QARDlgCenter, {symmetryCheck_, thicknessButton_});
  AttachRow(depthFrame_, 0, QARDlgTopOrLeft, {depthButton_});
  AttachRow(profileFrame_, 0, QARDlgTopOrLeft, {profileSelector_});

  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  AddControlCallbacks(
      *this, {{symmetryCheck_, QARDlgCheckButton::GetChkBModifyNotification(), &QARPrtStiffenerPanel::SymmetryChanged},
              {thicknessButton_, push, &QARPrtStiffenerPanel::ThicknessReversed},
              {depthButton_, push, &QARPrtStiffenerPanel::DepthReversed},
              {profileSelector_ ? profileSelector_->GetEditor() : nullptr,
               QARDlgSelectorList::GetListSelectNotification(), &QARPrtStiffenerPanel::ProfileClicked},
              {fromSide_, radio, &QARPrtStiffenerPanel::FromSideChosen},
              {fromTop_, radio, &QARPrtStiffenerPanel::FromTopChosen}});
  SetInitialStates();
  if (prt_ui_modification != 0 && profileSelector_)
    profileSelector_->Set3DLabelText(
        QARMsgCatalog::BuildMessage("QARPrtStiffenerPanel", "FrmRoot.FrmMain.FrmProfile.Title"));
}

void QARPrtStiffenerPanel::SetInitialStates() {
  if (!feature_) return;
  const bool symmetric = feature_->IsNeutralFiber() != 0;
  if (symmetryCheck_) symmetryCheck_->SetState(symmetric ? QARDlgCheck : QARDlgUncheck, 0);
  const int fromTop = feature_->IsFromTop();
  // A mode the panel does not know checks no radio button and leaves the controls as built.
  if (fromTop != 0 && fromTop != 1) return;
  if (QARDlgRadioButton* mode = fromTop ? fromTop_ : fromSide_) mode->SetState(QARDlgCheck, 0);
  SetControlsSensitivity({thickness2Editor_, thickness2Label_}, symmetric ? QARDlgDisable : QARDlgEnable);
  SetControlsSensitivity({thicknessButton_}, symmetric || fromTop ? QARDlgDisable : QARDlgEnable);
}

void QARPrtStiffenerPanel::SetProfileSelectorFocus(int on) {
  if (!profileSelector_) return;
  if (on)
    profileSelector_->SetSelect();
  else
    profileSelector_->ClearSelect();
}

void QARPrtStiffenerPanel::SetFeatureProfile(const QARISpecObject_var& profile) {
  if (profileSelector_) profileSelector_->SetFeatureProfile(profile.get());
}

// A profile of several elements, or of a face, shows the profile itself; the label of a face's
// field sits on the face under the new look.
void QARPrtStiffenerPanel::RefreshProfile() {
  if (!feature_ || !profileSelector_) return;
  QARISpecObject_var profileObject = feature_->GetProfile();
  QARIPrtProfile_var profile(profileObject);
  if (!profile) return;
  if (profile->GetElementCount() > 1) {
    profileSelector_->SetFeature(profileObject.get(), 1, QARUnicodeString());
    return;
  }
  QARISpecObject_var first = profile->GetElement(1);
  if (QARIMfBRep_var(first)) {
    profileSelector_->SetFeature(profileObject.get(), 1, QARUnicodeString());
    if (prt_ui_modification != 0) {
      profileSelector_->Remove3DLabel();
      profileSelector_->Set3DLabel(first.get(), 1);
    }
  } else if (first) {
    profileSelector_->SetFeature(first.get(), 1, QARUnicodeString());
  }
}

void QARPrtStiffenerPanel::RefreshSymmetry() {
  if (!feature_) return;
  const bool symmetric = feature_->IsNeutralFiber() != 0;
  if (symmetryCheck_) symmetryCheck_->SetState(symmetric ? QARDlgCheck : QARDlgUncheck, 0);
  SetControlsSensitivity({thickness2Label_, thickness2Editor_}, symmetric ? QARDlgDisable : QARDlgEnable);
  SetControlsSensitivity({thicknessButton_}, symmetric || feature_->IsFromTop() ? QARDlgDisable : QARDlgEnable);
}

void QARPrtStiffenerPanel::SubscribePanelEvents(int on) {
  if (!on || !feature_) {
    modelCallbacks_.RemoveAll();
    return;
  }
  modelCallbacks_.Add(kThickness2CB, feature_->GetThinThickness(2).get(), nullptr, [] {
    if (QARPrtStiffenerModifyCmd* command = StiffenerCommand()) command->UpdateShape(1, 1);
  });
  modelCallbacks_.Add(kSymmetryCB, feature_.get(), "QARPrtModifySymNotification", [this] { RefreshSymmetry(); });
  modelCallbacks_.Add(kProfileCB, feature_->GetProfile().get(), "QARPrtModifyProfileNotification",
                      [this] { RefreshProfile(); });
}

// ---------------------------------------------------------------------------------------------
// The controls
// ---------------------------------------------------------------------------------------------
void QARPrtStiffenerPanel::SymmetryChanged(QARCommand*, QARNotification*, void*) {
  if (!symmetryCheck_ || !thicknessButton_) return;
  const bool symmetric = IsChecked(symmetryCheck_);
  thicknessButton_->SetSensitivity(symmetric ? QARDlgDisable : QARDlgEnable);
  if (QARPrtStiffenerModifyCmd* command = StiffenerCommand()) command->SetStiffenerSymmetric(symmetric ? 1 : 0);
}

void QARPrtStiffenerPanel::ThicknessReversed(QARCommand*, QARNotification*, void*) {
  if (QARPrtStiffenerModifyCmd* command = StiffenerCommand()) command->ReverseStiffenerThickness();
}

void QARPrtStiffenerPanel::DepthReversed(QARCommand*, QARNotification*, void*) {
  if (QARPrtStiffenerModifyCmd* command = StiffenerCommand()) command->ReverseStiffenerDepth();
}

void QARPrtStiffenerPanel::ProfileClicked(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtProfileNotification());
}

void QARPrtStiffenerPanel::FromSideChosen(QARCommand*, QARNotification*, void*) {
  if (!fromSide_ || !symmetryCheck_ || !thicknessButton_ || !feature_) return;
  if (fromSide_->GetState() != QARDlgCheck || !feature_->IsFromTop()) return;
  feature_->SetFromTop(0);
  if (QARPrtStiffenerModifyCmd* command = StiffenerCommand()) command->ApplyStiffenerMode();
  const int sensitivity = IsChecked(symmetryCheck_) ? QARDlgDisable : QARDlgEnable;
  SetControlsSensitivity({thickness2Label_, thickness2Editor_, thicknessButton_}, sensitivity);
}

void QARPrtStiffenerPanel::FromTopChosen(QARCommand*, QARNotification*, void*) {
  if (!fromTop_ || !symmetryCheck_ || !thicknessButton_ || !feature_) return;
  if (fromTop_->GetState() != QARDlgCheck || feature_->IsFromTop()) return;
  feature_->SetFromTop(1);
  if (QARPrtStiffenerModifyCmd* command = StiffenerCommand()) command->ApplyStiffenerMode();
  SetControlsSensitivity({thickness2Label_, thickness2Editor_},
                         IsChecked(symmetryCheck_) ? QARDlgDisable : QARDlgEnable);
  thicknessButton_->SetSensitivity(QARDlgDisable);
}

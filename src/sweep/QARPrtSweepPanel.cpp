// The rib and slot classic panel: its controls and their grids, the menus of its fields, what it
// shows of the sweep, and what each control does.
#include "sweep/QARPrtSweepPanel.h"

#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/SelectorField.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "sweep/QARIPrtSweepAuto.h"
#include "sweep/QARPrtSweepModifyCmd.h"

using namespace classicpanel;

namespace {

constexpr QARDlgStyle kPanelStyle = 0x4040000;
constexpr QARDlgStyle kSelectFrameStyle = 0xc0000;
constexpr QARDlgStyle kControlFrameStyle = 1;
constexpr QARDlgStyle kComboStyle = 0x200000;
constexpr int kComboLineStyle = 0x40;

using Menu = QARGuiContextualMenuData;

Menu ReferenceSurfaceMenu() {
  Menu menu = ContextualItemsMenu("QARZVNOperationsCategory", {"QARZVNAssembleMenu", "QARZVNExtrapolMenu"}) |
              QARPrtVidSelectorMenus::ReferencePlanesMenu();
  if (prt_submenu_fill != 0) menu = menu | Menu("QARZVNSurfacesCategory", "QARZVNFillMenu");
  return menu;
}

void SetCheck(QARDlgCheckButton* check, bool on) {
  if (check) check->SetState(on ? QARDlgCheck : QARDlgUncheck, 0);
}

}  // namespace

// Makes the frames, the profile-control combo and its element field; the profile and centre curve
// fields and the checks wait for Build. kind picks the title, which is left alone if its key is
// not found.
QARPrtSweepPanel::QARPrtSweepPanel(int kind) : QARPrtDialog("SweepPanel", kPanelStyle, 0, 0), kind_(kind) {
  mainFrame_ = GetMainFrame();
  controlFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "FrmPflCtrl", kControlFrameStyle);
  selectFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "FrmSelect", kSelectFrameStyle);
  controlCombo_ = MakeIn<QARDlgCombo>(controlFrame_, "CmbPflCtrl", kComboStyle);
  elementSelector_ = MakeIn<SelectorField>(controlFrame_, "SelectId", kSelectorStyle, kListSelectorSecondStyle, 0,
                                           Menu("", "QARZVNDefaultSelMenu"), 0, 1, 0);
  QARUnicodeString title;
  if (GetResourceValueFromKey(kind == QARPrtSweepModifyCmd::kRib ? "RibTitle" : "SlotTitle", title)) SetTitle(title);
  SetDefaultButton(QARDlgWndBtnOK);
  // Of the three fields only the element field exists at this point; under the new look Build
  // calls this again once the other two are made.
  SetSelectorLabels();
}

QARPrtSweepPanel::~QARPrtSweepPanel() {
  SetVisibility(QARDlgHide);
  // The callbacks capture this panel, so they are dropped before its members go.
  SubscribeFeatureEvents(0);
}

QARString QARPrtSweepPanel::GetResourceFilename(int index) const {
  // Index 0 or less names this panel's own file, and higher ones go to the base shifted down by
  // one: index 1 here is index 0 there.
  return index <= 0 ? QARString("QARPrtSweepPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

void QARPrtSweepPanel::SetFeature(QARISweep_var sweep) {
  // A null sweep ends the subscriptions at once. A new sweep is only stored; Initialize starts
  // following its events.
  if (!sweep) SubscribeFeatureEvents(0);
  feature_ = sweep;
}

QARPrtSweepModifyCmd* QARPrtSweepPanel::SweepCommand() {
  return dynamic_cast<QARPrtSweepModifyCmd*>(QARPrtModifyCmd::GetCurrent());
}

// ---------------------------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------------------------
void QARPrtSweepPanel::Build() {
  // Build can run again: a control is made only if its pointer is still null, so a second call
  // keeps the existing ones and repeats the layout.
  if (!mergeEndsCheck_) mergeEndsCheck_ = MakeIn<QARDlgCheckButton>(mainFrame_, "ChkBtnLimits", QARDlgStyle{0});
  if (!profileSelector_)
    profileSelector_ = MakeIn<SelectorField>(selectFrame_, "ProfileId", kSelectorStyle, QARDlgStyle{0}, 0,
                                             QARPrtVidSelectorMenus::ProfileMenu(true, false), 0, 1, 0);
  if (!centerCurveSelector_)
    centerCurveSelector_ = MakeIn<SelectorField>(selectFrame_, "CenterCrvId", kSelectorStyle, QARDlgStyle{0}, 0,
                                                 QARPrtVidSelectorMenus::CenterCurveMenu(), 0, 1, 0);
  if (mergeEndsCheck_) {
    const bool rib = kind_ == QARPrtSweepModifyCmd::kRib;
    QARUnicodeString text(rib ? "Merge rib's ends" : "Merge slot's ends");
    GetResourceValueFromKey(rib ? "ChkRibMerge" : "ChkSlotMerge", text);
    mergeEndsCheck_->SetTitle(text);
  }
  // Must come before the grids, which place thinFrame_, thinCheck_ and moveProfileCheck_, made in
  // this call.
  BuildThinPart();
  AttachColumn(mainFrame_, 0, QARDlgTopOrLeft, {selectFrame_, controlFrame_, mergeEndsCheck_, thinFrame_});
  AttachColumn(mainFrame_, 1, QARDlgTopOrLeft, {thinCheck_});
  AttachRow(mainFrame_, 0, QARDlgTopOrLeft, {selectFrame_});
  AttachRow(mainFrame_, 1, QARDlgTopOrLeft, {controlFrame_});
  AttachRow(mainFrame_, 2, QARDlgTopOrLeft, {mergeEndsCheck_, thinCheck_});
  AttachRow(mainFrame_, 3, QARDlgTopOrLeft, {thinFrame_});
  AttachColumn(controlFrame_, 0, QARDlgTopOrLeft, {controlCombo_, elementSelector_, moveProfileCheck_});
  AttachRow(controlFrame_, 0, QARDlgTopOrLeft, {controlCombo_});
  AttachRow(controlFrame_, 1, QARDlgTopOrLeft, {elementSelector_});
  AttachRow(controlFrame_, 2, QARDlgTopOrLeft, {moveProfileCheck_});
  // The lines are set once, and their order is a contract: the selected index is compared with
  // kKeepAngle, kPullingDirection and kReferenceSurface, and Initialize selects the value
  // ProfileControlOf returns. Swapping "PullDir" and "RefSurf", for instance, would make each line
  // act as the other. A line first gets its key as text, then the resource text.
  if (controlCombo_ && controlCombo_->GetLineCount() == 0) {
    QARUnicodeString lines[3];
    const char* keys[3] = {"Normal", "PullDir", "RefSurf"};
    for (int i = 0; i < 3; ++i) {
      lines[i] = keys[i];
      GetResourceValueFromKey(keys[i], lines[i]);
    }
    controlCombo_->SetLine(lines, 3, -1, kComboLineStyle);
  }
  AttachControlCallbacks();
  if (prt_ui_modification != 0) SetSelectorLabels();
}

// The thin part, the move-profile check and the field labels come only with both thicknesses.
void QARPrtSweepPanel::BuildThinPart() {
  QARIQvoParm_var thickness1 = feature_ ? feature_->GetThinThickness(1) : QARIQvoParm_var();
  QARIQvoParm_var thickness2 = feature_ ? feature_->GetThinThickness(2) : QARIQvoParm_var();
  // Without a feature both thicknesses are null, so this return also covers SetInitialStates,
  // which uses feature_ without testing it.
  if (!thickness1 || !thickness2) return;
  if (!thinFrame_) {
    thinFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "FrmThin", QARDlgStyle{0});
    const bool rib = kind_ == QARPrtSweepModifyCmd::kRib;
    QARUnicodeString title(rib ? "Thin Rib" : "Thin Slot");
    GetResourceValueFromKey(rib ? "FrmThinRibTitle" : "FrmThinSlotTitle", title);
    if (thinFrame_) thinFrame_->SetTitle(title);
  }
  if (!thickness1Editor_) thickness1Editor_ = MakeEditor(thinFrame_, "FraThin1", thickness1, "FraThin1");
  if (!thickness2Editor_) thickness2Editor_ = MakeEditor(thinFrame_, "FraThin2", thickness2, "FraThin2");
  if (!thinCheck_) thinCheck_ = MakeIn<QARDlgCheckButton>(mainFrame_, "ChkThin", QARDlgStyle{0});
  if (!fiberCheck_) fiberCheck_ = MakeIn<QARDlgCheckButton>(thinFrame_, "ChkFiber", QARDlgStyle{0});
  if (!mergeCheck_) mergeCheck_ = MakeIn<QARDlgCheckButton>(thinFrame_, "ChkMerge", QARDlgStyle{0});
  if (!thickness1Label_) thickness1Label_ = MakeIn<QARDlgLabel>(thinFrame_, "LabThin1", QARDlgStyle{0});
  if (!thickness2Label_) thickness2Label_ = MakeIn<QARDlgLabel>(thinFrame_, "LabThin2", QARDlgStyle{0});
  if (!moveProfileCheck_) moveProfileCheck_ = MakeIn<QARDlgCheckButton>(controlFrame_, "MoveProfile", QARDlgStyle{0});
  AttachColumn(thinFrame_, 0, QARDlgTopOrLeft, {thickness1Label_, thickness2Label_, fiberCheck_});
  AttachColumn(thinFrame_, 1, QARDlgRightOrBottom, {thickness1Editor_, thickness2Editor_, mergeCheck_});
  AttachRow(thinFrame_, 0, QARDlgCenter, {thickness1Label_, thickness1Editor_});
  AttachRow(thinFrame_, 1, QARDlgCenter, {thickness2Label_, thickness2Editor_});
  AttachRow(thinFrame_, 2, QARDlgCenter, {fiberCheck_, mergeCheck_});
  if (!profileLabel_) profileLabel_ = MakeIn<QARDlgLabel>(selectFrame_, "labProf", QARDlgStyle{0});
  if (!centerCurveLabel_) centerCurveLabel_ = MakeIn<QARDlgLabel>(selectFrame_, "labCCV", QARDlgStyle{0});
  AttachColumn(selectFrame_, 0, QARDlgTopOrLeft, {profileLabel_, centerCurveLabel_});
  AttachColumn(selectFrame_, 1, QARDlgRightOrBottom, {profileSelector_, centerCurveSelector_});
  AttachRow(selectFrame_, 0, QARDlgCenter, {profileLabel_, profileSelector_});
  AttachRow(selectFrame_, 1, QARDlgCenter, {centerCurveLabel_, centerCurveSelector_});
  SetInitialStates();
}

void QARPrtSweepPanel::SetInitialStates() {
  // A solid sweep has its thicknesses and their options disabled, but not the thin check, which
  // must remain usable to turn the option on.
  if (feature_->IsThin())
    SetCheck(thinCheck_, true);
  else
    SetControlsSensitivity(
        {thickness1Label_, thickness2Label_, thickness1Editor_, thickness2Editor_, fiberCheck_, mergeCheck_},
        QARDlgDisable);
  if (QARIPrtSweep_var modeled{feature_}; modeled && moveProfileCheck_) {
    // A profile already moved keeps the check usable so that it can be turned off. Otherwise the
    // check needs a pulling direction or a reference surface, the same condition IsSweepComplete
    // puts on the option.
    if (modeled->IsMoveProfileToPath()) {
      moveProfileCheck_->SetSensitivity(QARDlgEnable);
      SetCheck(moveProfileCheck_, true);
    } else {
      const bool controlled = feature_->IsPullingDirection() || feature_->GetReferenceSurface();
      moveProfileCheck_->SetSensitivity(controlled ? QARDlgEnable : QARDlgDisable);
    }
  }
  if (feature_->IsMergeEnd()) SetCheck(mergeCheck_, true);
  // The second thickness is locked while the fibre is neutral, even on a thin sweep. Example: thin
  // and neutral leaves the first editor usable and the second disabled.
  if (feature_->IsNeutralFiber()) {
    SetCheck(fiberCheck_, true);
    SetControlsSensitivity({thickness2Label_, thickness2Editor_}, QARDlgDisable);
  }
}

void QARPrtSweepPanel::AttachControlCallbacks() {
  using P = QARPrtSweepPanel;
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* list = QARDlgSelectorList::GetListSelectNotification();
  // The callbacks go on the list inside a field, not on the field itself, and a field that was not
  // made gives a null control. The element list answers both click and selection with
  // ElementClicked, so either can start the pick.
  QARDlgSelectorList* elementList = elementSelector_ ? elementSelector_->GetEditor() : nullptr;
  ReplaceControlCallbacks(
      *this, {{profileSelector_ ? profileSelector_->GetEditor() : nullptr, list, &P::ProfileClicked},
              {centerCurveSelector_ ? centerCurveSelector_->GetEditor() : nullptr, list, &P::CenterCurveClicked},
              {elementList, QARDlgSelectorList::GetListClickNotification(), &P::ElementClicked},
              {elementList, list, &P::ElementClicked},
              {controlCombo_, QARDlgCombo::GetComboSelectNotification(), &P::ProfileControlChosen},
              {mergeEndsCheck_, check, &P::MergeEndsChanged},
              {thinCheck_, check, &P::ThinChanged},
              {fiberCheck_, check, &P::NeutralFiberChanged},
              {mergeCheck_, check, &P::MergeChanged},
              {moveProfileCheck_, check, &P::MoveProfileChanged}});
}

void QARPrtSweepPanel::SetSelectorLabels() {
  // Under the old look no 3D label is set. The texts are the titles of the panel's own controls,
  // so label and panel read the same.
  if (prt_ui_modification == 0) return;
  struct LabelKey {
    SelectorField* selector;
    const char* key;
  };
  for (const LabelKey& entry : {LabelKey{profileSelector_, "FrmRoot.FrmMain.FrmSelect.labProf.Title"},
                                LabelKey{centerCurveSelector_, "FrmRoot.FrmMain.FrmSelect.labCCV.Title"},
                                LabelKey{elementSelector_, "FrmRoot.FrmMain.FrmPflCtrl.Title"}})
    if (entry.selector) entry.selector->Set3DLabelText(QARMsgCatalog::BuildMessage("QARPrtSweepPanel", entry.key));
}

void QARPrtSweepPanel::Initialize() {
  // The order counts: Build makes the fields that the Show methods fill, and the combo line is
  // selected before RefreshProfileControl, which goes by that line and not by the sweep.
  // Subscription and display come last, on a panel already filled.
  Build();
  ShowProfile();
  ShowCenterCurve();
  if (controlCombo_ && feature_) {
    // Example: a sweep with a reference surface and no pulling direction selects the reference
    // surface line, and RefreshProfileControl then shows the surface in the element field.
    controlCombo_->SetSelect(QARPrtSweepModifyCmd::ProfileControlOf(feature_.get()), 0);
  }
  RefreshProfileControl();
  UpdateMergeSweepEnds();
  SubscribeFeatureEvents(1);
  SetVisibility(QARDlgShow);
}

void QARPrtSweepPanel::SetFeatureProfile(const QARISpecObject_var& profile) {
  if (profileSelector_) profileSelector_->SetFeatureProfile(profile.get());
}

void QARPrtSweepPanel::ShowProfileAgain() {
  // The command calls this after an undo of the profile. The merge check is recomputed too, since
  // the undo may have removed or restored an input it depends on.
  if (!feature_) return;
  SetFeatureProfile(feature_->GetProfile());
  UpdateMergeSweepEnds();
}

void QARPrtSweepPanel::Refresh() {
  // Fills the panel as Initialize does, but leaves the combo line as the user has it.
  ShowProfile();
  ShowCenterCurve();
  RefreshProfileControl();
  UpdateMergeSweepEnds();
}

// ---------------------------------------------------------------------------------------------
// What the panel shows of the sweep
// ---------------------------------------------------------------------------------------------
// A profile of several elements, or of a face, shows the profile itself.
void QARPrtSweepPanel::ShowProfile(bool labelOnFace) {
  if (!profileSelector_ || !feature_) return;
  QARISpecObject_var profileObject = feature_->GetProfile();
  QARIPrtProfile_var profile(profileObject);
  QARISpecObject_var first = profile ? profile->GetElement(1) : QARISpecObject_var();
  // first is null when profile is, and a null first is no face, so the element count is not asked
  // of a null profile. Two faces are not a face here but a profile of several elements.
  const bool face = QARIMfBRep_var(first) && profile->GetElementCount() <= 1;
  // Example: three elements or one face put the profile in the field, one sketch puts the sketch.
  // With no first element the field is left as it is.
  if ((profile && profile->GetElementCount() > 1) || face)
    profileSelector_->SetFeature(profileObject.get(), 1, QARUnicodeString());
  else if (first)
    profileSelector_->SetFeature(first.get(), 1, QARUnicodeString());
  // The old 3D label is removed first, so that the label is set afresh on the face. The profile
  // event asks for it through ShowProfile(true); the other callers leave it out.
  if (face && labelOnFace && prt_ui_modification != 0) {
    profileSelector_->Remove3DLabel();
    profileSelector_->Set3DLabel(first.get(), 1);
  }
}

void QARPrtSweepPanel::ShowCenterCurve() {
  if (!centerCurveSelector_ || !feature_) return;
  if (QARISpecObject_var curve = feature_->GetCenterCurveElement())
    centerCurveSelector_->SetFeature(curve.get(), 1, QARUnicodeString());
}

// Without a combo the answer is -1, which matches no control.
int QARPrtSweepPanel::GetProfileControl() const { return controlCombo_ ? controlCombo_->GetSelect() : -1; }

bool QARPrtSweepPanel::IsProfileControlComplete() const {
  if (!controlCombo_) return false;
  // The combo line decides what is required, and the sweep is asked for it. Just after the pulling
  // direction line is chosen on a keep-angle sweep, the direction is not there yet, so the answer
  // is false and the command's next refresh disables OK.
  switch (GetProfileControl()) {
    case kKeepAngle:
      return true;
    case kPullingDirection:
      return feature_ && feature_->IsPullingDirection() && feature_->GetPullingDirElement();
    case kReferenceSurface:
      return feature_ && feature_->GetReferenceSurface();
    default:
      return false;
  }
}

bool QARPrtSweepPanel::IsPullingDirectionComplete() const {
  // A pulling direction is called for only under its own line: with the reference surface line
  // chosen this is true even when the sweep has no direction.
  return GetProfileControl() != kPullingDirection || IsProfileControlComplete();
}

bool QARPrtSweepPanel::IsReferenceSurfaceComplete() const {
  return GetProfileControl() != kReferenceSurface || IsProfileControlComplete();
}

void QARPrtSweepPanel::ManageSelectorFocus(int on, int field) {
  // field is 1 for the profile, 2 for the centre curve and 3 for the element of the profile
  // control; other numbers do nothing.
  SelectorField* selector = field == 1   ? profileSelector_
                            : field == 2 ? centerCurveSelector_
                            : field == 3 ? elementSelector_
                                         : nullptr;
  if (!selector) return;
  // The profile-control choice stays: the field only takes the focus.
  if (on)
    selector->SetSelect();
  else
    selector->ClearSelect();
}

void QARPrtSweepPanel::RefreshProfileControl() {
  if (!controlCombo_ || !elementSelector_) return;
  switch (GetProfileControl()) {
    case kKeepAngle: {
      // Keep angle takes no element, so the field is emptied and disabled. The move check is
      // cleared and disabled with it, as moving the profile needs a direction or a surface.
      SetControlsSensitivity({elementSelector_, elementSelector_->GetLabel()}, QARDlgDisable);
      elementSelector_->SetFeature(nullptr, 1, QARUnicodeString());
      QARIPrtSweep_var modeled(feature_);
      if (modeled && modeled->IsMoveProfileToPath() && moveProfileCheck_) {
        moveProfileCheck_->SetState(QARDlgUncheck, 1);
        moveProfileCheck_->SetSensitivity(QARDlgDisable);
      }
      break;
    }
    case kPullingDirection:
      SetControlsSensitivity({elementSelector_, elementSelector_->GetLabel()}, QARDlgEnable);
      // One field serves two controls, so its menu is replaced along with its content. The element
      // is read only if the sweep has a pulling direction; until then the field is empty.
      elementSelector_->SetContextualMenu(QARPrtVidSelectorMenus::DirectionMenu(false));
      elementSelector_->SetFeature(
          feature_ && feature_->IsPullingDirection() ? feature_->GetPullingDirElement().get() : nullptr, 1,
          QARUnicodeString());
      break;
    case kReferenceSurface:
      SetControlsSensitivity({elementSelector_, elementSelector_->GetLabel()}, QARDlgEnable);
      elementSelector_->SetContextualMenu(ReferenceSurfaceMenu());
      elementSelector_->SetFeature(feature_ ? feature_->GetReferenceSurface().get() : nullptr, 1, QARUnicodeString());
      break;
    default:
      break;
  }
}

void QARPrtSweepPanel::UpdateMergeSweepEnds() {
  if (!mergeEndsCheck_ || !feature_) return;
  QARIPrtProfile_var profile(feature_->GetProfile());
  const bool inputs = profile && profile->GetElement(1) && feature_->GetCenterCurveElement();
  mergeEndsCheck_->SetSensitivity(inputs ? QARDlgEnable : QARDlgDisable);
  QARIPrtSweep_var modeled(feature_);
  auto kindOf = [&](int end) {
    QARIPrtLimit_var limit(modeled ? modeled->GetEndLimit(end) : QARISpecObject_var());
    return limit ? limit->GetLimitType() : -1;
  };
  // Checked only when both ends are up to next. An end without a limit counts as -1 and leaves it
  // unchecked; so does end 1 up to next with end 2 at none.
  SetCheck(mergeEndsCheck_, kindOf(1) == PrtLimitUpToNext && kindOf(2) == PrtLimitUpToNext);
}

void QARPrtSweepPanel::SubscribeFeatureEvents(int on) {
  // No feature is treated as off, so a call with on set but feature_ null clears what was
  // followed.
  if (!on || !feature_) {
    modelCallbacks_.RemoveAll();
    return;
  }
  QARIPrtSweep_var modeled(feature_);
  modelCallbacks_.Add(kProfileCB, feature_->GetProfile().get(), "QARPrtModifyProfileNotification", [this] {
    ShowProfile(true);
    UpdateMergeSweepEnds();
  });
  modelCallbacks_.Add(kCenterCurveCB, feature_->GetCenterCurve().get(), "QARPrtModifyCenterCurveNotification", [this] {
    ShowCenterCurve();
    UpdateMergeSweepEnds();
  });
  // The first end is enough: MergeEndsChanged sets end 2 before end 1, so this event finds both
  // ends up to date.
  if (modeled) {
    modelCallbacks_.Add(kEnd1CB, modeled->GetEndLimit(1).get(), "QARPrtModifyTypeNotification",
                        [this] { UpdateMergeSweepEnds(); });
  }
  modelCallbacks_.Add(kDirectionCB, feature_->GetSweepDirection().get(), "QARPrtModifyDirectionNotification",
                      [this] { RefreshProfileControl(); });
  modelCallbacks_.Add(kRefSurfCB, feature_.get(), "QARPrtModifyRefSurfaceNotification",
                      [this] { RefreshProfileControl(); });
}

// ---------------------------------------------------------------------------------------------
// The controls
// ---------------------------------------------------------------------------------------------
void QARPrtSweepPanel::ProfileClicked(QARCommand*, QARNotification*, void*) {
  // The buttons are brought up to date before the notification, which asks the command for a
  // profile pick.
  if (QARPrtSweepModifyCmd* command = SweepCommand()) command->RefreshOkPreview();
  _Send(new QARPrtProfileNotification());
}

void QARPrtSweepPanel::CenterCurveClicked(QARCommand*, QARNotification*, void*) {
  if (QARPrtSweepModifyCmd* command = SweepCommand()) command->RefreshOkPreview();
  _Send(new QARPrtCenterCrvNotification());
}

void QARPrtSweepPanel::ElementClicked(QARCommand*, QARNotification*, void*) {
  if (GetProfileControl() == kPullingDirection) _Send(new QARPrtPullDirNotification());
  if (GetProfileControl() == kReferenceSurface) _Send(new QARPrtRefSurfaceNotification());
}

// Choosing a control first gives up the one the sweep had, journaled so that a macro makes the same
// sweep; the element of a pulling direction or a reference surface is then picked.
void QARPrtSweepPanel::ProfileControlChosen(QARCommand*, QARNotification*, void*) {
  if (!feature_) return;
  const int line = GetProfileControl();
  if (line == kPullingDirection || line == kReferenceSurface) {
    // Must precede the notification: the old control is given up, and journaled, before the pick
    // of the new element starts.
    if (QARPrtSweepModifyCmd* command = SweepCommand()) command->GiveUpProfileControl(line);
    _Send(line == kPullingDirection ? static_cast<QARNotification*>(new QARPrtPullDirNotification())
                                    : new QARPrtRefSurfaceNotification());
    if (elementSelector_) elementSelector_->SetSelect();
    // The check is opened as soon as the line is chosen, although IsSweepComplete still waits for
    // the element.
    if (moveProfileCheck_) moveProfileCheck_->SetSensitivity(QARDlgEnable);
  } else if (line == kKeepAngle) {
    // Keep angle needs no pick, so the sweep changes at once: the option first, then the move
    // check, the shape and the journal entry.
    feature_->SetKeepAngleOption();
    if (moveProfileCheck_) {
      QARIPrtSweep_var modeled(feature_);
      if (modeled && modeled->IsMoveProfileToPath()) moveProfileCheck_->SetState(QARDlgUncheck, 1);
      moveProfileCheck_->SetSensitivity(QARDlgDisable);
    }
    UpdateShape();
    if (QARIPrtSweepAuto_var journal{feature_}) journal->LogKeepAngleOption();
    if (elementSelector_) elementSelector_->ClearSelect();
  }
  RefreshProfileControl();
}

void QARPrtSweepPanel::MergeEndsChanged(QARCommand*, QARNotification*, void*) {
  if (!feature_ || !mergeEndsCheck_) return;
  const char* type = IsChecked(mergeEndsCheck_) ? strUpToNext : strNone;
  // End 2 goes first because the event of end 1 updates this check and journals the merge mode.
  // The other way round, that event would find end 2 unchanged, and UpdateMergeSweepEnds would
  // clear the check the user has just ticked.
  feature_->SetEndType(2, type);
  feature_->SetEndType(1, type);
  UpdateShape();
}

void QARPrtSweepPanel::ThinChanged(QARCommand*, QARNotification*, void*) {
  // Without both thicknesses BuildThinPart makes none of these controls, and the change is then
  // ignored.
  if (!feature_ || !thickness1Label_ || !thickness2Label_ || !thickness1Editor_ || !thickness2Editor_ || !fiberCheck_ ||
      !mergeCheck_)
    return;
  const bool thin = IsChecked(thinCheck_);
  feature_->SetThin(thin ? 1 : 0);
  if (!thin) {
    SetControlsSensitivity({thickness1Label_, thickness1Editor_, thickness2Label_, thickness2Editor_, fiberCheck_},
                           QARDlgDisable);
  } else {
    // Turning thin on must not undo the neutral fibre's lock: with the fibre check ticked, the
    // first thickness opens and the second stays disabled.
    SetControlsSensitivity({thickness1Label_, thickness1Editor_, fiberCheck_}, QARDlgEnable);
    SetControlsSensitivity({thickness2Label_, thickness2Editor_},
                           IsChecked(fiberCheck_) ? QARDlgDisable : QARDlgEnable);
  }
  mergeCheck_->SetSensitivity(thin ? QARDlgEnable : QARDlgDisable);
  // The widget's ToggleThin ends in the same call, so the follow-up is common to both panels.
  if (QARPrtSweepModifyCmd* command = SweepCommand()) command->ThinChanged();
}

void QARPrtSweepPanel::NeutralFiberChanged(QARCommand*, QARNotification*, void*) {
  if (!feature_ || !fiberCheck_ || !thickness2Label_ || !thickness2Editor_) return;
  const bool neutral = IsChecked(fiberCheck_);
  feature_->SetNeutralFiber(neutral ? 1 : 0);
  // The lock here is on the panel's label and editor; the widget's handler locks the parameter
  // itself with SetUserAccessMode.
  SetControlsSensitivity({thickness2Label_, thickness2Editor_}, neutral ? QARDlgDisable : QARDlgEnable);
  if (QARPrtSweepModifyCmd* command = SweepCommand()) command->NeutralFiberChanged();
}

void QARPrtSweepPanel::MergeChanged(QARCommand*, QARNotification*, void*) {
  if (!feature_ || !mergeCheck_) return;
  feature_->SetMergeEnd(IsChecked(mergeCheck_) ? 1 : 0);
  if (QARPrtSweepModifyCmd* command = SweepCommand()) command->MergeChanged();
}

void QARPrtSweepPanel::MoveProfileChanged(QARCommand*, QARNotification*, void*) {
  // Nothing is written to the sweep here; the command sets the option because the arrows, the
  // displayed profile and the journal go with it.
  if (QARPrtSweepModifyCmd* command = SweepCommand())
    command->SetMoveProfileToPath(IsChecked(moveProfileCheck_) ? 1 : 0);
}

void QARPrtSweepPanel::EditProfile() {
  if (!feature_) return;
  if (QARPrtSweepModifyCmd* command = SweepCommand()) {
    // 1 marks the profile as the sketch being edited, while EditCenterCurve passes 0. An earlier
    // decision to keep a refused sketch is forgotten, so the edited one is judged afresh.
    command->SetSketchEditionTarget(1);
    command->ResetKeepSketch();
  }
  QARIPrtProfile_var profile(feature_->GetProfile());
  // A profile with elements runs the sketcher; an empty or absent one starts the creation of a
  // profile.
  if (profile && profile->GetElementCount() > 0)
    _Send(new QARPrtRunSketcherNotification());
  else
    _Send(new QARPrtProfileCreationNotification());
}

void QARPrtSweepPanel::EditCenterCurve() {
  if (!feature_) return;
  if (QARPrtSweepModifyCmd* command = SweepCommand()) {
    command->SetSketchEditionTarget(0);
    // The centre curve has its own keep flag, so the decision made for the profile's sketch is
    // left alone.
    command->ResetKeepInvalidSketch();
  }
  if (feature_->GetCenterCurveElement())
    _Send(new QARPrtRunSketcherNotification());
  else
    _Send(new QARPrtCCVCreationNotification());
}

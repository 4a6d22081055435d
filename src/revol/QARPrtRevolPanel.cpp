// The revolution panel's construction: its title, the controls built from the revolution (the
// angle editors or the up-to limit frames, the profile and axis frames, the thin options in the
// More part), the lines of the kind combos, the selectors' menus and the grids of its frames.
#include "revol/QARPrtRevolPanel.h"

#include <string>

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/LimitKindCombo.h"
#include "framework/sketchbased/SelectorField.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/catalogs.h"
#include "qar/features/revol.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "revol/QARPrtModifyRevolCom.h"

// The sketch-based panels' own tools and styles.
using namespace classicpanel;

namespace {

constexpr int kShaft = QARPrtModifyRevolCom::kShaft;
constexpr int kGroove = QARPrtModifyRevolCom::kGroove;

// The offset parameter of an angular limit; fallback when the revolution has no such limit yet.
QARIQvoParm_var PanelOffsetOf(const QARISpecObject_var& limit, const QARIQvoParm_var& fallback) {
  // A null limit converts to a null interface, so the test must come before GetOffset. A failed
  // call and a null offset take the same way out. BuildUpToLimit passes the limit's angle as the
  // fallback, so its offset editor is bound to the angle parameter until RebindOffsetEditors gives
  // it the real offset.
  QARIPrtAngularLimit_var angular(limit);
  QARIQvoParm_var offset;
  if (!angular || FAILED(angular->GetOffset(offset)) || !offset) return fallback;
  return offset;
}

}  // namespace

// Sets the title and default button and builds no controls, because those need the revolution that
// SetRevol supplies and are made when Initialize runs. A kind that is neither shaft nor groove
// leaves the title alone.
QARPrtRevolPanel::QARPrtRevolPanel(const QARString& name, int featureKind)
    : QARPrtDialog(name, kDefinitionPanelStyle, 1, 0), featureKind_(featureKind) {
  if (featureKind == kShaft || featureKind == kGroove) {
    QARUnicodeString title(featureKind == kShaft ? "Shaft Definition" : "Groove Definition");
    GetResourceValueFromKey(featureKind == kShaft ? "ShaftTitle" : "GrooveTitle", title);
    SetTitle(title);
  }
  SetDefaultButton(QARDlgWndBtnOK);
}

// The controls belong to the dialog tree; the panel only stops following the revolution.
QARPrtRevolPanel::~QARPrtRevolPanel() {
  // The model callbacks capture this panel's pointer, so they have to be removed while the panel
  // still exists. A later model event would otherwise call into a destroyed object.
  SetVisibility(QARDlgHide);
  ManageModelCB(0);
}

// The labels are taken down before the base class is asked to destroy the panel, while the
// selectors can still be reached. In the plain layout the two limit selectors are null and are
// skipped.
void QARPrtRevolPanel::RequestDelayedDestruction() {
  for (SelectorField* selector : {profileSelector_, axisSelector_, end_.selector, start_.selector})
    if (selector) selector->Remove3DLabel();
  QARPrtDialog::RequestDelayedDestruction();
}

// Index 0 names the panel's own file and higher ones shift down by one: index 1 asks the toolkit
// dialog for its file 0, index 2 for its file 1.
QARString QARPrtRevolPanel::GetResourceFilename(int index) const {
  // Past its own file the toolkit dialog's: the sketch-based dialog's texts are the pad's.
  return index <= 0 ? QARString("QARPrtRevolPanel") : QARFrmDialog::GetResourceFilename(index - 1);
}

QARPrtStyleSketchBasedManager* QARPrtRevolPanel::GetStyleManager() const {
  return LimitKindCombo::CurrentManager("QARPrtStyleRevolManager");
}

// upToMode_ stays 0 until BuildLayout has read it from the revolution, so this answers false
// before then. Focus handling, limit adaptation and the limit callbacks all branch on it.
bool QARPrtRevolPanel::IsUpToLayout() const { return prt_revol_upto != 0 && upToMode_ == 1; }

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------
void QARPrtRevolPanel::BuildLayout() {
  if (!feature_) return;
  mainFrame_ = GetMainFrame();
  moreFrame_ = GetMoreFrame();
  // The capability must be stored before the branch below, because IsUpToLayout reads it. A
  // feature without this interface keeps mode 0 and gets the plain angle editors.
  if (QARIPrtRevol_var modeled(feature_); modeled) upToMode_ = modeled->IsUpToCapable(2);

  if (IsUpToLayout() && QARIRevol_var(feature_)) {
    BuildUpToLimit(end_, 1, "End");
    BuildUpToLimit(start_, 2, "Start");
  } else {
    BuildPlainLimits();
  }
  BuildProfileAndAxis();
  // The list names the frames of both layouts. Those of the layout that was not built are still
  // null here, so the stacking has to accept null entries.
  classicpanel::StackFrames(mainFrame_, {limitFrame_, end_.frame, start_.frame, profileFrame_, axisFrame_});
  BuildThinOptions();
  // Callbacks come after the build steps because the table reads the control pointers they fill.
  // The check states set by BuildThinOptions also come before this, so they cannot reach the
  // panel's own handlers.
  AttachControlCallbacks();
  if (prt_ui_modification != 0) InitLabels();
}

void QARPrtRevolPanel::BuildPlainLimits() {
  // Without a revolution the frame and labels are still made, but both angle editors stay null.
  // Limit 1 supplies the end angle and limit 2 the start angle.
  QARIRevol_var revol(feature_);
  limitFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "LimitFrame", QARDlgStyle{0});
  if (revol) {
    endAngleEditor_ = MakeEditor(limitFrame_, "EndAngle", revol->GetAngleParameter(1), "EndAngle");
    startAngleEditor_ = MakeEditor(limitFrame_, "StartAngle", revol->GetAngleParameter(2), "StartAngle");
  }
  endAngleLabel_ = MakeIn<QARDlgLabel>(limitFrame_, "LabEndAngle", QARDlgStyle{0});
  startAngleLabel_ = MakeIn<QARDlgLabel>(limitFrame_, "LabStartAngle", QARDlgStyle{0});
  // A control's cell is the crossing of its column and row calls: the end angle's label sits at
  // column 0, row 0 and its editor at column 1, row 0. Both calls are needed to place a control.
  AttachColumn(limitFrame_, 0, QARDlgTopOrLeft, {endAngleLabel_, startAngleLabel_});
  AttachColumn(limitFrame_, 1, QARDlgRightOrBottom, {endAngleEditor_, startAngleEditor_});
  AttachRow(limitFrame_, 0, QARDlgCenter, {endAngleLabel_, endAngleEditor_});
  AttachRow(limitFrame_, 1, QARDlgCenter, {startAngleLabel_, startAngleEditor_});
  SetControlsVisibility({endAngleLabel_, endAngleEditor_, startAngleLabel_, startAngleEditor_}, QARDlgShow);
}

// The kind chooses what the input cell holds: the angle for an angle, the element field otherwise.
void QARPrtRevolPanel::BuildUpToLimit(UpToLimit& limit, int index, const char* prefix) {
  // The revolution is used without a test because BuildLayout enters this branch after checking
  // it. A new caller has to make the same check.
  QARIRevol_var revol(feature_);
  // The prefix forms the control names: "End" gives "FraEnd", "CmbEnd" and "FraEndLim". InitLabels
  // looks up catalogue keys containing "FraEnd" and "FraStart", so the prefixes and those keys
  // must change together.
  const std::string p(prefix);
  const int kind = revol->GetLimitType(index);
  const QARIQvoParm_var angle = revol->GetAngleParameter(index);
  const QARIQvoParm_var offset = PanelOffsetOf(index == 1 ? revol->GetFirstLimit() : revol->GetSecondLimit(), angle);

  limit.frame = MakeIn<QARDlgFrame>(mainFrame_, ("Fra" + p).c_str(), QARDlgStyle{0});
  limit.inputFrame = MakeIn<QARDlgFrame>(limit.frame, ("Fra" + p + "LimInp").c_str(), kGroupFrameStyle);
  limit.combo = MakeIn<QARDlgCombo>(limit.frame, ("Cmb" + p).c_str(), kKindComboStyle);
  // The menu fits the kind the limit has now. When the user later picks a plane or surface kind,
  // ModifyLimitType gives the field the menu of that kind.
  limit.selector = MakeIn<SelectorField>(limit.inputFrame, ("Fra" + p + "Lim").c_str(), kSelectorStyle, QARDlgStyle{0},
                                         0, LimitKindCombo::ElementMenu(kind), 0, 1, 0);
  limit.angleEditor = MakeEditor(limit.inputFrame, ("Fra" + p + "LimAngle").c_str(), angle, "");
  limit.offsetFrame = MakeIn<QARDlgFrame>(limit.frame, ("Fra" + p + "OffsetFrame").c_str(), kGroupFrameStyle);
  limit.offsetLabel = MakeIn<QARDlgLabel>(limit.offsetFrame, ("Lab" + p + "Offset").c_str(), QARDlgStyle{0});
  const std::string offsetName = "Fra" + p + "OffFrmSurf";
  limit.offsetEditor = MakeEditor(limit.offsetFrame, offsetName.c_str(), offset, offsetName.c_str());
  if (limit.selector) limit.list = limit.selector->GetEditor();

  // The index given here tells the two combos apart, and the Select and Selected calls pass the
  // same one: 1 for the end limit, 2 for the start limit.
  LimitKindCombo::Fill(*this, limit.combo, GetStyleManager(), index, index == 1 ? "First Angle" : "Second Angle",
                       index == 1 ? "CmbEndLab" : "CmbStartLab");

  // The offset frame is listed in both columns, with its left edge on column 0 and its right edge
  // on column 1, so it spans the row beneath the combo and the input cell.
  AttachColumn(limit.frame, 0, QARDlgTopOrLeft, {limit.combo, limit.offsetFrame});
  AttachColumn(limit.frame, 1, QARDlgRightOrBottom, {limit.inputFrame, limit.offsetFrame});
  AttachRow(limit.frame, 0, QARDlgCenter, {limit.combo, limit.inputFrame});
  AttachRow(limit.frame, 1, QARDlgTopOrLeft, {limit.offsetFrame});
  AttachColumn(limit.offsetFrame, 0, QARDlgTopOrLeft, {limit.offsetLabel});
  AttachColumn(limit.offsetFrame, 1, QARDlgRightOrBottom, {limit.offsetEditor});
  AttachRow(limit.offsetFrame, 0, QARDlgCenter, {limit.offsetLabel, limit.offsetEditor});

  // The input cell holds one control at a time. The other is created but hidden and left out of
  // the grid until AdaptToLimitType swaps it in. For up to next the selector takes the cell here,
  // and the adaptation that follows in Initialize hides it again.
  const bool angleKind = kind == PrtLimitDimension;
  // The cast gives both arms of the conditional a common type, since the editor and the selector
  // are different dialog classes.
  QARDialog* cell = angleKind ? static_cast<QARDialog*>(limit.angleEditor) : limit.selector;
  QARDialog* aside = angleKind ? static_cast<QARDialog*>(limit.selector) : limit.angleEditor;
  AttachColumn(limit.inputFrame, 0, QARDlgTopOrLeft, {cell});
  AttachRow(limit.inputFrame, 0, QARDlgTopOrLeft, {cell});
  SetControlsVisibility({cell, limit.combo, limit.offsetLabel, limit.offsetEditor}, QARDlgShow);
  SetControlsVisibility({aside}, QARDlgHide);
  SetControlsSensitivity({limit.offsetFrame}, angleKind ? QARDlgDisable : QARDlgEnable);
}

void QARPrtRevolPanel::BuildProfileAndAxis() {
  profileFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "ProfileFrame", QARDlgStyle{0});
  // This first menu includes the way to the definition. SetProfileCtxMenu then replaces it with
  // one that fits the actual profile, or leaves it in place when there is no revolution.
  profileSelector_ = MakeIn<SelectorField>(profileFrame_, "Profile", kSelectorStyle, kListSelectorSecondStyle, 0,
                                           QARPrtVidSelectorMenus::ProfileMenu(true, prt_submenu_fill != 0), 0, 1, 0);
  SetProfileCtxMenu();
  reverseSideButton_ = MakeIn<QARDlgPushButton>(profileFrame_, "PshRevSide", QARDlgStyle{0});

  axisFrame_ = MakeIn<QARDlgFrame>(mainFrame_, "AxisFrame", QARDlgStyle{0});
  axisSelector_ = MakeIn<SelectorField>(axisFrame_, "Axis", kSelectorStyle, kListSelectorSecondStyle, 0,
                                        QARPrtVidSelectorMenus::AxisMenu(true), 0, 1, 0);
  axisWarningIcon_ = MakeIn<QARDlgLabel>(axisFrame_, "LabAxisIcon", QARDlgStyle{0});
  if (axisWarningIcon_) axisWarningIcon_->SetIconName("I_Warning");
  reverseDirButton_ = MakeIn<QARDlgPushButton>(axisFrame_, "PshRev", QARDlgStyle{0});

  // The thin check box lives in the profile frame although the options it governs are in the More
  // part. It must exist before BuildThinOptions, which ticks it for a thin revolution.
  thinCheck_ = MakeIn<QARDlgCheckButton>(profileFrame_, "ChkThin", QARDlgStyle{0});
  if (profileFrame_) {
    QARUnicodeString title("Profile/Surface");
    GetResourceValueFromKey("NonPlanarProfile", title);
    profileFrame_->SetTitle(title);
  }
  AttachColumn(profileFrame_, 0, QARDlgTopOrLeft, {profileSelector_, thinCheck_, reverseSideButton_});
  AttachRow(profileFrame_, 0, QARDlgTopOrLeft, {profileSelector_});
  AttachRow(profileFrame_, 1, QARDlgTopOrLeft, {thinCheck_});
  AttachRow(profileFrame_, 2, QARDlgTopOrLeft, {reverseSideButton_});

  AttachColumn(axisFrame_, 0, QARDlgTopOrLeft, {axisSelector_, reverseDirButton_});
  AttachColumn(axisFrame_, 1, QARDlgTopOrLeft, {axisWarningIcon_});
  AttachRow(axisFrame_, 0, QARDlgTopOrLeft, {axisSelector_, axisWarningIcon_});
  AttachRow(axisFrame_, 1, QARDlgTopOrLeft, {reverseDirButton_});
  // The warning icon is missing from this list on purpose: RefreshAxis shows or hides it depending
  // on whether the axis is valid.
  SetControlsVisibility({profileSelector_, thinCheck_, reverseSideButton_, axisSelector_, reverseDirButton_},
                        QARDlgShow);
}

void QARPrtRevolPanel::BuildThinOptions() {
  QARIRevol_var revol(feature_);
  if (!moreFrame_ || !revol) return;
  thinFrame_ = MakeIn<QARDlgFrame>(moreFrame_, "FrmThin", QARDlgStyle{0});
  classicpanel::StackFrames(moreFrame_, {thinFrame_});
  if (thinFrame_) {
    // Kinds other than groove take the shaft texts, and the literal and its resource key are
    // chosen by the same test.
    QARUnicodeString title(featureKind_ == kGroove ? "Thin Groove" : "Thin Shaft");
    GetResourceValueFromKey(featureKind_ == kGroove ? "FrmThinGrooveTitle" : "FrmThinShaftTitle", title);
    thinFrame_->SetTitle(title);
  }
  QARIQvoParm_var thickness1 = revol->GetThinThickness(1);
  QARIQvoParm_var thickness2 = revol->GetThinThickness(2);
  // If either thickness parameter is missing, the titled frame stays empty and the editor pointers
  // stay null. ModifyThinCheck tests those pointers and then does nothing.
  if (!thickness1 || !thickness2) return;
  thickness1Editor_ = MakeEditor(thinFrame_, "FraThin1", thickness1, "FraThin1");
  thickness2Editor_ = MakeEditor(thinFrame_, "FraThin2", thickness2, "FraThin2");
  thickness1Label_ = MakeIn<QARDlgLabel>(thinFrame_, "LabThin1", QARDlgStyle{0});
  thickness2Label_ = MakeIn<QARDlgLabel>(thinFrame_, "LabThin2", QARDlgStyle{0});
  fiberCheck_ = MakeIn<QARDlgCheckButton>(thinFrame_, "ChkFiber", QARDlgStyle{0});
  mergeCheck_ = MakeIn<QARDlgCheckButton>(thinFrame_, "ChkMerge", QARDlgStyle{0});
  AttachColumn(thinFrame_, 0, QARDlgTopOrLeft, {thickness1Label_, thickness2Label_, fiberCheck_});
  AttachColumn(thinFrame_, 1, QARDlgRightOrBottom, {thickness1Editor_, thickness2Editor_, mergeCheck_});
  AttachRow(thinFrame_, 0, QARDlgCenter, {thickness1Label_, thickness1Editor_});
  AttachRow(thinFrame_, 1, QARDlgCenter, {thickness2Label_, thickness2Editor_});
  AttachRow(thinFrame_, 2, QARDlgCenter, {fiberCheck_, mergeCheck_});
  SetControlsVisibility(
      {thickness1Label_, thickness1Editor_, thickness2Label_, thickness2Editor_, fiberCheck_, mergeCheck_}, QARDlgShow);

  // The options of a revolution that is not thin remain visible but greyed, and the More part is
  // not opened for them.
  if (!revol->IsThin()) {
    SetControlsSensitivity(
        {thickness1Label_, thickness1Editor_, thickness2Label_, thickness2Editor_, fiberCheck_, mergeCheck_},
        QARDlgDisable);
    return;
  }
  if (thinCheck_) thinCheck_->SetState(QARDlgCheck, 0);
  // With a neutral fibre the second thickness is not entered separately, so its label and editor
  // are greyed after the box is ticked.
  if (revol->IsNeutralFiber()) {
    if (fiberCheck_) fiberCheck_->SetState(QARDlgCheck, 0);
    SetControlsSensitivity({thickness2Label_, thickness2Editor_}, QARDlgDisable);
  }
  if (revol->IsMergeEnd() && mergeCheck_) mergeCheck_->SetState(QARDlgCheck, 0);
  // ModifyThinCheck passes the same value when the user ticks the thin box, so opening a thin
  // revolution and making one thin leave the More part in the same state.
  SetMoreVisibility(2);
}

void QARPrtRevolPanel::InitLabels() {
  // Pairs a selector with the catalogue key of its 3D label text. The two limit selectors are null
  // in the plain layout, and the loop passes over them.
  struct LabelKey {
    SelectorField* selector;
    const char* key;
  };
  for (const LabelKey& entry :
       {LabelKey{profileSelector_, "NonPlanarProfile"}, LabelKey{axisSelector_, "FrmRoot.FrmMain.AxisFrame.Title"},
        LabelKey{end_.selector, "FrmRoot.FrmMain.FraEnd.Title"},
        LabelKey{start_.selector, "FrmRoot.FrmMain.FraStart.Title"}})
    if (entry.selector) entry.selector->Set3DLabelText(QARMsgCatalog::BuildMessage("QARPrtRevolPanel", entry.key));
}

// A sketch, or an edge taken from one, leads back to its definition; a face or a surface does not.
void QARPrtRevolPanel::SetProfileCtxMenu() {
  QARIRevol_var revol(feature_);
  if (!profileSelector_ || !revol) return;
  QARIPrtProfile_var profile(revol->GetProfile());
  // An empty profile keeps the way to the definition. The test also guards the next line, where
  // the short circuit stops GetElement from being called on a null or empty profile.
  const bool empty = !profile || profile->GetElementCount() == 0;
  // Elements count from 1 and the first one decides for the whole profile: with three elements,
  // the second and third are not looked at.
  const bool toDefinition = empty || QARPrtVidSelectorMenus::IsOnSketch(profile->GetElement(1));
  profileSelector_->SetContextualMenu(QARPrtVidSelectorMenus::ProfileMenu(toDefinition, prt_submenu_fill != 0));
}

// The prism dialog's construction: its title, the controls built from the feature (limits, profile,
// symmetry, direction, thin options), the lines of the kind combos, the selectors' menus and the
// grids of its frames.
#include "prism/QARPrtPrismDialog.h"

#include <initializer_list>
#include <string>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/FeatureLimit.h"
#include "framework/sketchbased/LimitKindCombo.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "framework/sketchbased/SelectorField.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/sketch.h"

// Builds the panel's controls from the feature and arranges them inside their frames. BuildLayout
// puts the first limit, symmetry, reverse and profile controls in the main column and the second
// limit and direction in the More column, adds the thin options where the style allows them, fills
// the kind combos and then connects the callbacks. SetAttachements runs after it and places the
// controls in their grids; for a limit it picks a length row or an offset row, and
// SwitchLimitLayout changes that pick when the kind changes. The steps share prism_, which must be
// set first, and member pointers that stay null for controls not built.
QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismDialog, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

using namespace classicpanel;

namespace {

// The thin options exist when item 5 of the pad and pocket style manager has this flag.
constexpr int kThinItem = 5;
constexpr int kThinFlag = 1;

}  // namespace

QARPrtPrismDialog::QARPrtPrismDialog(const QARString& name, int type, QARDlgStyle style, int withMore)
    : QARPrtDialog(name, style, withMore, 0), featureType_(type) {
  // Only the prism dialog's own resources answer here: a derived panel's are not built yet.
  if (type == 0 || type == 1) {
    // The literal is the title unless the lookup on the next line replaces it. A type other than 0
    // or 1 gets no title here and has to set its own.
    QARUnicodeString title(type == 0 ? "Pad Definition  " : "Pocket Definition  ");
    GetResourceValueFromKey(type == 0 ? "PadTitle" : "PocketTitle", title);
    SetTitle(title);
  }
  SetDefaultButton(QARDlgWndBtnOK);
}

// The controls belong to the dialog tree; the panel only stops following the feature.
QARPrtPrismDialog::~QARPrtPrismDialog() {
  SetVisibility(QARDlgHide);
  // The model callbacks capture this, so they must be gone before the members are. A virtual call
  // in a destructor runs this class's version, so an override in a derived panel is not reached
  // from here.
  ManageModelCB(0);
}

void QARPrtPrismDialog::RequestDelayedDestruction() {
  // The labels go before the base call, which hands the panel over. The selectors are null when
  // BuildLayout has not run, hence the test.
  for (SelectorField* selector : {profileSelector_, directionSelector_, end_.selector, start_.selector})
    if (selector) selector->Remove3DLabel();
  QARPrtDialog::RequestDelayedDestruction();
}

QARString QARPrtPrismDialog::GetResourceFilename(int index) const {
  // The panel puts its own name in front of the base chain and shifts the rest by one: index 0
  // gives "QARPrtPrismDialog", index 1 the base's entry 0, index 2 the base's entry 1. A negative
  // index also gives this panel's name.
  return index <= 0 ? QARString("QARPrtPrismDialog") : QARPrtDialog::GetResourceFilename(index - 1);
}

QARPrtStyleSketchBasedManager* QARPrtPrismDialog::GetStyleManager() const {
  // Asked again at each call rather than kept, because it depends on the definition command
  // current at that moment. BuildThinOptions tests the result for null; the kind combos hand it to
  // LimitKindCombo as it is.
  return LimitKindCombo::CurrentManager("QARPrtStylePrismManager");
}

// ---------------------------------------------------------------------------------------------
// Menus of the selectors
// ---------------------------------------------------------------------------------------------
QARGuiContextualMenuData QARPrtPrismDialog::DirectionMenu() { return QARPrtVidSelectorMenus::DirectionMenu(false); }

QARGuiContextualMenuData QARPrtPrismDialog::LimitElementMenu(int kind) { return LimitKindCombo::ElementMenu(kind); }

// Returns a reference on purpose: SetProfileCtxMenu compares the address with the menu set last,
// so the same arguments must lead to the same object. Returning a copy would break that test.
const QARGuiContextualMenuData& QARPrtPrismDialog::ProfileMenu(bool withProfileDefinition) {
  return QARPrtVidSelectorMenus::ProfileMenu(withProfileDefinition, prt_submenu_fill != 0);
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDialog::BuildLayout() {
  // Nothing can be built without a feature, since the limit kinds, the parameters and the thin
  // state are read from it; SetPrism has to come first.
  if (!prism_) return;
  mainColumn_ = GetMainFrame();
  moreColumn_ = GetMoreFrame();

  // Limit index 1 goes with end_ and the prefix "End", index 2 with start_ and "Start". The
  // pairing is repeated in the layout and behaviour code and must stay the same there.
  BuildLimitFrame(end_, 1, "End", mainColumn_);

  symmetryFrame_ = MakeIn<QARDlgFrame>(mainColumn_, "FraSym", kGroupFrameStyle);
  symmetryCheck_ = MakeIn<QARDlgCheckButton>(symmetryFrame_, "ChkSym", QARDlgStyle{0});
  reverseFrame_ = MakeIn<QARDlgFrame>(mainColumn_, "FraRev", kGroupFrameStyle);
  reverseDirButton_ = MakeIn<QARDlgPushButton>(reverseFrame_, "PshRev", QARDlgStyle{0});

  profileFrame_ = MakeIn<QARDlgFrame>(mainColumn_, "FraProf", QARDlgStyle{0});
  if (profileFrame_) {
    QARUnicodeString title("Profile/Surface");
    GetResourceValueFromKey("NonPlanarProfile", title);
    profileFrame_->SetTitle(title);
  }
  profileSelector_ = MakeIn<SelectorField>(profileFrame_, "FraProf1", kSelectorStyle, kListSelectorSecondStyle, 0,
                                           ProfileMenu(true), 0, 1, 0);
  // Null means that no menu has been set since the field was made. The next SetProfileCtxMenu
  // therefore gives the new field its menu, even if the layout is built again and the same menu is
  // due.
  profileMenuSet_ = nullptr;
  if (profileSelector_) profileList_ = profileSelector_->GetEditor();
  reverseSideButton_ = MakeIn<QARDlgPushButton>(profileFrame_, "PshRevSide", QARDlgStyle{0});

  BuildLimitFrame(start_, 2, "Start", moreColumn_);

  directionFrame_ = MakeIn<QARDlgFrame>(moreColumn_, "FraDir", QARDlgStyle{0});
  normalFrame_ = MakeIn<QARDlgFrame>(directionFrame_, "FraDir1", kGroupFrameStyle);
  normalCheck_ = MakeIn<QARDlgCheckButton>(normalFrame_, "ChkNormal", QARDlgStyle{0});
  directionSelector_ = MakeIn<SelectorField>(directionFrame_, "FraDir2", kSelectorStyle, kListSelectorSecondStyle, 0,
                                             DirectionMenu(), 0, 1, 0);
  if (directionSelector_) {
    // The list is what AttachControlCallbacks connects for the direction, so without the selector
    // there is no list to hear a pick from.
    directionLabel_ = directionSelector_->GetLabel();
    directionList_ = directionSelector_->GetEditor();
  }

  // Comes after both columns and the profile frame exist, as "ChkThin" goes into the profile frame
  // and the other options into the More column.
  BuildThinOptions();

  // The combos are filled before the callbacks are attached, so that filling them cannot reach
  // ModifyLimitType and write a kind to the feature.
  FillKindCombo(end_.combo, 1, "CmbEndLab");
  FillKindCombo(start_.combo, 2, "CmbStartLab");
  // Both limits share one wording: type 1 reads "Depth: " and another type "Length: ", unless the
  // resources replace it.
  QARUnicodeString valueText(featureType_ == 1 ? "Depth: " : "Length: ");
  GetResourceValueFromKey(featureType_ == 1 ? "PocketLabDim" : "PadLabDim", valueText);
  for (QARDlgLabel* label : {end_.valueLabel, start_.valueLabel})
    if (label) label->SetTitle(valueText);

  // The callback table takes the control pointers as they are now, so the controls it names must
  // have been built by this point.
  AttachControlCallbacks();
  if (prt_ui_modification != 0) InitLabels();
}

// The resource names are derived from the prefix: "End" gives "FraEnd", "LabEndType", "CmbEnd",
// "FraEnd2" for the length, "FraEnd3" for the element and "FraEnd4" for the offset. UpdateEndType
// and UpdateStartType spell out the last one, so a change of the scheme must be made there as
// well.
void QARPrtPrismDialog::BuildLimitFrame(LimitControls& limit, int limitIndex, const char* prefix, QARDlgFrame* column) {
  const std::string p(prefix);
  QARIPrtLimit_var model(LimitOf(prism_, limitIndex));
  // A limit that cannot be read counts as a dimension. Its frame then gets neither a length editor
  // nor an offset editor, and both pointers stay null.
  const int kind = model ? model->GetLimitType() : PrtLimitDimension;

  limit.frame = MakeIn<QARDlgFrame>(column, ("Fra" + p).c_str(), QARDlgStyle{0});
  limit.typeLabel = MakeIn<QARDlgLabel>(limit.frame, ("Lab" + p + "Type").c_str(), QARDlgStyle{0});
  limit.combo = MakeIn<QARDlgCombo>(limit.frame, ("Cmb" + p).c_str(), kKindComboStyle);
  limit.valueLabel = MakeIn<QARDlgLabel>(limit.frame, ("Lab" + p + "Value").c_str(), QARDlgStyle{0});
  if (model) limit.lengthEditor = MakeEditor(limit.frame, ("Fra" + p + "2").c_str(), model->GetLength(), "");
  limit.elementLabel = MakeIn<QARDlgLabel>(limit.frame, ("Lab" + p + "Lim").c_str(), QARDlgStyle{0});
  // The menu fits the kind at the time of building; ModifyLimitType sets another one when the user
  // picks an element kind.
  limit.selector = MakeIn<SelectorField>(limit.frame, ("Fra" + p + "3").c_str(), kSelectorStyle, QARDlgStyle{0}, 0,
                                         LimitElementMenu(kind), 0, 1, 0);
  if (limit.selector) limit.list = limit.selector->GetEditor();
  limit.offsetLabel = MakeIn<QARDlgLabel>(limit.frame, ("Lab" + p + "Offset").c_str(), QARDlgStyle{0});
  // A dimension opens without this editor. The first model event that brings another kind makes
  // it, through UpdateEndType or UpdateStartType.
  if (kind != PrtLimitDimension) BuildOffsetEditor(limit, limitIndex, ("Fra" + p + "4").c_str());
}

void QARPrtPrismDialog::BuildOffsetEditor(LimitControls& limit, int limitIndex, const char* name) {
  // offsetEditor is overwritten without a look at its old value, so callers that may run more than
  // once test it for null first. The new editor is not in the grid yet; SwitchLimitLayout puts it
  // there.
  if (QARIPrtLimit_var model(LimitOf(prism_, limitIndex)); model)
    limit.offsetEditor = MakeEditor(limit.frame, name, model->GetOffset(), name);
}

void QARPrtPrismDialog::BuildThinOptions() {
  QARPrtStyleSketchBasedManager* manager = GetStyleManager();
  // On this exit, and on the one for a missing thickness, the thin members stay null. Code that
  // uses them has to allow for that, as SetAttachements does when it numbers the rows of the
  // profile frame.
  if (!manager || !manager->IsStyleSet(kThinFlag, kThinItem)) return;
  QARIQvoParm_var thickness1 = prism_->GetThinThickness(1);
  QARIQvoParm_var thickness2 = prism_->GetThinThickness(2);
  if (!thickness1 || !thickness2) return;

  const char* titleKey = featureType_ == 1 ? "FrmThinPocketTitle" : "FrmThinPadTitle";
  spacerLabel_ = MakeIn<QARDlgLabel>(mainColumn_, "           ", QARDlgStyle{0});
  thinFrame_ = MakeIn<QARDlgFrame>(moreColumn_, "FrmThin", QARDlgStyle{0});
  if (thinFrame_) {
    QARUnicodeString title(featureType_ == 1 ? "Thin Pocket" : "Thin Pad");
    GetResourceValueFromKey(titleKey, title);
    thinFrame_->SetTitle(title);
  }
  thickness1Editor_ = MakeEditor(thinFrame_, "FraThin1", thickness1, "FraThin1");
  thickness2Editor_ = MakeEditor(thinFrame_, "FraThin2", thickness2, "FraThin2");
  // The switch sits with the profile in the main column while its options are in the More part, so
  // it can be reached while that part is closed.
  thinCheck_ = MakeIn<QARDlgCheckButton>(profileFrame_, "ChkThin", QARDlgStyle{0});
  if (thinCheck_) {
    QARUnicodeString title;
    // Unlike the frame above, the check box has no literal to fall back on: its title is touched
    // only when the lookup succeeds.
    if (GetResourceValueFromKey(titleKey, title)) thinCheck_->SetTitle(title);
  }
  fiberCheck_ = MakeIn<QARDlgCheckButton>(thinFrame_, "ChkFiber", QARDlgStyle{0});
  mergeCheck_ = MakeIn<QARDlgCheckButton>(thinFrame_, "ChkMerge", QARDlgStyle{0});
  thickness1Label_ = MakeIn<QARDlgLabel>(thinFrame_, "LabThin1", QARDlgStyle{0});
  thickness2Label_ = MakeIn<QARDlgLabel>(thinFrame_, "LabThin2", QARDlgStyle{0});

  if (prism_->IsThin()) {
    if (thinCheck_) thinCheck_->SetState(QARDlgCheck, 0);
    SetMoreVisibility(2);
  } else {
    // The list type is written out because the pointers are of several control classes, from which
    // no common element type could be deduced.
    for (QARDialog* control : std::initializer_list<QARDialog*>{thickness1Editor_, thickness2Editor_, thickness1Label_,
                                                                thickness2Label_, fiberCheck_, mergeCheck_})
      if (control) control->SetSensitivity(QARDlgDisable);
  }
  if (prism_->IsMergeEnd() && mergeCheck_) mergeCheck_->SetState(QARDlgCheck, 0);
  // Must follow the thin branch: it takes the second thickness away again when the options are
  // otherwise enabled, since with a neutral fibre that value is not the user's to set.
  if (prism_->IsNeutralFiber()) {
    if (fiberCheck_) fiberCheck_->SetState(QARDlgCheck, 0);
    if (thickness2Label_) thickness2Label_->SetSensitivity(QARDlgDisable);
    if (thickness2Editor_) thickness2Editor_->SetSensitivity(QARDlgDisable);
  }
  QARIPrtPrism_var modeled(prism_);
  // A non-planar profile locks the switch in the state given above; the feature's thin state is
  // left alone.
  if (modeled && modeled->IsNonPlanarProfile() && thinCheck_) thinCheck_->SetSensitivity(QARDlgDisable);

  // The grid has two columns and three rows: first thickness in row 0, second in row 1, and the
  // two check boxes side by side in row 2.
  AttachColumn(thinFrame_, 0, QARDlgTopOrLeft, {thickness1Label_, thickness2Label_, fiberCheck_});
  AttachColumn(thinFrame_, 1, QARDlgRightOrBottom, {thickness1Editor_, thickness2Editor_, mergeCheck_});
  AttachRow(thinFrame_, 0, QARDlgCenter, {thickness1Label_, thickness1Editor_});
  AttachRow(thinFrame_, 1, QARDlgCenter, {thickness2Label_, thickness2Editor_});
  AttachRow(thinFrame_, 2, QARDlgCenter, {fiberCheck_, mergeCheck_});
}

// Lines are the kinds the manager allows, in kind order; without a manager the combo stays empty.
void QARPrtPrismDialog::FillKindCombo(QARDlgCombo* combo, int limitIndex, const char* keyPrefix) {
  LimitKindCombo::Fill(*this, combo, GetStyleManager(), limitIndex, "Dimension", keyPrefix);
}

void QARPrtPrismDialog::InitLabels() {
  struct LabelKey {
    SelectorField* selector;
    const char* key;
  };
  // The catalog is named outright instead of going through the resource chain, so a derived panel
  // gets these same label texts.
  for (const LabelKey& entry :
       {LabelKey{profileSelector_, "NonPlanarProfile"}, LabelKey{directionSelector_, "FrmMore.FraDir.Title"},
        LabelKey{end_.selector, "FrmRoot.FrmMain.FraEnd.Title"}, LabelKey{start_.selector, "FrmMore.FraStart.Title"}})
    if (entry.selector) entry.selector->Set3DLabelText(QARMsgCatalog::BuildMessage("QARPrtPrismDialog", entry.key));
}

void QARPrtPrismDialog::SetProfileCtxMenu() {
  if (prism_) SetProfileCtxMenu(profileReading_.GetProfileSummary());
}

void QARPrtPrismDialog::SetProfileCtxMenu(const KeptPrismGeometry::ProfileSummary& summary) {
  if (!profileSelector_ || !prism_) return;
  // The menus are made once and only set here: the field's is copied again when another is due.
  const QARGuiContextualMenuData& menu = ProfileMenu(summary.fromSketch);
  // Compares addresses, not contents. It saves setting the menu again on each profile event that
  // leaves the case unchanged.
  if (&menu == profileMenuSet_) return;
  profileSelector_->SetContextualMenu(menu);
  profileMenuSet_ = &menu;
}

// ---------------------------------------------------------------------------------------------
// Attachments
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDialog::SetAttachements() {
  // Places controls inside their frames, not the frames in the columns. It needs the controls of
  // BuildLayout, and until it has run a limit's layout is 0 and AdaptToLimitType switches no rows.
  if (!prism_) return;
  AttachLimitFrame(end_, 1);
  AttachLimitFrame(start_, 2);

  AttachColumn(profileFrame_, 0, QARDlgTopOrLeft, {profileSelector_, thinCheck_, reverseSideButton_});
  AttachRow(profileFrame_, 0, QARDlgTopOrLeft, {profileSelector_});
  AttachRow(profileFrame_, 1, QARDlgTopOrLeft, {thinCheck_});
  // The button moves up when there is no thin check box: row 2 with it, row 1 without, so that no
  // empty row is left between.
  AttachRow(profileFrame_, thinCheck_ ? 2 : 1, QARDlgTopOrLeft, {reverseSideButton_});
  // Same rule as in AdaptToProfile and ModifyThinCheck: a thin feature has no side to reverse.
  if (reverseSideButton_ && prism_->IsThin()) reverseSideButton_->SetSensitivity(QARDlgDisable);

  AttachColumn(directionFrame_, 0, QARDlgTopOrLeft, {normalFrame_, directionSelector_});
  AttachColumn(directionFrame_, 1, QARDlgRightOrBottom, {normalFrame_, directionSelector_});
  AttachRow(directionFrame_, 0, QARDlgTopOrLeft, {normalFrame_});
  AttachRow(directionFrame_, 1, QARDlgTopOrLeft, {directionSelector_});
}

// Rows 0 and 2 always; row 1 (the length) for a dimension, row 3 (the offset) for the other kinds.
void QARPrtPrismDialog::AttachLimitFrame(LimitControls& limit, int limitIndex) {
  AttachColumn(limit.frame, 0, QARDlgTopOrLeft, {limit.typeLabel, limit.elementLabel});
  AttachColumn(limit.frame, 1, QARDlgRelative, {limit.combo, limit.selector});
  AttachColumn(limit.frame, 2, QARDlgKeepLayout, {limit.combo, limit.selector});
  AttachRow(limit.frame, 0, QARDlgCenter, {limit.typeLabel, limit.combo});
  AttachRow(limit.frame, 2, QARDlgCenter, {limit.elementLabel, limit.selector});
  limit.layout = 0;
  // The kind comes from the feature, not from the combo. The columns must already be attached,
  // since the switch inserts its controls next to the ones placed there.
  SwitchLimitLayout(limit, prism_->GetLimitType(limitIndex) == PrtLimitDimension ? 2 : 4);
}

// Takes the row of the other layout out of the grid (hidden) and puts the row of this one in.
void QARPrtPrismDialog::SwitchLimitLayout(LimitControls& limit, int layout) {
  // Layout 2 is the dimension and 4 the element kinds. For 2 the offset pair leaves and the length
  // pair enters row 1; for 4 the length pair leaves and the offset pair enters row 3.
  const bool dimension = layout == 2;
  QARDialog* goneLabel = dimension ? limit.offsetLabel : limit.valueLabel;
  QARDialog* goneEditor = dimension ? limit.offsetEditor : limit.lengthEditor;
  QARDialog* label = dimension ? limit.valueLabel : limit.offsetLabel;
  QARDialog* editor = dimension ? limit.lengthEditor : limit.offsetEditor;
  QARDialog* labelAfter = dimension ? limit.typeLabel : limit.elementLabel;
  // The cast gives both branches one pointer type, as a combo and a selector do not convert to
  // each other.
  QARDialog* editorAfter = dimension ? static_cast<QARDialog*>(limit.combo) : limit.selector;
  // Recorded even when there is no frame, so that AdaptToLimitType does not ask for the same
  // switch again.
  limit.layout = layout;
  if (!limit.frame) return;
  // The leaving pair is taken off the column and row tabs as well as hidden, so that it holds no
  // place in the grid. The offset editor may not exist yet, hence the null test.
  for (QARDialog* control : {goneLabel, goneEditor}) {
    if (!control) continue;
    limit.frame->RemoveAlongHorizontalTab(control);
    limit.frame->RemoveAlongVerticalTab(control);
    control->SetVisibility(QARDlgHide);
  }
  // The entering pair joins the columns behind its neighbours: the length behind the kind's label
  // and combo, the offset behind the element's label and selector.
  if (label && labelAfter) limit.frame->InsertAlongHorizontalTab(label, labelAfter);
  if (editor && editorAfter) limit.frame->InsertAlongHorizontalTab(editor, editorAfter);
  AttachRow(limit.frame, dimension ? 1 : 3, QARDlgCenter, {label, editor});
  for (QARDialog* control : {label, editor})
    if (control) control->SetVisibility(QARDlgShow);
}

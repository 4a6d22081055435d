// The classic draft panel's frames, fields and options, and their places on the frames' grids.
#include <vector>

#include "draft/panels/QARPrtDraftPanel.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlCallbackTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

constexpr int kRowKind = QARDlgCenter;  // the kind a row's controls are attached with

// Passing a null parent on gives a null label, so a frame that could not be made simply leaves its
// contents out. The other two helpers keep the same rule, and callers nest them without testing
// each step.
QARDlgLabel* NewLabel(QARDialog* parent, const char* name) {
  return parent ? new QARDlgLabel(parent, name, 0x100000) : nullptr;
}

QARDlgFrame* NewFrame(QARDialog* parent, const char* name, QARDlgStyle style) {
  return parent ? new QARDlgFrame(parent, name, style) : nullptr;
}

QARDlgCheckButton* NewCheck(QARDialog* parent, const char* name) {
  return parent ? new QARDlgCheckButton(parent, name) : nullptr;
}

// A grid row: its controls side by side; a missing control leaves its place empty.
void Row(QARDlgWindow* frame, int row, std::initializer_list<QARDialog*> controls) {
  // Both a missing frame and a missing control are let through here and in Column, so the layout
  // methods can list controls that a given draft type or context never builds.
  if (!frame) return;
  for (QARDialog* control : controls)
    if (control) frame->SetHorizontalAttachment(row, kRowKind, {control});
}

// A column: its controls stacked from top to bottom.
void Column(QARDlgWindow* frame, int tab, int kind, std::initializer_list<QARDialog*> controls) {
  if (!frame) return;
  for (QARDialog* control : controls)
    if (control) frame->SetVerticalAttachment(tab, kind, {control});
}

}  // namespace

// The order of the steps matters: the fields must exist before menus, layout and callbacks take
// their pointers, and the radios must be set before the mode figure reads them. Every builder
// leaves null members for what it does not make, and the later steps rely on that.
void QARPrtDraftPanel::Build() {
  QARDlgFrame* main = StartBuild();
  if (!IsStandardOrVariable()) {
    // The English text is the default that is shown when the catalog lookup leaves the string as
    // it was. The title is set ahead of the guard below, so it does not depend on the main frame
    // having been made.
    QARUnicodeString title("Draft Reflect Line Definition");
    GetResourceValueFromKey("PanelDraftReflectLineTitle", title);
    SetTitle(title);
  }
  // A non-null frameMain1_ marks the panel as already built, so a second call stops here instead
  // of making every control twice.
  if (!main || frameMain1_) return;
  QARDlgFrame* more = GetMoreFrame();
  BuildMainPart(main);
  BuildNeutralFrame(main);
  BuildPullDirFrames(main);
  BuildPartingFrames(more);
  // Unlike the neutral frame and the option frame, the limiting frame is made for reflect-line
  // drafts too.
  if (auto* limiting = NewFrame(more, "LimitingElement", 0x40000)) {
    limitingFrame_ = limiting;
    limiting_ = MakeField(limiting, "LimitingSelectorList");
    if (limiting_.list) {
      QARUnicodeString title("Limiting Elements");
      GetResourceValueFromKey("PanelMultiLimitingElements", title);
      limiting_.list->SetTitle(title);
      limiting_.list->SetVisibleTextHeight(1);
    }
    limitingLabel_ = NewLabel(limiting, "LimitingLabel");
  }
  BuildOptions(more);
  modeFrame_ = NewFrame(more, "DraftMode", 0xc0000);
  figure_ = modeFrame_ ? new QARDlgLabel(modeFrame_, "DraftModeFigure", 0x80000) : nullptr;
  // Without radios the figure is the constant one. With them the choice follows the radio that
  // BuildTypeRadios checked: for draft type 5 that is the variable radio, so the variable figure
  // is shown.
  ShowModeFigure(!constantRadio_ || constantRadio_->GetState() == QARDlgCheck);
  SetMenus();
  // These two calls come after SetMenus so that the Surfaces menu is the last one given to the
  // neutral and parting fields.
  SetMenu(side1_.neutral, Menu::Surfaces);
  SetMenu(parting_, Menu::Surfaces);
  LayOutMainPart(main);
  LayOutMorePart(more);
  OpenMoreForUsedOptions();
  Connect();
  ConnectOwnControls();
  if (prt_ui_modification) Set3DLabelTexts();
}

void QARPrtDraftPanel::BuildMainPart(QARDlgFrame* main) {
  frameMain1_ = NewFrame(main, "FrameMain1", 0xc0000);
  if (!frameMain1_) return;
  // The faces and the angle share frameMain1_, so anything done to one of these two frames as a
  // whole also touches the other's row, as well as the type and reference rows.
  side1_.facesFrame = frameMain1_;
  side1_.angleFrame = frameMain1_;
  if (!IsInPartContext()) {
    referenceLabel_ = NewLabel(frameMain1_, "ReferenceElementLabel");
    reference_ = new QARZVNUISelector(frameMain1_, "ReferenceElement", 0x80000);
    if (reference_) reference_->SetSensitivity(QARDlgDisable);
  }
  if (IsStandardOrVariable()) BuildTypeRadios();
  BuildAngleEditor();
  angleLabel_ = NewLabel(frameMain1_, "AngleLabel");
  side1_.faces = MakeField(frameMain1_, "ElementContMulti");
  if (side1_.faces.list) {
    QARUnicodeString title("Draft Elements");
    GetResourceValueFromKey("PanelMultiDraftElements", title);
    side1_.faces.list->SetTitle(title);
  }
  facesLabel_ = NewLabel(frameMain1_, "ElementLabel");
  // Reflect-line drafts end here: selectionByNeutralFrame_ and its check stay null, and
  // LayOutMainPart passes over them.
  if (!IsStandardOrVariable()) return;
  selectionByNeutralFrame_ = NewFrame(frameMain1_, "SelectionByNeutral", 0xc0000);
  side1_.selectionByNeutral = NewCheck(selectionByNeutralFrame_, "SelectionByNeutral");
}

void QARPrtDraftPanel::BuildTypeRadios() {
  typeFrame_ = NewFrame(frameMain1_, "DraftTypeFrame", 0xc0000);
  if (!typeFrame_) return;
  typeLabel_ = NewLabel(typeFrame_, "DraftTypeLabel");
  // The radios come as a pair or not at all.
  constantRadio_ = new QARDlgRadioButton(typeFrame_, "DraftConstantButton");
  variableRadio_ = constantRadio_ ? new QARDlgRadioButton(typeFrame_, "DraftVariableButton") : nullptr;
  // Clearing constantRadio_ when its partner is missing lets one pointer stand for the pair, which
  // is why Build tests constantRadio_ alone.
  if (!variableRadio_) {
    constantRadio_ = nullptr;
    return;
  }
  const bool volume = IsInVolumeContext(), functional = IsInFunctionalContext(), shape = IsInShapeContext();
  // The contexts are tried in the order volume, functional, shape, and the first that holds
  // decides. In a functional context that is not a volume one, the pair gets I_FuncDraft and
  // I_FuncDraftVariable; when none holds, it gets the plain part icons. Keep the order the same
  // for both radios so that their icons match.
  constantRadio_->SetIconName(volume       ? "I_DraftVolume"
                              : functional ? "I_FuncDraft"
                              : shape      ? "I_DraftSurfacic"
                                           : "I_Draft");
  variableRadio_->SetIconName(volume       ? "I_DraftVariableVolume"
                              : functional ? "I_FuncDraftVariable"
                              : shape      ? "I_DraftVariableSurfacic"
                                           : "I_DraftVariable");
  (draftType_ == 5 ? variableRadio_ : constantRadio_)->SetState(QARDlgCheck, 0);
}

// The editor of the draft's angle, when the draft lies in a part and its angle can be edited.
void QARPrtDraftPanel::BuildAngleEditor() {
  // The angle is always side 1's, the only side of this panel. With no draft or no angle parameter
  // the editor stays null and the angle row shows its label alone; an editor that already exists
  // is kept.
  const QARIQvoParm_var angle = draft_ ? draft_->GetAngleParameter(1) : QARIQvoParm_var();
  if (angle && !side1_.angleEditor)
    side1_.angleEditor = new QARQvoParamFrame(frameMain1_, "Angle", angle, kValueEditorStyle, QARUnicodeString());
}

void QARPrtDraftPanel::BuildNeutralFrame(QARDlgFrame* main) {
  if (!IsStandardOrVariable()) return;
  neutralFrame_ = NewFrame(main, "FrameNeutral", 0);
  if (!neutralFrame_) return;
  // For reflect-line drafts the early return above means that no neutral field is made here, so
  // later code has to accept a neutral field without a selector or a list.
  side1_.neutral = MakeField(neutralFrame_, "NeutralCont");
  if (side1_.neutral.list) {
    QARUnicodeString title("Neutral Elements");
    GetResourceValueFromKey("PanelMutliNeutralElements", title);
    side1_.neutral.list->SetTitle(title);
    side1_.neutral.list->SetVisibleTextWidth(7);
  }
  side1_.neutralIcon = NewLabel(neutralFrame_, "NeutralIcon");
  if (side1_.neutralIcon) side1_.neutralIcon->SetIconName("I_Warning");
  neutralLabel_ = NewLabel(neutralFrame_, "NeutralLabel");
  propagationCombo_ = new QARDlgCombo(neutralFrame_, "NeutralPropagationCombo", 0x200000);
  FillCombo(propagationCombo_, {{"PanelDraftPropagationNone", "None"}, {"PanelDraftPropagationSmooth", "Smooth"}});
  if (propagationCombo_) propagationCombo_->ClearSelect();
  propagationLabel_ = NewLabel(neutralFrame_, "NeutralPropagationLabel");
}

void QARPrtDraftPanel::BuildPullDirFrames(QARDlgFrame* main) {
  // Two frames are nested in the outer one: the field with its label, and the associativity check.
  // If the outer frame is missing, NewFrame and NewCheck return null all the way down.
  side1_.pullDirFrame = NewFrame(main, "FramePullDir", 0);
  pullDirFrame1_ = NewFrame(side1_.pullDirFrame, "FramePullDir1", 0xc0000);
  if (pullDirFrame1_) {
    side1_.pullDir = MakeField(pullDirFrame1_, "PullingDirCont");
    if (side1_.pullDir.selector) {
      QARUnicodeString empty("Pulling Direction");
      GetResourceValueFromKey("PanelDraftPullingDirection", empty);
      side1_.pullDir.selector->SetNoSelectionText(empty);
    }
    if (side1_.pullDir.list) side1_.pullDir.list->SetVisibleTextWidth(7);
    pullDirLabel_ = NewLabel(pullDirFrame1_, "PullingDirLabel");
  }
  associativityFrame_ = NewFrame(side1_.pullDirFrame, "PullDirAssociativity", 0xc0000);
  side1_.pullDirAssociativity = NewCheck(associativityFrame_, "PullDirAssociativity");
}

void QARPrtDraftPanel::BuildPartingFrames(QARDialog* more) {
  partingFrame_ = NewFrame(more, "FrameParting", 0);
  if (!partingFrame_) return;
  // The parting-equals-neutral and both-sides checks go with a neutral element, which reflect-line
  // drafts do not have in this panel; those drafts get the parting field only.
  if (IsStandardOrVariable()) {
    partingEqualNeutralFrame_ = NewFrame(partingFrame_, "PartingEqNeutral", 0xc0000);
    partingEqualNeutral_ = NewCheck(partingEqualNeutralFrame_, "PartingEqNeutral");
    bothSidesFrame_ = NewFrame(partingFrame_, "BothSides", 0xc0000);
    bothSides_ = NewCheck(bothSidesFrame_, "BothSides");
    // The check starts disabled and has to be enabled through SetBothSidesCheckSensitivity once
    // the draft's options allow it.
    if (bothSides_) bothSides_->SetSensitivity(QARDlgDisable);
  }
  partingFrame1_ = NewFrame(partingFrame_, "FrameParting1", 0xc0000);
  if (!partingFrame1_) return;
  parting_ = MakeField(partingFrame1_, "PartingCont");
  partingLabel_ = NewLabel(partingFrame1_, "PartingLabel");
}

// The form of standard and variable drafts, and the material option of every draft: a reflect-line
// draft keeps the option's value without showing it, as its panel has no option frame.
void QARPrtDraftPanel::BuildOptions(QARDialog* more) {
  if (IsStandardOrVariable()) optionFrame_ = NewFrame(more, "DraftOptionFrame", 0x40000);
  if (optionFrame_) {
    formFrame_ = NewFrame(optionFrame_, "DraftFormFrame", 0xc0000);
    formLabel_ = NewLabel(formFrame_, "DraftFormLabel");
    formCombo_ = formFrame_ ? new QARDlgCombo(formFrame_, "DraftFormCombo", 0x200000) : nullptr;
    FillCombo(formCombo_, {{"PanelDraftCone", "Cone"}, {"PanelDraftSquare", "Square"}});
  }
  // The cast gives both branches of the conditional a common type, since a frame pointer and a
  // panel pointer do not convert to each other. Without an option frame the panel itself is the
  // parent, so the combo exists even when nothing shows it.
  materialFrame_ =
      new QARDlgFrame(optionFrame_ ? static_cast<QARDialog*>(optionFrame_) : this, "MaterialOptionFrame", 0xc0000);
  if (!materialFrame_) return;
  if (!optionFrame_) materialFrame_->SetVisibility(QARDlgHide);
  materialLabel_ = NewLabel(materialFrame_, "MaterialOptionLabel");
  materialCombo_ = new QARDlgCombo(materialFrame_, "MaterialOptionCombo", 0x200000);
  // The positions are Neutral 0, Add 1 and Remove 2, and FillCombo leaves Neutral selected.
  // Inserting a line or changing the order shifts the positions that the material option is read
  // and set by.
  FillCombo(materialCombo_,
            {{"MaterialNeutralOption", "Neutral"}, {"MaterialAddOption", "Add"}, {"MaterialRemoveOption", "Remove"}});
}

// Each pair is the catalog key followed by its default text. The strings are gathered in a vector
// because SetLine takes one array and a count: the form combo passes 2 lines, Cone and Square, and
// ends with Cone selected.
void QARPrtDraftPanel::FillCombo(QARDlgCombo* combo, std::initializer_list<std::pair<const char*, const char*>> lines) {
  if (!combo) return;
  std::vector<QARUnicodeString> texts;
  for (const auto& [key, text] : lines) {
    QARUnicodeString value(text);
    GetResourceValueFromKey(key, value);
    texts.push_back(value);
  }
  combo->SetLine(texts.data(), static_cast<int>(texts.size()), -1, QARDlgLines::kAdd);
  combo->SetSelect(0, 0);
}

void QARPrtDraftPanel::ShowModeFigure(bool constant) {
  if (!figure_) return;
  // A reflect-line draft has no figure of its own, so the label's title is emptied and the
  // argument is not read.
  if (!IsStandardOrVariable()) {
    figure_->SetTitle(QARUnicodeString());
    return;
  }
  figure_->SetIconName(constant ? "F_DraftStandard" : "F_DraftVariable");
}

void QARPrtDraftPanel::LayOutMainPart(QARDlgFrame* main) {
  const bool standard = IsStandardOrVariable();
  QARDialog* angleEditor = side1_.angleEditor;
  QARDialog* faces = side1_.faces.selector;
  if (frameMain1_) {
    // The reference row comes first (after the type row) outside the part context.
    std::vector<std::vector<QARDialog*>> rows;
    // The row numbers come from the order of these pushes. A standard draft in a part has type 0,
    // angle 1, faces 2 and selection by neutral 3; outside a part the reference takes row 1 and
    // the last becomes 4. PointsRow returns the same 3 or 4, so a row added or moved here must be
    // matched there.
    if (standard) rows.push_back({typeFrame_});
    if (!IsInPartContext()) rows.push_back({referenceLabel_, reference_});
    rows.push_back({angleLabel_, angleEditor});
    rows.push_back({facesLabel_, faces});
    if (standard) rows.push_back({selectionByNeutralFrame_});
    // A null control is skipped but its row is still counted, so a missing angle editor does not
    // move the faces up.
    for (size_t row = 0; row < rows.size(); ++row)
      for (QARDialog* control : rows[row])
        if (control) frameMain1_->SetHorizontalAttachment(static_cast<int>(row), kRowKind, {control});
    Column(frameMain1_, 0, QARDlgTopOrLeft,
           {standard ? typeFrame_ : nullptr, referenceLabel_, angleLabel_, facesLabel_, selectionByNeutralFrame_});
    // Only standard and variable drafts have the type row at the top of the frame. The fields are
    // attached twice, at tab 1 and at tab 2, so that they begin and end on common lines.
    const int fieldKind = standard ? QARDlgRelative : QARDlgTopOrLeft;
    Column(frameMain1_, 1, fieldKind, {reference_, angleEditor, faces});
    Column(frameMain1_, 2, QARDlgRightOrBottom, {reference_, angleEditor, faces});
  }
  Row(typeFrame_, 0, {typeLabel_, constantRadio_, variableRadio_});
  if (neutralFrame_) {
    Row(neutralFrame_, 0, {neutralLabel_, side1_.neutralIcon, side1_.neutral.selector});
    Row(neutralFrame_, 1, {propagationLabel_, propagationCombo_});
    // The warning icon is attached to row 0 only and to no column. The fields are held at tabs 2
    // and 3, and tab 1 has no attachment.
    Column(neutralFrame_, 0, QARDlgTopOrLeft, {neutralLabel_, propagationLabel_});
    Column(neutralFrame_, 2, QARDlgRelative, {side1_.neutral.selector, propagationCombo_});
    Column(neutralFrame_, 3, QARDlgRightOrBottom, {side1_.neutral.selector, propagationCombo_});
  }
  Row(pullDirFrame1_, 0, {pullDirLabel_, side1_.pullDir.selector});
  Column(pullDirFrame1_, 0, QARDlgRelative, {side1_.pullDir.selector});
  Column(pullDirFrame1_, 1, QARDlgRightOrBottom, {side1_.pullDir.selector});
  Row(side1_.pullDirFrame, 0, {associativityFrame_});
  Column(side1_.pullDirFrame, 0, QARDlgTopOrLeft, {pullDirFrame1_, associativityFrame_});
  Column(side1_.pullDirFrame, 1, QARDlgRightOrBottom, {pullDirFrame1_, associativityFrame_});
  Column(main, 0, QARDlgTopOrLeft, {frameMain1_, neutralFrame_, side1_.pullDirFrame});
  Column(main, 1, QARDlgRightOrBottom, {frameMain1_, neutralFrame_, side1_.pullDirFrame});
}

void QARPrtDraftPanel::LayOutMorePart(QARDlgFrame* more) {
  // The shape context builds the parting and limiting frames but does not place them.
  const bool placed = !(IsInShapeContext() && IsStandardOrVariable());
  // A reflect-line draft in the shape context is still placed, as the condition needs both the
  // shape context and a standard or variable draft. When it is false, the frames exist unattached,
  // and the fields in them remain valid pointers for the rest of the panel.
  if (placed) {
    Row(partingFrame1_, 0, {partingLabel_, parting_.selector});
    Column(partingFrame1_, 0, QARDlgRelative, {parting_.selector});
    Column(partingFrame1_, 1, QARDlgRightOrBottom, {parting_.selector});
    Row(partingFrame_, 0, {partingEqualNeutralFrame_});
    Row(partingFrame_, 1, {bothSidesFrame_});
    Column(partingFrame_, 0, QARDlgTopOrLeft, {partingEqualNeutralFrame_, bothSidesFrame_, partingFrame1_});
    Column(partingFrame_, 1, QARDlgRightOrBottom, {partingEqualNeutralFrame_, bothSidesFrame_, partingFrame1_});
    Row(limitingFrame_, 0, {limitingLabel_, limiting_.selector});
    Column(limitingFrame_, 0, QARDlgRelative, {limiting_.selector});
    Column(limitingFrame_, 1, QARDlgRightOrBottom, {limiting_.selector});
  }
  Row(formFrame_, 0, {formLabel_, formCombo_});
  Column(formFrame_, 0, QARDlgTopOrLeft, {formLabel_});
  Column(formFrame_, 1, QARDlgRelative, {formCombo_});
  Column(formFrame_, 2, QARDlgRightOrBottom, {formCombo_});
  // Row and Column would not skip materialFrame_ by themselves: it also exists for reflect-line
  // drafts, hidden and outside any option frame. Testing optionFrame_ keeps the layout to the case
  // where the material option is shown.
  if (optionFrame_) {
    Row(materialFrame_, 1, {materialLabel_, materialCombo_});
    Column(materialFrame_, 0, QARDlgTopOrLeft, {materialLabel_});
    Column(materialFrame_, 1, QARDlgRelative, {materialCombo_});
    Column(materialFrame_, 2, QARDlgRightOrBottom, {materialCombo_});
    Column(optionFrame_, 0, QARDlgTopOrLeft, {formFrame_, materialFrame_});
    Column(optionFrame_, 1, QARDlgRightOrBottom, {formFrame_, materialFrame_});
  }
  Row(modeFrame_, 0, {figure_});
  Column(modeFrame_, 0, QARDlgRelative, {figure_});
  Column(modeFrame_, 1, QARDlgRightOrBottom, {figure_});
  if (!placed) {
    Column(more, 0, QARDlgTopOrLeft, {optionFrame_, modeFrame_});
    Column(more, 1, QARDlgRightOrBottom, {optionFrame_});
    return;
  }
  Column(more, 0, QARDlgTopOrLeft, {partingFrame_, limitingFrame_, optionFrame_, modeFrame_});
  Column(more, 1, QARDlgRightOrBottom, {partingFrame_, limitingFrame_, optionFrame_, modeFrame_});
}

void QARPrtDraftPanel::OpenMoreForUsedOptions() {
  const QARIPrtDraft_var draft(draft_);
  // With no draft to ask, the More part keeps the state it has. This method only ever opens it and
  // never closes it.
  if (!draft) return;
  QARListValQARISpecObject_var limitings;
  std::vector<int> orientations;
  // The tests run from left to right and stop at the first that holds, so the limiting elements
  // are fetched only when the others fail. A draft of mode 1 with no parting and two limiting
  // elements opens the part through the last test; a failed fetch counts as no elements. The
  // orientations are needed only as an argument of the call.
  if (draft_->GetPartingElement() || draft->GetPartingOption() != 0 || draft->GetMode(1) >= 3 ||
      (SUCCEEDED(draft->GetLimitingElements(limitings, orientations)) && limitings.Size() >= 1))
    SetMoreVisibility(QARDlgShow);
}

void QARPrtDraftPanel::ConnectOwnControls() {
  using Panel = QARPrtDraftPanel;
  // The table below copies the control pointers as they are now, so this must run after all the
  // builders. It is not filtered by draft type: for a reflect-line draft the radios and the form
  // combo enter it as null.
  const char* combo = QARDlgCombo::GetComboSelectNotification();
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  // The host's radios tell only the one the user clicked.
  AddControlCallbacks(
      *this, {{side1_.neutral.list, QARDlgSelectorList::GetListSelectNotification(), &Panel::OnNeutralListSelect},
              {partingEqualNeutral_, check, &Panel::OnPartingEqNeutralCheck},
              {side1_.pullDirAssociativity, check, &Panel::OnPullDirAssociativityCheck},
              {propagationCombo_, combo, &Panel::OnNeutralPropagationChange},
              {bothSides_, check, &Panel::OnBothSidesOption},
              {formCombo_, combo, &Panel::OnDraftFormChange},
              {materialCombo_, combo, &Panel::OnAddRemoveOptionSelect},
              {constantRadio_, radio, &Panel::OnAngleTypeButtonChange},
              {variableRadio_, radio, &Panel::OnAngleTypeButtonChange}});
}

void QARPrtDraftPanel::Set3DLabelTexts() {
  QARMsgCatalog catalog;
  // If the catalog cannot be loaded, the 3D labels keep the texts they have.
  if (FAILED(catalog.LoadMsgCatalog("QARPrtDraftPanel"))) return;
  // The table holds pointers to the fields, so the texts go to the panel's own selectors; a field
  // without a selector, such as the neutral one of a reflect-line draft, is passed over.
  const std::pair<Field*, const char*> labels[] = {{&side1_.faces, "FrmRoot.FrmMain.FrameMain1.ElementLabel.Title"},
                                                   {&parting_, "FrmMore.FrameParting.Title"},
                                                   {&side1_.neutral, "FrmRoot.FrmMain.FrameNeutral.Title"},
                                                   {&side1_.pullDir, "FrmRoot.FrmMain.FramePullDir.Title"},
                                                   {&limiting_, "FrmMore.LimitingElement.LimitingLabel.Title"}};
  for (const auto& [field, key] : labels)
    if (field->selector) field->selector->Set3DLabelText(catalog.GetCatalogMsg(key).BuildMessage());
}

// The drafted-filleted classic panel: its fixed layout (first length, second-limit selector,
// reverse button, draft and fillet parts), the states of its check boxes and radio buttons, and
// the callbacks that enable the dress-ups' fields and refresh the command's buttons.
#include "prism/QARPrtPrismDFPanel.h"

#include <initializer_list>

#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/SelectorField.h"
#include "prism/QARPrtModifyPrismDFCom.h"
#include "qar/features/part.h"
#include "qar/paramframe.h"
#include "qar/settings.h"

// Builds and runs the dialog in which a pad or pocket is defined together with its draft and its
// lateral, top and bottom fillets. The dress-up features must be handed over before Initialize,
// because the layout creates the angle and radius editors from their parameters. Initialize then
// builds the controls, ticks the dress-ups, starts the model callbacks and shows the panel. The
// end controls stand for the first limit and the start controls for the second; both sets are
// reached through the base class. Ticking a box enables or disables its fields, then asks the
// current command to refresh its buttons.
QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismDFPanel, QARPrtPrismPanel, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kGroupFrameStyle = 0x80000;

// A missing parent gives a missing control, so one absent frame silently leaves out everything
// meant for it. With no main frame, for example, end.frame is null and so is end.valueLabel; later
// code therefore tests pointers before use.
template <class Control>
Control* MakeIn(QARDialog* parent, const char* name, QARDlgStyle style = 0) {
  return parent ? new Control(parent, name, style) : nullptr;
}

QARQvoParamFrame* MakeEditor(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter) {
  // An editor is bound to a parameter, so without one there is nothing to show; callers treat the
  // null result like any absent control.
  if (!parent || !parameter) return nullptr;
  return new QARQvoParamFrame(parent, name, parameter, kValueEditorStyle, QARUnicodeString());
}

// The controls that exist, in a column or a row of a frame's grid.
void AttachColumn(QARDlgFrame* frame, int column, int mode, std::initializer_list<QARDialog*> controls) {
  if (!frame) return;
  for (QARDialog* control : controls)
    if (control) frame->SetHorizontalAttachment(column, mode, {control});
}
void AttachRow(QARDlgFrame* frame, int row, int mode, std::initializer_list<QARDialog*> controls) {
  if (!frame) return;
  for (QARDialog* control : controls)
    if (control) frame->SetVerticalAttachment(row, mode, {control});
}
// The usual pair of a frame: a label in column 0, a field stretched over columns 1 and 2.
void AttachLabelAndField(QARDlgFrame* frame, QARDialog* label, QARDialog* field) {
  AttachRow(frame, 0, QARDlgCenter, {label, field});
  AttachColumn(frame, 0, QARDlgTopOrLeft, {label});
  AttachColumn(frame, 1, QARDlgRelative, {field});
  AttachColumn(frame, 2, QARDlgKeepLayout, {field});
}

// Null controls are passed over, so callers may list fields that were not built, such as the
// length editor when there is no first limit.
void SetSensitivities(std::initializer_list<QARDialog*> controls, int sensitivity) {
  for (QARDialog* control : controls)
    if (control) control->SetSensitivity(sensitivity);
}

}  // namespace

QARPrtPrismDFPanel::QARPrtPrismDFPanel(const QARString& name, int pocketFlag)
    : QARPrtPrismPanel(name, pocketFlag, kDefinitionPanelStyle, 0), pocketFlag_(pocketFlag) {
  QARUnicodeString title;
  // Without a resource for the key, the title is left as the base class made it.
  if (GetResourceValueFromKey(pocketFlag ? "PocketDFTitle" : "PadDFTitle", title)) SetTitle(title);
}

QARPrtPrismDFPanel::~QARPrtPrismDFPanel() = default;

QARString QARPrtPrismDFPanel::GetResourceFilename(int index) const {
  // Resource files form a chain: index 0 is this panel's own file, and higher ones are shifted
  // down by one for the base class, so 3 asks it for 2. An index below 0 also gives this panel's
  // file.
  return index <= 0 ? QARString("QARPrtPrismDFPanel") : QARPrtPrismPanel::GetResourceFilename(index - 1);
}

void QARPrtPrismDFPanel::SetDraftFilletFeatures(const QARISpecObject_var& draft,
                                                const QARISpecObject_var& lateralFillet,
                                                const QARISpecObject_var& topFillet,
                                                const QARISpecObject_var& bottomFillet) {
  // A feature that is null or does not answer the interface leaves a null member, and its editor
  // is then not built. A call after Initialize does not add or rebind editors.
  draft_ = QARIDraft_var(draft);
  fillets_[kLateral] = QARIEdgeFillet_var(lateralFillet);
  fillets_[kTop] = QARIEdgeFillet_var(topFillet);
  fillets_[kBottom] = QARIEdgeFillet_var(bottomFillet);
}

// ---------------------------------------------------------------------------------------------
// Initialisation and layout
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDFPanel::Initialize() {
  // The layout comes first because the calls below set states on the controls it creates.
  BuildLayout();
  if (const QARIPrism_var& prism = GetPrism()) {
    const int kind = prism->GetLimitType(2);
    // Only these two kinds refer to an element to show here; for the others the selector and the
    // warning icon stay as built.
    if (kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface) RefreshSecondLimit();
  }
  SetDraftState(QARDlgCheck);
  SetLateralFilletState(QARDlgCheck);
  SetTopFilletState(QARDlgCheck);
  SetBottomFilletState(QARDlgCheck);
  // QARDlgUncheck selects the first neutral button, so the first limit is the default.
  SetNeutralState(QARDlgUncheck);
  // Model events and display wait until the controls and their states are complete.
  ManageModelCB(1);
  SetVisibility(QARDlgShow);
}

void QARPrtPrismDFPanel::BuildLayout() {
  const QARIPrism_var& prism = GetPrism();
  QARDlgFrame* main = GetMainFrame();
  // A null prism gives a null limit; the panel is still built, but without a length editor.
  QARIPrtLimit_var firstLimit(prism ? prism->GetFirstLimit() : QARISpecObject_var());

  // The literal is the fallback text: it is in place before the lookup, whose result is not
  // tested.
  QARUnicodeString valueText(pocketFlag_ ? "Depth: " : "Length: ");
  GetResourceValueFromKey(pocketFlag_ ? "PocketLabDim" : "PadLabDim", valueText);

  // This is a reference into the base class's set, so controls stored here are the ones its getter
  // returns later.
  LimitControls& end = GetEndControls();
  end.frame = MakeIn<QARDlgFrame>(main, "FraEnd");
  end.valueLabel = MakeIn<QARDlgLabel>(end.frame, "LabEndValue");
  if (firstLimit) end.lengthEditor = MakeEditor(end.frame, "FraEnd2", firstLimit->GetLength());
  if (end.valueLabel) end.valueLabel->SetTitle(valueText);

  reverseFrame_ = MakeIn<QARDlgFrame>(main, "FraRev", kGroupFrameStyle);
  reverseButton_ = MakeIn<QARDlgPushButton>(reverseFrame_, "PshRev");

  LimitControls& start = GetStartControls();
  start.frame = MakeIn<QARDlgFrame>(main, "FraStart");
  start.elementLabel = MakeIn<QARDlgLabel>(start.frame, "LabStartLim");
  startIconLabel_ = MakeIn<QARDlgLabel>(start.frame, "LabStartLimIcon");
  if (startIconLabel_) startIconLabel_->SetIconName("I_Warning");
  SetStartLimitIconLabel(startIconLabel_);
  if (start.frame)
    start.selector = new SelectorField(start.frame, "FraStart3", kGroupFrameStyle, 0, 0,
                                       QARGuiContextualMenuData(nullptr, nullptr), 0, 1, 0);
  if (start.selector) start.list = start.selector->GetEditor();

  // Both parts must exist before the attachments and callbacks, which take the control pointers as
  // they are at that moment.
  BuildDraftPart();
  BuildFilletPart();
  AttachLayout();
  AttachCallbacks();
  if (prt_ui_modification != 0) InitLabels();
}

void QARPrtPrismDFPanel::BuildDraftPart() {
  draftFrame_ = MakeIn<QARDlgFrame>(GetMainFrame(), "FraDraft");
  draftCheckFrame_ = MakeIn<QARDlgFrame>(draftFrame_, "FraDraft1", kGroupFrameStyle);
  draftCheck_ = MakeIn<QARDlgCheckButton>(draftCheckFrame_, "ChkDraft");
  // The angle editor shares its frame with the check box, so ModifyDraftCheck has to disable the
  // editor and not this frame: the box must stay usable to turn the draft on again.
  if (draft_) angleEditor_ = MakeEditor(draftCheckFrame_, "FraDraftAngle", draft_->GetAngleParameter(1));
  neutralFrame_ = MakeIn<QARDlgFrame>(draftFrame_, "FraDraft2", kGroupFrameStyle);
  neutralLabel_ = MakeIn<QARDlgLabel>(neutralFrame_, "LabNeutral");
  neutralRadioFrame_ = MakeIn<QARDlgFrame>(neutralFrame_, "FraRadNeutral", kGroupFrameStyle);
  neutralFirst_ = MakeIn<QARDlgRadioButton>(neutralRadioFrame_, "RadNeutral1");
  neutralSecond_ = MakeIn<QARDlgRadioButton>(neutralRadioFrame_, "RadNeutral2");
}

void QARPrtPrismDFPanel::BuildFilletPart() {
  // Row i belongs to fillets_[i] and filletControls_[i], so the rows must keep the order of the
  // Fillet values. For i = 0 the names are ChkFillet1, FraFillet1 and FraRadius1.
  static const char* const kNames[kFillets][3] = {{"ChkFillet1", "FraFillet1", "FraRadius1"},
                                                  {"ChkFillet2", "FraFillet2", "FraRadius2"},
                                                  {"ChkFillet3", "FraFillet3", "FraRadius3"}};
  filletFrame_ = MakeIn<QARDlgFrame>(GetMainFrame(), "FraFillet");
  for (int i = 0; i < kFillets; ++i) {
    FilletControls& controls = filletControls_[i];
    controls.check = MakeIn<QARDlgCheckButton>(filletFrame_, kNames[i][0]);
    controls.frame = MakeIn<QARDlgFrame>(filletFrame_, kNames[i][1], kGroupFrameStyle);
    if (fillets_[i]) controls.editor = MakeEditor(controls.frame, kNames[i][2], fillets_[i]->GetRadiusParameter());
  }
}

void QARPrtPrismDFPanel::AttachLayout() {
  const LimitControls& end = GetEndControls();
  const LimitControls& start = GetStartControls();
  AttachLabelAndField(end.frame, end.valueLabel, end.lengthEditor);
  AttachRow(start.frame, 0, QARDlgCenter, {start.elementLabel, startIconLabel_, start.selector});
  AttachColumn(start.frame, 0, QARDlgTopOrLeft, {start.elementLabel});
  AttachColumn(start.frame, 1, QARDlgRelative, {start.selector});
  AttachColumn(start.frame, 2, QARDlgKeepLayout, {start.selector});
  AttachLabelAndField(draftCheckFrame_, draftCheck_, angleEditor_);
  AttachRow(neutralRadioFrame_, 0, QARDlgCenter, {neutralFirst_, neutralSecond_});
  AttachColumn(neutralRadioFrame_, 0, QARDlgKeepLayout, {neutralFirst_});
  AttachColumn(neutralRadioFrame_, 1, QARDlgTopOrLeft, {neutralSecond_});
  AttachLabelAndField(neutralFrame_, neutralLabel_, neutralRadioFrame_);
  AttachColumn(draftFrame_, 0, QARDlgTopOrLeft, {draftCheckFrame_, neutralFrame_});
  AttachColumn(draftFrame_, 1, QARDlgRightOrBottom, {draftCheckFrame_, neutralFrame_});
  for (int i = 0; i < kFillets; ++i) {
    // Fillet i takes row i of the shared grid, with its box in column 0 and its frame over columns
    // 2 and 3.
    AttachRow(filletFrame_, i, QARDlgCenter, {filletControls_[i].check, filletControls_[i].frame});
    AttachColumn(filletFrame_, 0, QARDlgTopOrLeft, {filletControls_[i].check});
    AttachColumn(filletFrame_, 2, QARDlgRelative, {filletControls_[i].frame});
    AttachColumn(filletFrame_, 3, QARDlgKeepLayout, {filletControls_[i].frame});
  }
  QARDlgFrame* main = GetMainFrame();
  // The row advances only for a frame that is placed, so an absent one leaves no gap. With all
  // five present, the rows are end 0, start 1, draft 2, fillets 3 and reverse 4, whatever the
  // order of creation.
  int row = 0;
  for (QARDialog* frame :
       {static_cast<QARDialog*>(end.frame), static_cast<QARDialog*>(start.frame), static_cast<QARDialog*>(draftFrame_),
        static_cast<QARDialog*>(filletFrame_), static_cast<QARDialog*>(reverseFrame_)}) {
    if (!frame || !main) continue;
    main->SetHorizontalAttachment(0, QARDlgTopOrLeft, {frame});
    main->SetHorizontalAttachment(1, QARDlgRightOrBottom, {frame});
    main->SetVerticalAttachment(row++, QARDlgTopOrLeft, {frame});
  }
}

void QARPrtPrismDFPanel::AttachCallbacks() {
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  AddControlCallbacks(
      *this,
      {{reverseButton_, QARDlgPushButton::GetPushBActivateNotification(), &QARPrtPrismDFPanel::PushReverseDir},
       {GetStartControls().list, QARDlgSelectorList::GetListSelectNotification(), &QARPrtPrismDFPanel::ModifyStartSel},
       {draftCheck_, check, &QARPrtPrismDFPanel::ModifyDraftCheck},
       {filletControls_[kLateral].check, check, &QARPrtPrismDFPanel::ModifyLateralFilletCheck},
       {filletControls_[kTop].check, check, &QARPrtPrismDFPanel::ModifyTopFilletCheck},
       {filletControls_[kBottom].check, check, &QARPrtPrismDFPanel::ModifyBottomFilletCheck},
       {neutralFirst_, radio, &QARPrtPrismDFPanel::RefreshCommandButtons},
       {neutralSecond_, radio, &QARPrtPrismDFPanel::RefreshCommandButtons}});
}

// ---------------------------------------------------------------------------------------------
// The limits
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDFPanel::AdaptToEndType() {
  const LimitControls& end = GetEndControls();
  SetSensitivities({end.lengthEditor, end.valueLabel},
                   GetEndTypeSelect() == PrtLimitDimension ? QARDlgEnable : QARDlgDisable);
}

void QARPrtPrismDFPanel::AdaptToStartType() {
  const LimitControls& start = GetStartControls();
  // The selector is emptied for every kind, even one that uses an element; RefreshSecondLimit is
  // what fills it again from the prism.
  if (start.selector) start.selector->SetFeature(nullptr, 1, QARUnicodeString());
  const int kind = GetStartTypeSelect();
  const bool element = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface;
  SetSensitivities({start.selector, start.elementLabel}, element ? QARDlgEnable : QARDlgDisable);
}

void QARPrtPrismDFPanel::RefreshSecondLimit() {
  const QARIPrism_var& prism = GetPrism();
  const QARISpecObject_var element = prism ? prism->GetLimitingElement(2) : QARISpecObject_var();
  // A missing prism or element empties the selector and shows the warning icon; a found element
  // hides the icon.
  if (SelectorField* selector = GetStartControls().selector) selector->SetFeature(element.get(), 1, QARUnicodeString());
  if (startIconLabel_) startIconLabel_->SetVisibility(element ? QARDlgHide : QARDlgShow);
}

// ---------------------------------------------------------------------------------------------
// States of the dress-ups
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDFPanel::SetCheckState(QARDlgCheckButton* check, unsigned long state) {
  if (check) check->SetState(static_cast<int>(state), 0);
}

unsigned long QARPrtPrismDFPanel::GetCheckState(const QARDlgCheckButton* check) {
  // A box that was not built reads as 0, and setting it does nothing.
  return check ? static_cast<unsigned long>(check->GetState()) : 0;
}

void QARPrtPrismDFPanel::SetDraftState(unsigned long state) { SetCheckState(draftCheck_, state); }
unsigned long QARPrtPrismDFPanel::GetDraftState() { return GetCheckState(draftCheck_); }
void QARPrtPrismDFPanel::SetLateralFilletState(unsigned long state) {
  SetCheckState(filletControls_[kLateral].check, state);
}
unsigned long QARPrtPrismDFPanel::GetLateralFilletState() { return GetCheckState(filletControls_[kLateral].check); }
void QARPrtPrismDFPanel::SetTopFilletState(unsigned long state) { SetCheckState(filletControls_[kTop].check, state); }
unsigned long QARPrtPrismDFPanel::GetTopFilletState() { return GetCheckState(filletControls_[kTop].check); }
void QARPrtPrismDFPanel::SetBottomFilletState(unsigned long state) {
  SetCheckState(filletControls_[kBottom].check, state);
}
unsigned long QARPrtPrismDFPanel::GetBottomFilletState() { return GetCheckState(filletControls_[kBottom].check); }

void QARPrtPrismDFPanel::SetNeutralState(unsigned long state) {
  // QARDlgUncheck means the first button, any other state the second. Only the chosen button is
  // set; the other is not touched here.
  QARDlgRadioButton* radio = state == QARDlgUncheck ? neutralFirst_ : neutralSecond_;
  if (radio) radio->SetState(QARDlgCheck, 0);
}

// Without the first radio button the command reads the second limit.
unsigned long QARPrtPrismDFPanel::GetNeutralState() {
  if (!neutralFirst_) return QARDlgCheck;
  // This mirrors SetNeutralState: the first button ticked gives QARDlgUncheck, otherwise the
  // result is QARDlgCheck. The second button is not read.
  return neutralFirst_->GetState() == QARDlgCheck ? QARDlgUncheck : QARDlgCheck;
}

// ---------------------------------------------------------------------------------------------
// Control callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDFPanel::ModifyDraftCheck(QARCommand*, QARNotification*, void*) {
  // All three controls are required. Without a draft feature there is no angle editor, so a click
  // then changes no sensitivity and the command is not told.
  if (!draftCheck_ || !angleEditor_ || !neutralFrame_) return;
  SetSensitivities({angleEditor_, neutralFrame_},
                   draftCheck_->GetState() == QARDlgCheck ? QARDlgEnable : QARDlgDisable);
  RefreshCommandButtons();
}

void QARPrtPrismDFPanel::ModifyFilletCheck(Fillet fillet) {
  const FilletControls& controls = filletControls_[fillet];
  if (!controls.check || !controls.frame) return;
  // The check box lies outside this frame, directly in filletFrame_, so it stays usable while the
  // frame is disabled and the fillet can be ticked again.
  controls.frame->SetSensitivity(controls.check->GetState() == QARDlgCheck ? QARDlgEnable : QARDlgDisable);
  RefreshCommandButtons();
}

void QARPrtPrismDFPanel::ModifyLateralFilletCheck(QARCommand*, QARNotification*, void*) { ModifyFilletCheck(kLateral); }
void QARPrtPrismDFPanel::ModifyTopFilletCheck(QARCommand*, QARNotification*, void*) { ModifyFilletCheck(kTop); }
void QARPrtPrismDFPanel::ModifyBottomFilletCheck(QARCommand*, QARNotification*, void*) { ModifyFilletCheck(kBottom); }

void QARPrtPrismDFPanel::RefreshCommandButtons(QARCommand*, QARNotification*, void*) {
  // The command is looked up at each call instead of being stored; when no current
  // QARPrtModifyPrismDFCom is found, nothing happens.
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyPrismDFCom>()) command->UpdatePanelButtons();
}

// The classic chamfer panel: its controls by context and switch, the mode lines the chamfer's
// level offers, the value rows the mode chooses, and the options shown from the chamfer.
#include "chamfer/QARPrtCreateChamferPanel.h"

#include <algorithm>
#include <vector>

#include "chamfer/ChamferInputs.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "fillet/services/BlendCornerServices.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/algoconfig.h"
#include "qar/features/fillet.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateChamferPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kLabelStyle = 0x100000;
constexpr QARDlgStyle kComboStyle = 0x200000;
constexpr QARDlgStyle kSupportStyle = 0x80000;
constexpr QARDlgStyle kMultiStyle = 0xc0000;
constexpr QARDlgStyle kCornerFrameStyle = 0x40000;
constexpr int kCornerListType = 3;
constexpr int kSetbackEditorOption = 10000;

// One combo line. The key is looked up in the panel's resources through Text(), and the text is
// shown when the key has no entry there.
struct Line {
  const char* key;
  const char* text;
};
// The mode combo's texts by mode.
constexpr Line kModeLines[] = {
    {"PanelChamferL1L2", "Length1/Length2"},       {"PanelChamferL1Angle", "Length1/Angle"},
    {"PanelChamferCAngle", "ChordalLength/Angle"}, {"PanelChamferHAngle", "Height/Angle"},
    {"PanelChamferHCAngle", "Hold curve/Angle"},   {"PanelChamferHCLength", "Hold curve/Length"},
};
// The order is part of the contract: FillExtremitiesCombo adds these lines as they stand,
// SetExtremities selects by the chamfer's value and GetCurrentExtremities returns the line number.
// Value 2 is therefore Maximum, and moving a line changes what is stored.
constexpr Line kExtremities[] = {
    {"PanelChamferExtremitiesSmooth", "Smooth"},
    {"PanelChamferExtremitiesStraight", "Straight"},
    {"PanelChamferExtremitiesMaximum", "Maximum"},
    {"PanelChamferExtremitiesMinimum", "Minimum"},
};

// Accepts a null control, because several controls exist only under a switch or when the chamfer
// has the matching parameter. Callers can pass their members without testing them first.
void Show(QARDialog* control, bool on) {
  if (control) control->SetVisibility(on ? QARDlgShow : QARDlgHide);
}
void Sensitive(QARDialog* control, int sensitivity) {
  if (control) control->SetSensitivity(sensitivity);
}
// The notify argument goes straight to SetState. Code that mirrors the chamfer passes 0, while
// SetReferenceFace, SetCornerCapStatus and SetTrimSupportMode pass 1.
void Check(QARDlgCheckButton* check, bool on, int notify) {
  if (check) check->SetState(on ? QARDlgCheck : QARDlgUncheck, notify);
}
// A check that does not exist counts as on.
bool OnOrAbsent(const QARDlgCheckButton* check) { return !check || check->GetState() == QARDlgCheck; }

// Returns null when the chamfer has no such parameter, so every value editor member may stay null
// after Build and must be tested or passed to helpers that accept null.
QARQvoParamFrame* EditorOf(QARDlgFrame* parent, const char* name, const QARIQvoParm_var& parameter) {
  if (!parameter) return nullptr;
  return new QARQvoParamFrame(parent, name, parameter, kValueEditorStyle, "");
}

// Reads the chamfer's level for the chamfer operation from its algorithm configuration. Without a
// configuration the level is 0, and FillModeCombo offers the modes of level 0.
int ModificationLevel(const QARIChamfer_var& chamfer) {
  auto configuration =
      QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(chamfer).get()));
  return configuration ? configuration->GetModificationLevel(QARModifChamfer) : 0;
}

}  // namespace

// Sets only the context and the title. The controls wait for Build, since the value editors are
// bound to parameters of a chamfer that is not known yet.
QARPrtCreateChamferPanel::QARPrtCreateChamferPanel(const QARString& name, const QARString& context, int contextType)
    : QARPrtDialog(name, kDefinitionPanelStyle, prt_create_by_vertex ? 1 : 0, context == "Functional" ? 1 : 0) {
  SetContext(contextType);
  SetTitle(Text("PanelChamferTitle", "Chamfer Definition"));
}

QARPrtCreateChamferPanel::~QARPrtCreateChamferPanel() = default;

// Index 0 or below names this panel's own resources; higher ones are passed to the base class
// shifted by one, so index 2 here is index 1 there. The shift keeps the base class's files
// reachable behind this one.
QARString QARPrtCreateChamferPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtCreateChamferPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// A missing resource key never leaves a blank title: the text given by the caller is used instead.
QARUnicodeString QARPrtCreateChamferPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

// Must be called before Build, which does nothing without a chamfer. A later call changes what the
// getters and list updates read, but the value editors stay on the parameters they were built
// with.
void QARPrtCreateChamferPanel::SetChamfer(const QARIChamfer_var& chamfer) { chamfer_ = chamfer; }

void QARPrtCreateChamferPanel::Build() {
  // main_ doubles as the "already built" mark, so a second call does not create the controls
  // twice. If no main frame is returned, main_ stays null and a later call tries again.
  if (!chamfer_ || main_) return;
  main_ = GetMainFrame();
  if (!main_) return;
  // The order of these steps matters. The three building steps create the controls that the combo
  // filling, LayOut and Subscribe use. ShowChamferState looks the mode up in the lines
  // FillModeCombo stored, and may swap controls in rows that LayOut must have attached before.
  BuildValueEditors();
  BuildOptions();
  BuildFields();
  FillModeCombo();
  FillExtremitiesCombo();
  LayOut();
  Subscribe();
  BuildCorners();
  ShowCorners();
  ShowChamferState();
  SetDefaultButton(QARDlgWndBtnOK);
  SetVisibility(QARDlgShow);
}

// Creates the editors and labels for the whole set of modes at once; changing the mode later only
// shows, hides and moves them. The labels exist even where the editor is null.
void QARPrtCreateChamferPanel::BuildValueEditors() {
  length1_ = EditorOf(main_, "Length1", chamfer_->GetLength1Parameter());
  length1Label_ = new QARDlgLabel(main_, "Length1Label", kLabelStyle);
  length2_ = EditorOf(main_, "Length2", chamfer_->GetLength2Parameter());
  length2Label_ = new QARDlgLabel(main_, "Length2Label", kLabelStyle);
  angle_ = EditorOf(main_, "Angle", chamfer_->GetAngleParameter());
  angleLabel_ = new QARDlgLabel(main_, "Length3Label", kLabelStyle);
  chordal_ = EditorOf(main_, "Chordallength", chamfer_->GetChordalLengthParameter());
  chordalLabel_ = new QARDlgLabel(main_, "ChordalLengthLabel", kLabelStyle);
  height_ = EditorOf(main_, "Height", chamfer_->GetHeightParameter());
  heightLabel_ = new QARDlgLabel(main_, "HeightLabel", kLabelStyle);
  // The first row starts with the first length, the second with the angle.
  for (QARDialog* hidden : {static_cast<QARDialog*>(length2Label_), static_cast<QARDialog*>(length2_),
                            static_cast<QARDialog*>(chordalLabel_), static_cast<QARDialog*>(chordal_),
                            static_cast<QARDialog*>(heightLabel_), static_cast<QARDialog*>(height_)})
    Show(hidden, false);
  // This is the arrangement of mode 1, Length1/Angle, which is why ShowChamferState does not call
  // UpdateModeDisplay for that mode.
  for (QARDialog* shown : {static_cast<QARDialog*>(length1Label_), static_cast<QARDialog*>(length1_),
                           static_cast<QARDialog*>(angleLabel_), static_cast<QARDialog*>(angle_)})
    Show(shown, true);
  // These four members hold whatever currently occupies the two value rows. LayOut attaches them
  // and PlaceInRow replaces them, so they must match the controls really attached.
  firstLabel_ = length1Label_;
  firstEditor_ = length1_;
  secondLabel_ = angleLabel_;
  secondEditor_ = angle_;
}

void QARPrtCreateChamferPanel::BuildOptions() {
  symmetric_ = new QARDlgCheckButton(main_, "SymmetricExtent");
  // Hidden at first because only mode 0, with its two lengths, shows it; UpdateModeDisplay turns
  // it on.
  Show(symmetric_, false);
  modeLabel_ = new QARDlgLabel(main_, "ModeLabel", kLabelStyle);
  modeCombo_ = new QARDlgCombo(main_, "ModeCombo", kComboStyle);
  flip_ = new QARDlgCheckButton(main_, "Flip");
  // Without this switch cornerCap_ stays null, its row holds the flip check alone and
  // GetCornerCapStatus reports 1.
  if (prt_chamfer_corner_cap) {
    cornerCap_ = new QARDlgCheckButton(main_, "CornerCap");
    Check(cornerCap_, chamfer_->GetCornerCap() == 1, 0);
  }
  // Past this point the controls are optional. When they are left out, their pointers stay null,
  // SetSupport does nothing, GetCurrentExtremities gives 0 and GetCurrentTrimSupportMode gives 0.
  if (!HasSupportControls()) return;
  support_ = new QARZVNUISelector(main_, "SuppSurfSelector", kSupportStyle);
  support_->SetContextualItem("", "");
  supportLabel_ = new QARDlgLabel(main_, "LabSuppSurface", kLabelStyle);
  extremitiesLabel_ = new QARDlgLabel(main_, "ExtremitiesLabel", kLabelStyle);
  extremities_ = new QARDlgCombo(main_, "ExtremitiesCombo", kComboStyle);
  trim_ = new QARDlgCheckButton(main_, "TrimSupportMode");
}

void QARPrtCreateChamferPanel::BuildFields() {
  objects_ = new QARZVNUISelectorMulti(main_, "ObjectFrame", kMultiStyle);
  objects_->SetContextualItem("QARZVNRemoveMenu", "");
  objects_->SetTitle(Text("FrmRoot.FrmMain.ObjectFrame.Title", "Object(s) to Chamfer"));
  RegisterLabelSelector(objects_);
  objectLabel_ = new QARDlgLabel(main_, "ObjectLabel", kLabelStyle);
  propagation_ = new QARDlgCombo(main_, "PropagationCombo", kComboStyle);
  // Fills the combo with its two free choices. It needs propagation_ to exist and must run before
  // ShowChamferState, which checks the chamfer's value against the line count.
  SetPropagationCombo(0);
  propagationLabel_ = new QARDlgLabel(main_, "PropagationLabel", kLabelStyle);

  const QARUnicodeString holdTitle = Text("FrmRoot.FrmMain.HoldCurveFrame.Title", "Hold Curve");
  holdCurves_ = new QARZVNUISelectorMulti(main_, "HoldCurveSelector", kMultiStyle);
  holdCurves_->SetContextualItem("QARZVNRemoveMenu", "");
  holdCurves_->SetTitle(holdTitle);
  RegisterLabelSelector(holdCurves_);
  holdCurveLabel_ = new QARDlgLabel(main_, "Hold Curve", kLabelStyle);
  holdCurveLabel_->SetTitle(holdTitle);
  // What follows concerns only the labels shown in the 3D view, which this switch turns on; the
  // fields are complete without them.
  if (!prt_ui_modification) return;
  objects_->Set3DLabelText(
      QARMsgCatalog::BuildMessage("QARPrtCreateChamferPanel", "FrmRoot.FrmMain.ObjectFrame.Title", nullptr, 0, ""));
  holdCurves_->Set3DLabelText(
      QARMsgCatalog::BuildMessage("QARPrtCreateChamferPanel", "FrmRoot.FrmMain.HoldCurveFrame.Title", nullptr, 0, ""));
}

void QARPrtCreateChamferPanel::FillModeCombo() {
  modeLines_ = QARChamferModesAtLevel(ModificationLevel(chamfer_));
  for (int mode : modeLines_) modeCombo_->SetLine(Text(kModeLines[mode].key, kModeLines[mode].text));
}

void QARPrtCreateChamferPanel::FillExtremitiesCombo() {
  // The combo exists only with the support controls.
  if (!extremities_) return;
  for (const Line& line : kExtremities) extremities_->SetLine(Text(line.key, line.text));
}

void QARPrtCreateChamferPanel::LayOut() {
  // Labels and checks on the first vertical tabulation, fields on the next two; one row each, a
  // row whose first control is absent left out.
  int row = 0;
  // The row number advances only when something is placed, so absent controls leave no gap.
  // Without the support controls the first two calls place nothing and the mode combo takes row 0
  // instead of row 2.
  auto place = [&](QARDialog* label, QARDialog* field) {
    if (!label && !field) return;
    main_->SetHorizontalAttachment(row++, QARDlgTopOrLeft, {label, field});
    if (label) main_->SetVerticalAttachment(0, QARDlgTopOrLeft, {label});
    if (field) main_->SetVerticalAttachment(1, QARDlgTopOrLeft, {field});
    // The field is attached on its left to tabulation 1 and on its right to tabulation 2, so it
    // spans the width between them.
    if (field) main_->SetVerticalAttachment(2, QARDlgRightOrBottom, {field});
  };
  place(supportLabel_, support_);
  place(extremitiesLabel_, extremities_);
  place(modeLabel_, modeCombo_);
  // Only the current occupants of the two value rows are attached. The other editors stay hidden
  // and unattached until PlaceInRow inserts them beside the control they replace.
  place(firstLabel_, firstEditor_);
  place(secondLabel_, secondEditor_);
  place(holdCurveLabel_, holdCurves_);
  place(objectLabel_, objects_);
  place(propagationLabel_, propagation_);
  // The checks reuse the label and field columns: flip goes in the first and the corner cap, when
  // it exists, in the second.
  place(flip_, cornerCap_);
  place(trim_, nullptr);
  place(symmetric_, nullptr);
}

// Runs after the controls are built, since it subscribes to them directly. The ones that depend on
// a switch or on the support controls are tested first.
void QARPrtCreateChamferPanel::Subscribe() {
  AddAnalyseNotificationCB(modeCombo_, QARDlgCombo::GetComboSelectNotification(),
                           &QARPrtCreateChamferPanel::OnModifyModeCombo, nullptr);
  if (extremities_)
    AddAnalyseNotificationCB(extremities_, QARDlgCombo::GetComboSelectNotification(),
                             &QARPrtCreateChamferPanel::OnModifyExtremities, nullptr);
  AddAnalyseNotificationCB(propagation_, QARDlgCombo::GetComboSelectNotification(),
                           &QARPrtCreateChamferPanel::OnModifyPropagationCombo, nullptr);
  // A click in a field, or a line selected in its list.
  AddAnalyseNotificationCB(objects_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateChamferPanel::OnObjectToChamferSelect, nullptr);
  // The list inside the field sends its own notification, so it needs a second subscription to the
  // same handler; otherwise choosing a line would not make the field the active one.
  AddAnalyseNotificationCB(objects_->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(),
                           &QARPrtCreateChamferPanel::OnObjectToChamferSelect, nullptr);
  AddAnalyseNotificationCB(holdCurves_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateChamferPanel::OnHoldCurveSelect, nullptr);
  AddAnalyseNotificationCB(holdCurves_->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(),
                           &QARPrtCreateChamferPanel::OnHoldCurveSelect, nullptr);
  using P = QARPrtCreateChamferPanel;
  // Both fields share the same two handlers. The field itself is passed as data, and that is how
  // OnListRemove and OnListReplace tell objects from hold curves.
  for (QARZVNUISelectorMulti* list : {objects_, holdCurves_}) {
    AddAnalyseNotificationCB(list, QARZVNUIRemoveNotification::ClassName(), &P::OnListRemove, list);
    AddAnalyseNotificationCB(list, QARZVNUIReplaceNotification::ClassName(), &P::OnListReplace, list);
  }
  AddAnalyseNotificationCB(objects_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::OnObjectsClosed, nullptr);
  const char* modified = QARDlgCheckButton::GetChkBModifyNotification();
  AddAnalyseNotificationCB(flip_, modified, &QARPrtCreateChamferPanel::OnModifyReverseCheck, nullptr);
  if (cornerCap_)
    AddAnalyseNotificationCB(cornerCap_, modified, &QARPrtCreateChamferPanel::OnModifyCornerCapCheck, nullptr);
  if (trim_) AddAnalyseNotificationCB(trim_, modified, &QARPrtCreateChamferPanel::OnModifyTrimSupportCheck, nullptr);
  AddAnalyseNotificationCB(symmetric_, modified, &QARPrtCreateChamferPanel::OnModifySymmetricExtentCheck, nullptr);
}

// Copies the chamfer's state into the controls without asking the checks to notify, as the values
// come from the chamfer and not from the user.
void QARPrtCreateChamferPanel::ShowChamferState() {
  const int mode = chamfer_->GetMode();
  // The rows were built for mode 1, so only another mode has to rearrange them.
  if (mode != 1) UpdateModeDisplay(mode);
  // Translates the mode into its combo line. A mode that the chamfer's level does not offer is not
  // found, and the combo's selection is then left untouched.
  if (auto line = std::find(modeLines_.begin(), modeLines_.end(), mode); line != modeLines_.end())
    modeCombo_->SetSelect(static_cast<int>(line - modeLines_.begin()), 0);
  SetExtremities(chamfer_->GetExtremities());
  // The value is used as a line number, so it is checked against the lines present: with Tangency
  // and Minimal alone, 0 and 1 are accepted and 2 selects nothing.
  if (const int propagation = chamfer_->GetPropagation();
      propagation >= 0 && propagation < propagation_->GetLineCount())
    propagation_->SetSelect(propagation, 0);
  Check(flip_, chamfer_->GetOrientation() == 1, 0);
  // The sense is inverted: a stored 0 shows as checked. GetCurrentTrimSupportMode and
  // SetTrimSupportMode keep the same convention.
  Check(trim_, chamfer_->GetTrimSupport() == 0, 0);
}

// The argument is a constraint, not a line number. 0 leaves the user free between Tangency and
// Minimal, 1 locks the combo on Tangency, and 2 adds Intersection and locks the combo on it.
void QARPrtCreateChamferPanel::SetPropagationCombo(int propagation) {
  if (!propagation_) return;
  // Undoes the lock and the extra line of an earlier call, so the method can be called repeatedly
  // without doubling lines or staying disabled.
  propagation_->SetSensitivity(QARDlgEnable);
  propagation_->ClearLine();
  propagation_->SetLine(Text("PanelChamferTangency", "Tangency"));
  propagation_->SetLine(Text("PanelChamferMinimal", "Minimal"));
  if (propagation == 2) propagation_->SetLine(Text("PanelChamferIntersection", "Intersection"));
  if (propagation != 1 && propagation != 2) return;
  propagation_->SetSensitivity(QARDlgDisable);
  propagation_->SetSelect(propagation == 1 ? 0 : 2, 0);
}

// Starts from a neutral state with every value control hidden, then shows the two pairs the mode
// needs. The result therefore does not depend on the mode shown before.
void QARPrtCreateChamferPanel::UpdateModeDisplay(int mode) {
  if (!main_) return;
  for (QARDialog* control :
       {static_cast<QARDialog*>(length1Label_), static_cast<QARDialog*>(length1_),
        static_cast<QARDialog*>(length2Label_), static_cast<QARDialog*>(length2_), static_cast<QARDialog*>(angleLabel_),
        static_cast<QARDialog*>(angle_), static_cast<QARDialog*>(chordalLabel_), static_cast<QARDialog*>(chordal_),
        static_cast<QARDialog*>(heightLabel_), static_cast<QARDialog*>(height_), static_cast<QARDialog*>(symmetric_)})
    Show(control, false);
  Sensitive(holdCurves_, QARDlgDisable);
  // Modes 4 and 5 disable one of these editors. Enabling both first keeps the angle from staying
  // greyed when the user goes from mode 5 back to mode 1.
  Sensitive(angle_, QARDlgEnable);
  Sensitive(length1_, QARDlgEnable);
  // An unknown mode stops here, with no value shown and the hold curves disabled.
  if (mode < 0 || mode > 5) return;

  // Length1 and the angle are the defaults and serve modes 1, 4 and 5 unchanged. Mode 0 replaces
  // the second pair; modes 2 and 3 replace the first.
  QARDialog* label1 = length1Label_;
  QARDialog* editor1 = length1_;
  QARDialog* label2 = angleLabel_;
  QARDialog* editor2 = angle_;
  if (mode == 0) {
    label2 = length2Label_;
    editor2 = length2_;
    Show(symmetric_, true);
    Check(symmetric_, chamfer_ && chamfer_->GetSymmetricExtent() != 0, 0);
  } else if (mode == 2) {
    label1 = chordalLabel_;
    editor1 = chordal_;
  } else if (mode == 3) {
    label1 = heightLabel_;
    editor1 = height_;
  } else if (mode >= 4) {
    Sensitive(holdCurves_, QARDlgEnable);
    // The hold curve takes the place of one of the two values. Mode 4, Hold curve/Angle, greys the
    // length and mode 5, Hold curve/Length, greys the angle; both editors stay visible.
    Sensitive(mode == 4 ? static_cast<QARDialog*>(length1_) : angle_, QARDlgDisable);
  }
  for (QARDialog* shown : {label1, editor1, label2, editor2}) Show(shown, true);
  PlaceInRow(firstLabel_, firstEditor_, label1, editor1);
  PlaceInRow(secondLabel_, secondEditor_, label2, editor2);
}

// The first two arguments are references to the row members, so the panel remembers the new
// occupants for the next change of mode.
void QARPrtCreateChamferPanel::PlaceInRow(QARDialog*& currentLabel, QARDialog*& currentEditor, QARDialog* label,
                                          QARDialog* editor) {
  auto swap = [this](QARDialog*& current, QARDialog* wanted) {
    // Without this test a control already in place would be inserted beside itself and then
    // removed from its own row.
    if (current == wanted) return;
    if (current && wanted) {
      // The new control is inserted relative to the current one, so the current one may leave the
      // tabulations only afterwards. When either is null the layout is not touched and only the
      // remembered pointer changes.
      main_->InsertAlongHorizontalTab(wanted, current);
      main_->InsertAlongVerticalTab(wanted, current);
      main_->RemoveAlongHorizontalTab(current);
      main_->RemoveAlongVerticalTab(current);
    }
    current = wanted;
  };
  swap(currentLabel, label);
  swap(currentEditor, editor);
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanel::OnModifyModeCombo(QARCommand*, QARNotification*, void*) {
  // The notification carries no value; the chosen mode is available through GetCurrentMode. The
  // same pattern holds for the other option handlers, each with its own getter.
  _Send(new QARPrtModeStandardNotification());
  // The mode comes from the combo, through modeLines_, and not from the chamfer.
  UpdateModeDisplay(GetCurrentMode());
}

void QARPrtCreateChamferPanel::OnModifyExtremities(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtMinRelimitationNotification());
}

void QARPrtCreateChamferPanel::OnObjectToChamferSelect(QARCommand*, QARNotification*, void*) {
  // A click in the field is ignored unless the field is enabled; ManagePanelSensitivity can
  // disable it.
  if (!objects_ || objects_->GetSensitivity() != QARDlgEnable) return;
  _Send(new QARPrtObjectNotification());
  // Objects, hold curves and corners act as one choice of active field, so making one active
  // clears the selection in the other two. The corner list exists only when BuildCorners made it.
  if (corners_) corners_->GetEditor()->ClearSelect();
  if (holdCurves_) holdCurves_->ClearSelect();
  SetObjectSelection();
}

void QARPrtCreateChamferPanel::OnHoldCurveSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtFilletHoldCurveNotification());
  // Same exclusion as for the objects: the other two fields give up their selection.
  ClearObjectSelection();
  if (corners_) corners_->GetEditor()->ClearSelect();
}

void QARPrtCreateChamferPanel::OnModifyPropagationCombo(QARCommand*, QARNotification*, void*) {
  if (!propagation_) return;
  // A line that has no notification of its own gives null, and nothing is sent.
  if (QARNotification* notification = PropagationNotificationOf(propagation_->GetSelect())) _Send(notification);
}

void QARPrtCreateChamferPanel::OnModifyReverseCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtReference1Notification());
}
void QARPrtCreateChamferPanel::OnModifyCornerCapCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtCornerCapNotification());
}
void QARPrtCreateChamferPanel::OnModifyTrimSupportCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtTrimRibbonNotification());
}
void QARPrtCreateChamferPanel::OnModifySymmetricExtentCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSymNotification());
}

// ---------------------------------------------------------------------------------------------
// What the command reads back
// ---------------------------------------------------------------------------------------------
int QARPrtCreateChamferPanel::GetCurrentPropagation() {
  const int line = propagation_ ? propagation_->GetSelect() : -1;
  // No selection, or a line outside the three possible ones, reads as 0, Tangency.
  return line >= 0 && line <= 2 ? line : 0;
}

int QARPrtCreateChamferPanel::GetCurrentMode() {
  const int line = modeCombo_ ? modeCombo_->GetSelect() : -1;
  return line >= 0 && line < static_cast<int>(modeLines_.size()) ? modeLines_[line] : 1;
}

bool QARPrtCreateChamferPanel::GetCurrentReferenceFace() { return OnOrAbsent(flip_); }
void QARPrtCreateChamferPanel::GetCornerCapStatus(unsigned char& status) { status = OnOrAbsent(cornerCap_) ? 1 : 0; }
// Checked gives 0 and unchecked gives 1, the inverted sense used by ShowChamferState. A missing
// check reads as 0.
void QARPrtCreateChamferPanel::GetCurrentTrimSupportMode(int& mode) { mode = OnOrAbsent(trim_) ? 0 : 1; }
void QARPrtCreateChamferPanel::GetSymmetricalExtentStatus(unsigned char& status) {
  status = OnOrAbsent(symmetric_) ? 1 : 0;
}

void QARPrtCreateChamferPanel::GetCurrentExtremities(int& extremities) {
  extremities = extremities_ ? extremities_->GetSelect() : 0;
}

// Without a chamfer every value reads 0.0: a getter the command calls raises nothing.
double QARPrtCreateChamferPanel::GetLength1Value() { return chamfer_ ? chamfer_->GetFirstValue() : 0.0; }
double QARPrtCreateChamferPanel::GetLength2Value() { return chamfer_ ? chamfer_->GetSecondValue() : 0.0; }
// This is the same number GetLength2Value returns: the chamfer has one second value. The caller
// must know from the mode whether to take it as a length or an angle.
double QARPrtCreateChamferPanel::GetAngleValue() { return chamfer_ ? chamfer_->GetSecondValue() : 0.0; }

// ---------------------------------------------------------------------------------------------
// What the command sets
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanel::SetSupport(const QARISpecObject_var& support) {
  if (support_ && HasSupportControls()) support_->SetShownElement(support.get());
}

void QARPrtCreateChamferPanel::SetCornerCapSensitivity(int sensitivity) { Sensitive(cornerCap_, sensitivity); }
void QARPrtCreateChamferPanel::SetTrimSupportSensitivity(int sensitivity) { Sensitive(trim_, sensitivity); }
void QARPrtCreateChamferPanel::SetExtremitiesSensitivity(int sensitivity) { Sensitive(extremities_, sensitivity); }
// Unlike the three setters further down, this one passes 0 for notify. Any non-zero status checks
// the box.
void QARPrtCreateChamferPanel::SetSymmetricalExtentStatus(unsigned char status) { Check(symmetric_, status != 0, 0); }

// The argument is a request to disable: 1 greys the check and any other value enables it.
void QARPrtCreateChamferPanel::SetReverseSensitivity(unsigned char insensitive) {
  Sensitive(flip_, insensitive == 1 ? QARDlgDisable : QARDlgEnable);
}

void QARPrtCreateChamferPanel::SetReferenceFace(int on) { Check(flip_, on != 0, 1); }
// Only the value 1 checks the box; any other status unchecks it.
void QARPrtCreateChamferPanel::SetCornerCapStatus(unsigned char status) { Check(cornerCap_, status == 1, 1); }
void QARPrtCreateChamferPanel::SetTrimSupportMode(int mode) { Check(trim_, mode == 0, 1); }

void QARPrtCreateChamferPanel::SetExtremities(int extremities) {
  // The limits match the four lines of kExtremities. Any other value is ignored and leaves the
  // selection as it was.
  if (extremities_ && extremities >= 0 && extremities <= 3) extremities_->SetSelect(extremities, 0);
}

void QARPrtCreateChamferPanel::SetObjectSelection() {
  if (objects_) objects_->SetSelect();
}
void QARPrtCreateChamferPanel::ClearObjectSelection() {
  if (objects_) objects_->ClearSelect();
}

// Rebuilds the list from the chamfer instead of patching it, so call it after the chamfer's
// elements have changed. Without a chamfer the list keeps its content, but the field is still made
// the active one.
void QARPrtCreateChamferPanel::UpdateObjectsToChamfer() {
  if (!objects_) return;
  if (chamfer_) {
    const QARListValQARISpecObject_var elements = chamfer_->GetElementsToChamfer();
    objects_->RemoveAllFeatures();
    // These lists count from 1, so the last element is at Size() and not at Size() - 1.
    for (int i = 1; i <= elements.Size(); ++i) objects_->AddFeature(elements[i], "");
    // The 3D label goes to the last element of the list; an empty list has none to give.
    if (prt_ui_modification && elements.Size() > 0) Manage3DLabel(elements[elements.Size()], objects_);
  }
  SetObjectSelection();
}

// Shows the curves given by the caller, not ones read from the chamfer, and replaces the previous
// content. Unlike UpdateObjectsToChamfer it does not change which field is active.
void QARPrtCreateChamferPanel::SetHoldCurves(const QARListValQARISpecObject_var& curves) {
  if (!holdCurves_) return;
  holdCurves_->RemoveAllFeatures();
  for (int i = 1; i <= curves.Size(); ++i) holdCurves_->AddFeature(curves[i], "");
}

void QARPrtCreateChamferPanel::ManagePanelSensitivity(int sensitivity) {
  for (QARDialog* control :
       {static_cast<QARDialog*>(main_), static_cast<QARDialog*>(objects_), static_cast<QARDialog*>(length1_),
        static_cast<QARDialog*>(length2_), static_cast<QARDialog*>(angle_), static_cast<QARDialog*>(chordal_),
        static_cast<QARDialog*>(height_)})
    Sensitive(control, sensitivity);
}

// Changes only the wording of the check, between one object and all of them; its state stays the
// same.
void QARPrtCreateChamferPanel::SetReverseTitle(bool all) {
  if (flip_)
    flip_->SetTitle(
        QARMsgCatalog::BuildMessage("QARPrtCreateChamferPanel", all ? "FlipAllTitle" : "FlipTitle", nullptr, 0, ""));
}

// ---------------------------------------------------------------------------------------------
// The corners
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanel::BuildCorners() {
  // When the corner controls are not wanted or there is no extension frame, their pointers stay
  // null. The other corner methods rely on this and test them before use.
  if (!prt_create_by_vertex || !GetMoreFrame()) return;
  cornerFrame_ = new QARDlgFrame(GetMoreFrame(), "ChamferCornerFrame", kCornerFrameStyle);
  cornerLabel_ = new QARDlgLabel(cornerFrame_, "ChamferCornerLabel", kLabelStyle);
  corners_ = new QARZVNUISelectorList(cornerFrame_, "ChamferCornerMultiSel", kCornerListType, kMultiStyle);
  corners_->SetContextualItem("", "");
  editCorners_ = new QARDlgPushButton(cornerFrame_, "...");
  // Nothing can be edited until a corner is there: SetCorner and ShowCorners enable the button,
  // RemoveAllCorners disables it again.
  editCorners_->SetSensitivity(QARDlgDisable);
  // The setback value belongs to the QARIPrtChamfer interface. A chamfer without it gets the
  // corner list but no setback editor or label.
  if (QARIPrtChamfer_var prt(chamfer_); prt) {
    setbackParameter_ = prt->GetSetbackParameter();
    setback_ = EditorOf(cornerFrame_, "SetbackValue", setbackParameter_);
    setbackLabel_ = new QARDlgLabel(cornerFrame_, "SetbackValueLabel", kLabelStyle);
  }
  cornerFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {cornerLabel_, corners_, editCorners_});
  cornerFrame_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {setbackLabel_, setback_});
  // Comes after the setback editor is made, because it also sets that editor's sensitivity.
  UpdateCornerCtxMenu();
  AddAnalyseNotificationCB(nullptr, QARPrtCreateBlendByEdgeNotification::ClassName(),
                           &QARPrtCreateChamferPanel::OnCreateBlendByEdge, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtReframeOnBlendNotification::ClassName(),
                           &QARPrtCreateChamferPanel::OnReframeOnBlend, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtEditBlendNotification::ClassName(), &QARPrtCreateChamferPanel::OnEditBlend,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtRemoveBlendNotification::ClassName(),
                           &QARPrtCreateChamferPanel::OnRemoveBlend, nullptr);
  // The button and the menu entry lead to the same handler, so both edit the corners selected in
  // the list.
  AddAnalyseNotificationCB(editCorners_, QARDlgPushButton::GetPushBActivateNotification(),
                           &QARPrtCreateChamferPanel::OnEditBlend, nullptr);
  for (const char* event :
       {QARDlgSelectorList::GetListClickNotification(), QARDlgSelectorList::GetListSelectNotification()})
    AddAnalyseNotificationCB(corners_->GetEditor(), event, &QARPrtCreateChamferPanel::OnCornerSelect, nullptr);
}

// A chamfer that has corners opens on them.
void QARPrtCreateChamferPanel::ShowCorners() {
  QARIPrtChamfer_var prt(chamfer_);
  if (!prt_create_by_vertex || !prt || prt->GetBlendCount() < 1) return;
  if (editCorners_) editCorners_->SetSensitivity(QARDlgEnable);
  SetMoreVisibility(QARDlgShow);
  _Send(new QARPrtBlendPanelNotification());
  // Leaves no line selected in either the objects or the corners once the extension is open.
  UnselectCorners();
}

double QARPrtCreateChamferPanel::GetSetbackValue() const {
  // Without a setback parameter the value reads 0.0.
  return setbackParameter_ ? setbackParameter_->GetRealValue() : 0.0;
}

// Moves the setback editor to another parameter. The parameter is remembered even when there is no
// editor, so GetSetbackValue reads the new one in both cases.
void QARPrtCreateChamferPanel::ModifySetbackParm(const QARIQvoParm_var& parameter) {
  if (setback_) setback_->SetParameter(parameter, kSetbackEditorOption);
  if (setbackLabel_) setbackLabel_->SetTitle(Text("PanelChamferCornerSetbackValue", "Setback value"));
  setbackParameter_ = parameter;
}

void QARPrtCreateChamferPanel::UnselectCorners() {
  if (!corners_ || !objects_) return;
  objects_->ClearSelect();
  corners_->GetEditor()->ClearSelect();
}

// Adds one corner to those already listed; to show a new set, call RemoveAllCorners first. The
// menu is not refreshed here, which is the work of UpdateCornerCtxMenu.
void QARPrtCreateChamferPanel::SetCorner(const QARISpecObject_var& corner) {
  if (!corners_) return;
  corners_->AddElement(corner.get(), "", "");
  if (editCorners_) editCorners_->SetSensitivity(QARDlgEnable);
}

void QARPrtCreateChamferPanel::RemoveAllCorners() {
  if (!corners_) return;
  corners_->RemoveAll();
  if (editCorners_) editCorners_->SetSensitivity(QARDlgDisable);
}

void QARPrtCreateChamferPanel::UpdateCornerCtxMenu() {
  QARIPrtChamfer_var prt(chamfer_);
  // The menu follows the number of corners the chamfer holds, not the lines in the list. A chamfer
  // without the interface counts as having none.
  const int count = prt ? prt->GetBlendCount() : 0;
  // With no corner there is nothing to reframe, edit or remove, so the menu offers creation alone.
  if (corners_ && count == 0) corners_->SetContextualMenu({"QARPrtFilletCreateByEdgesCtxMenu"});
  if (corners_ && count > 0) {
    corners_->SetContextualMenu({"QARPrtFilletReframeBlendCtxMenu", "QARPrtFilletCreateByEdgesCtxMenu",
                                 "QARPrtFilletEditBlendCtxMenu", "QARPrtFilletRemoveBlendCtxMenu"});
    corners_->SetVisuContextualMenu(0);
  }
  // The setback can be typed only while a corner is selected in the list. Call this method again
  // after the selection changes to keep the editor in step.
  Sensitive(setback_, corners_ && corners_->GetEditor()->GetSelectCount() > 0 ? QARDlgEnable : QARDlgDisable);
}

void QARPrtCreateChamferPanel::OnCornerSelect(QARCommand*, QARNotification*, void*) {
  QARDlgSelectorList* list = corners_->GetEditor();
  // If the list has lines but none is selected, the first one is taken, so that the notification
  // below finds a corner selected. An empty list is left alone.
  if (list->GetLineCount() > 0 && list->GetSelectCount() == 0) {
    const int first = 0;
    list->SetSelect(&first, 1, 0);
  }
  ClearObjectSelection();
  if (holdCurves_) holdCurves_->ClearSelect();
  _Send(new QARPrtBlendPanelNotification());
}

void QARPrtCreateChamferPanel::OnCreateBlendByEdge(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtBlendNotification());
  if (corners_) corners_->GetEditor()->ClearSelect();
}

void QARPrtCreateChamferPanel::OnReframeOnBlend(QARCommand*, QARNotification*, void*) {
  int line = -1;
  // Asks for one line at most, so with several corners selected the view is centred on a single
  // one. With none selected nothing happens.
  if (!corners_ || corners_->GetEditor()->GetSelect(&line, 1) < 1) return;
  QARIPrtBlendVertex_var corner(corners_->GetElement(line + 1));
  double x = 0.0, y = 0.0, z = 0.0;
  // The view moves only if the element is a corner that can give its point; otherwise x, y and z
  // would still be the origin.
  if (corner && SUCCEEDED(corner->GetPoint(x, y, z))) ReframeViewerOnPoint(QARMathPoint(x, y, z));
}

// ---------------------------------------------------------------------------------------------
// List panels and the corner menu
// ---------------------------------------------------------------------------------------------
QARPrtModifyChamferCommand* QARPrtCreateChamferPanel::Definition() const {
  // The panel acts on the chamfer's objects and corners through its father command. The result is
  // null when the father is of another type, so each caller tests it.
  return dynamic_cast<QARPrtModifyChamferCommand*>(GetFatherCommand());
}

// data: the field whose list panel sent the notification.
void QARPrtCreateChamferPanel::OnListRemove(QARCommand*, QARNotification* notification, void* data) {
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  QARPrtModifyChamferCommand* definition = Definition();
  if (!definition || !remove) return;
  // Any data other than the objects field is taken as the hold curves, which works because
  // Subscribe registers this handler for those two fields alone.
  if (data == objects_)
    definition->WithdrawElementToChamfer(remove->GetSpecsToRemove());
  else
    definition->RemoveHoldCurves(remove->GetSpecsToRemove());
}

// The one entry chosen is what the next pick replaces; nothing unless exactly one is.
void QARPrtCreateChamferPanel::OnListReplace(QARCommand*, QARNotification* notification, void* data) {
  auto* replace = dynamic_cast<QARZVNUIReplaceNotification*>(notification);
  QARPrtModifyChamferCommand* definition = Definition();
  if (!definition || !replace || replace->GetSpecsToReplace().Size() != 1) return;
  // The list counts from 1, and the size test above guarantees that this one entry exists.
  const QARISpecObject_var chosen = replace->GetSpecsToReplace()[1];
  if (data == objects_)
    definition->SetElementToReplace(chosen);
  else
    definition->SetHoldCurveToReplace(chosen);
}

// Closing the objects' list panel drops the pending replacement, so that a later pick no longer
// replaces the element chosen there.
void QARPrtCreateChamferPanel::OnObjectsClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyChamferCommand* definition = Definition(); definition && objects_)
    definition->ClearElementToReplace();
}

// Returns the selected corners in the order the list reports its lines. The result is empty
// without a corner list or without a selection.
QARListValQARISpecObject_var QARPrtCreateChamferPanel::SelectedCorners() const {
  QARListValQARISpecObject_var selected;
  if (!corners_) return selected;
  QARDlgSelectorList* list = corners_->GetEditor();
  std::vector<int> lines(static_cast<size_t>(list->GetSelectCount()));
  // The list is asked only when there is room to receive an answer. The loop then follows the
  // count returned, not the size of the buffer.
  const int count = lines.empty() ? 0 : list->GetSelect(lines.data(), static_cast<int>(lines.size()));
  for (int i = 0; i < count; ++i)
    if (QARISpecObject_var corner{corners_->GetElement(lines[static_cast<size_t>(i)] + 1)}) selected.Append(corner);
  return selected;
}

void QARPrtCreateChamferPanel::OnEditBlend(QARCommand*, QARNotification*, void*) {
  QARIPrtChamfer_var prt(chamfer_);
  QARPrtModifyChamferCommand* definition = Definition();
  // The chamfer must have at least one corner, but none has to be selected: the command may then
  // receive an empty list.
  if (definition && prt && prt->GetBlendCount() > 0) definition->EditSetbacks(SelectedCorners());
}

void QARPrtCreateChamferPanel::OnRemoveBlend(QARCommand*, QARNotification*, void*) {
  const QARListValQARISpecObject_var corners = SelectedCorners();
  // Unlike editing, removal needs a selection, and nothing is called when no corner is chosen.
  if (QARPrtModifyChamferCommand* definition = Definition(); definition && corners.Size() > 0)
    definition->RemoveCorners(corners);
}

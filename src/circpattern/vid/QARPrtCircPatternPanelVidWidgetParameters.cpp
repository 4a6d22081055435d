// The circular pattern widget's parameters: reading the pattern, the editors of both directions
// and of the item's position, the parameter modes, the lengths and the events of each change.
#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "circpattern/vid/CircPatternPanelVidWidgetCatalog.h"
#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/base/ItemContexts.h"
#include "pattern/base/PatternParameterJournal.h"
#include "qar/features/pattern.h"
#include "qar/settings.h"

namespace {

using Widget = QARPrtCircPatternPanelVidWidget;
using P = CircPatternParameters;
using Rules = CircPatternRules;

// Null when no modify command is current or when the current one is of another class, so the
// caller tests the result.
QARPrtModifyCircularPatternCommand* CurrentCircularCommand() {
  return dynamic_cast<QARPrtModifyCircularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
}

}  // namespace

// The first index is the crown and the second the angular direction: radial stands for circles,
// angular for instances. U and V locate the item, U along the radius and V along the angle, as the
// position editors bind them. Counts and rows are read as integers; spacings, lengths and the
// rotation come as StoredOf gives them.
int Widget::GetRadialNumberValue() const { return parameters_.IntegerOf(P::kCircles); }
int Widget::GetAngularNumberValue() const { return parameters_.IntegerOf(P::kInstances); }
int Widget::GetNumberUValue() const { return parameters_.IntegerOf(P::kRowU); }
int Widget::GetNumberVValue() const { return parameters_.IntegerOf(P::kRowV); }
double Widget::GetSteprValue() const { return parameters_.StoredOf(P::kCircleSpacing); }
double Widget::GetStepaValue() const { return parameters_.StoredOf(P::kAngularSpacing); }
double Widget::GetLengthrValue() const { return parameters_.StoredOf(P::kCrownThickness); }
double Widget::GetLengthaValue() const { return parameters_.StoredOf(P::kTotalAngle); }
double Widget::GetAngleXYValue() const { return parameters_.StoredOf(P::kAngle); }

// Touches no editor, combo or member of the widget: the pattern and the mode go straight to the
// journal function.
void Widget::SetCircularPatternParameters(int mode) {
  QARISpecObject_var pattern = GetPattern();
  JournalCircularPatternParameters(pattern, mode);
}

// The editor follows the angular mode held by the pattern, not the one the combo shows. Mode 3
// moves the focus to the instances and mode 4 to the angular spacing; a mode outside 0 to 4 leaves
// the focus alone.
void Widget::SetFocusInMainParameterEditor(unsigned char focus) {
  const QARICircPatt_var circ(GetPattern());
  if (!circ) return;
  const int mode = circ->GetAngularMode();
  if (mode == 0 || mode == 1 || mode == 3) SetFocusInVidFrameParameter(GetChild<QARVidCtl>(InstancesSpinner), focus);
  if (mode == 2 || mode == 4) SetFocusInVidFrameParameter(GetChild<QARVidCtl>(AngularSpacingSpinner), focus);
}

// ---------------------------------------------------------------------------------------------
// Editors and callbacks
// ---------------------------------------------------------------------------------------------
void Widget::InitializeParameterFrames() {
  // Both rotation labels take the same catalog key, so the two places that show the angle read
  // alike.
  InitializeLabels<Child>(children_,
                          {{InstancesLabel, "InstancesLabel"},
                           {AngularSpacingLabel, "AngularSpacingLabel"},
                           {TotalAngleLabel, "TotalAngleLabel"},
                           {CircleLabel, "CircleLabel"},
                           {CircleSpacingLabel, "CircleSpacingLabel"},
                           {CrownthicknessLabel, "CrownthicknessLabel"},
                           {PositionInAngularDirLabel, "PositionInAngularDirLabel"},
                           {PositionInRadialDirLabel, "PositionInRadialDirLabel"},
                           {RotationAngleLabel, "RotationAngleLabel"},
                           {RotationAngleLabel2, "RotationAngleLabel"}},
                          kCircPatternPanelVidWidgetCatalog);
  const unsigned plain = QARQvo::QARQvoNoLabel;
  // The lengths are the command's to journal, as the classic panel's editors leave them.
  const unsigned length = QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoFormula | QARQvo::QARQvoNoJournaling;
  // Each row ties a child to a parameter, its editor name and its style. The two rotation spinners
  // share kAngle, so both edit one value and end in the same change event.
  InitializeParameterEditors<Child>(children_, parameters_,
                                    {{InstancesSpinner, P::kInstances, "InstanceSpinner", plain},
                                     {AngularSpacingSpinner, P::kAngularSpacing, "AngularSpacingSpinner", plain},
                                     {TotalAngleSpinner, P::kTotalAngle, "TotalAngleSpinner", length},
                                     {CircleSpinner, P::kCircles, "CircleSpinner", plain},
                                     {CircleSpacingSpinner, P::kCircleSpacing, "CircleSpacingSpinner", plain},
                                     {CrownthicknessSpinner, P::kCrownThickness, "CrownthicknessSpinner", length},
                                     {PositionInAngularDirSpinner, P::kRowV, "PositionInAngularDirSpinner", plain},
                                     {PositionInRadialDirSpinner, P::kRowU, "PositionInRadialDirSpinner", plain},
                                     {RotationAngleSpinner, P::kAngle, "RotationAngle", plain},
                                     {RotationAngleSpinner2, P::kAngle, "RotationAngle", plain}});
  // An unequal spacing shown at the filling takes the angular spacing's editor.
  if (parameters_[P::kUnequalSpacing]) ModifyParm(parameters_[P::kUnequalSpacing]);
}

// Rows and the rotation derive no other count, spacing or length, so they only go out as events.
// The stagger step has an event of its own. The rest pass through ModifyPattern, which recomputes
// the dependent values first.
void Widget::OnParameterChanged(P::Parameter p) {
  if (p == P::kRowU || p == P::kRowV || p == P::kAngle)
    ModifyPatternPropagateDefinition(P::TagOf(p));
  else if (p == P::kStaggerStep)
    Dispatch(QARStaggerStepChangeEvent());
  else
    ModifyPattern(P::TagOf(p));
}

void Widget::AddTotalCallback() { parameters_.SubscribeAll(); }

void Widget::RemoveTotalCallback() { parameters_.UnsubscribeAll(); }

// Here the event leaves before KeepRowsTogether runs, the reverse of ModifyPattern, where the
// derived values are written first. A key other than these three does nothing.
void Widget::ModifyPatternPropagateDefinition(const QARUnicodeString& key) {
  if (key == "NumberU") {
    Dispatch(QARPrtNumberUChangeEvent());
    parameters_.KeepRowsTogether(P::kRowU);
  } else if (key == "NumberV") {
    Dispatch(QARPrtNumberVChangeEvent());
    parameters_.KeepRowsTogether(P::kRowV);
  } else if (key == "Angle") {
    Dispatch(QARPrtAngleXYChangeEvent());
  }
}

// ModifyPattern calls this when a length is lacking and gives up on a nonzero result. A failure
// returns before an editor is bound or a parameter subscribed.
long Widget::SetParms() {
  const QARISpecObject_var& pattern = GetPattern();
  if (!QARICircPatt_var(pattern) ||
      FAILED(parameters_.MakeLengths(pattern, "QARPrtCircPatternPanelVidWidget::SetParms")))
    return E_FAIL;
  parameters_.ApplyPatternModes(pattern);
  // Must match the style InitializeParameterFrames gives the two lengths, or their editors would
  // behave differently depending on which path bound them.
  const unsigned style = QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoFormula | QARQvo::QARQvoNoJournaling;
  InitializeVidFrameParameter(this, parameters_[P::kTotalAngle].get(), GetChild<QARVidCtl>(TotalAngleSpinner),
                              "TotalAngleSpinner", style);
  InitializeVidFrameParameter(this, parameters_[P::kCrownThickness].get(), GetChild<QARVidCtl>(CrownthicknessSpinner),
                              "CrownthicknessSpinner", style);
  // Only the two lengths are subscribed here; the other subscriptions are left as they stand.
  parameters_.Subscribe(P::kCrownThickness);
  parameters_.Subscribe(P::kTotalAngle);
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Filling from the pattern
// ---------------------------------------------------------------------------------------------
void Widget::SetPattern() {
  const QARISpecObject_var pattern = GetPattern();
  // Done before the interface test, so the item label is refreshed even when the feature is not a
  // circular pattern.
  UpdateItemLabel();
  const QARICircPatt_var circ(pattern);
  if (!circ) return;
  // What follows works on the parameters read here, so a failed reading leaves the selector,
  // toggles and combos as they were.
  if (!parameters_.ReadPattern(pattern, "QARPrtCreateCircularPatternPanel")) return;
  SetCircularPatternParameters(circ->GetAngularMode());
  FillSelectorFromPattern();
  parameters_.ApplyPatternModes(pattern);
  // The command is given the unequal spacing only while that mode is active, and only if the
  // current command is the circular one.
  if (circ->GetAngularMode() == Rules::kUnequalSpacing && parameters_[P::kUnequalSpacing])
    if (QARPrtModifyCircularPatternCommand* command = CurrentCircularCommand())
      command->AddParamInHSO(parameters_[P::kUnequalSpacing]);
  const int context = GetContextCode();
  if (StartsFromItem(context)) ActivateItemSelectorEditor(nullptr, nullptr);
  // Comes after ReadPattern, so that the subscriptions are made on the parameters of this pattern.
  AddTotalCallback();
  if (prt_stagger_circpattern != 0)
    if (auto* stagger = GetChild<QARVidCtlButton>(CheckStagger)) {
      bool staggered = false;
      circ->IsStaggered(staggered);
      stagger->SetCheckState(staggered ? QARVidChecked : QARVidUnchecked);
    }
  SetOptionsFromPattern();
  if (auto* simplified = GetChild<QARVidCtlButton>(CheckSimplifiedRep))
    simplified->SetCheckState(circ->GetSimplifiedGeometry() ? QARVidChecked : QARVidUnchecked);
  if (prt_pattern_stagger_half != 0)
    if (auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing))
      half->SetCheckState(circ->GetHalfStep() != 0 ? QARVidChecked : QARVidUnchecked);
  // The keep-specification mode belongs to the general pattern interface, not to QARICircPatt,
  // hence the second query.
  const QARIPrtPattern_var patterned(pattern);
  if (QARVidCtlCheckBox* box = GetKeepSpecCheck(); box && patterned)
    box->SetCheckState(patterned->GetKeepSpecMode() != 0 ? QARVidChecked : QARVidUnchecked);
  // The combo entries stand in the order of the mode numbers, so mode 2 selects index 2. Should
  // the selection reach ModifyComboDrivingby, it finds the pattern's own mode and returns without
  // a change.
  if (auto* crown = GetChild<QARVidCtlSimpleCombo>(ParametersCombo2)) crown->SetSelectedIndex(circ->GetRadialMode());
  if (auto* angular = GetChild<QARVidCtlSimpleCombo>(ParametersCombo1))
    angular->SetSelectedIndex(circ->GetAngularMode());
}

// ---------------------------------------------------------------------------------------------
// Modes and derived values
// ---------------------------------------------------------------------------------------------
int Widget::ComboMode(int d) const {
  const auto* combo = GetChild<QARVidCtlSimpleCombo>(d == 1 ? ParametersCombo2 : ParametersCombo1);
  const int index = combo ? combo->GetSelectedIndex() : 0;
  return index < 0 ? 0 : index;
}

// Writes the chosen mode through parameters_, then settles which parameter the angular spacing
// editor shows. "Combo2" gives direction 1, "Combo1" direction 2, and another name returns early.
void Widget::ModifyComboDrivingby(const QARUnicodeString& comboName) {
  const QARICircPatt_var circ(GetPattern());
  if (!circ) return;
  const int d = comboName == "Combo2" ? 1 : comboName == "Combo1" ? 2 : 0;
  const auto* combo = d == 0 ? nullptr : GetChild<QARVidCtlSimpleCombo>(d == 1 ? ParametersCombo2 : ParametersCombo1);
  if (!combo) return;
  const int mode = combo->GetSelectedIndex();
  const int old = d == 2 ? circ->GetAngularMode() : circ->GetRadialMode();
  // Stops on an empty selection and on the mode already in force, so filling the combo from the
  // pattern changes nothing.
  if (mode < 0 || mode == old) return;
  parameters_.ChangeMode(GetPattern(), d, mode);
  // The unequal spacing exists for the angular direction only, so the crown is finished once its
  // mode is changed.
  if (d == 1) return;
  // Entering the unequal mode raises QARPrtUnequalStepEvent whatever the setting. Leaving it acts
  // only when PrtUnequalAngSpacing is nonzero: the editor gets the regular angular spacing back
  // before the command is told.
  if (PrtUnequalAngSpacing == 0 || old != Rules::kUnequalSpacing) {
    if (mode == Rules::kUnequalSpacing && old != Rules::kUnequalSpacing) Dispatch(QARPrtUnequalStepEvent());
  } else if (mode != Rules::kUnequalSpacing) {
    ModifyParm(parameters_[P::kAngularSpacing]);
    Dispatch(QARPrtAxialRefParamEvent());
  }
}

// Puts the given parameter in the kUnequalSpacing slot and in the angular spacing editor. The slot
// therefore follows what that editor was last given, which can be the regular spacing.
void Widget::ModifyParm(const QARIQvoParm_var& parameter) {
  parameters_.Replace(P::kUnequalSpacing, parameter);
  auto* editor = GetChild<QARVidCtl>(AngularSpacingSpinner);
  // The editor is hidden while it is bound anew. It ends visible even if it was hidden on entry.
  const bool shown = editor && editor->GetVisibleFlag();
  if (shown) editor->SetVisibleFlag(0);
  // Binding needs a pattern that is still in a container; without one the slot changes but the
  // editor keeps its former parameter.
  const QARISpecObject_var pattern = GetPattern();
  if (pattern && pattern->GetFeatContainer() && parameter && editor)
    InitializeVidFrameParameter(this, parameter.get(), editor, "AngularSpacing", QARQvo::QARQvoNoLabel);
  if (editor && !editor->GetVisibleFlag()) editor->SetVisibleFlag(1);
  // The parameter just put in the slot has to be subscribed too, or its edits would not reach
  // OnParameterChanged.
  AddTotalCallback();
}

void Widget::ModifyPattern(const QARUnicodeString& key) {
  // The dependent values cannot be worked out without both lengths, so a failure here drops the
  // change with no event.
  if (parameters_.LacksLengths() && SetParms() != 0) return;
  // A null or empty key keeps this default, the unequal spacing. Otherwise Tagged sets p from the
  // key, and an unknown key ends the call.
  P::Parameter p = P::kUnequalSpacing;
  if (!key.IsNull() && key != "" && !P::Tagged(key, p)) return;
  const int d = P::DirectionOf(p);
  // Indexed by the parameter itself, so the entries must keep the enum's order up to kTotalAngle.
  // A parameter beyond that still updates its dependents but raises no event here, which also
  // keeps the index inside the array.
  QARSYPEvent* const kEvents[] = {QARPrtNumber1ChangeEvent(), QARPrtNumber2ChangeEvent(), QARPrtStep1ChangeEvent(),
                                  QARPrtStep2ChangeEvent(),   QARPrtLength1ChangeEvent(), QARPrtLength2ChangeEvent()};
  // The values the change derives are written before the command hears of it, so that it reads
  // them consistent.
  parameters_.Follow(GetPattern(), p, ComboMode(d));
  if (p <= P::kTotalAngle) Dispatch(kEvents[p]);
}

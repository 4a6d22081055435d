// The rectangular pattern widget's directions: reading the pattern, the parameter modes, the
// lengths, and the events of each parameter change.
#include <array>

#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/base/ItemContexts.h"
#include "pattern/base/PatternParameterJournal.h"
#include "qar/catalogs.h"
#include "qar/features/pattern.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "rectpattern/panels/RectPatternParameterRules.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"
#include "rectpattern/vid/RectPatternPanelVidWidgetCatalog.h"

namespace {

using Widget = QARPrtRectPatternPanelVidWidget;
using Rules = RectPatternParameterRules;
using P = RectPatternParameters;
// Index of the last combo line, which is also the spacing mode stored in the pattern. It is not
// the same thing as Rules::kUnequalSpacing, which says what kind of value changed. Modes 0 to 2
// all work with one constant step.
constexpr int kUnequalSpacing = 3;

QARPrtModifyRectangularPatternCommand* CurrentRectangularCommand() {
  // The cast gives null when no command is current or when it is of another class, so callers have
  // to test the result.
  return dynamic_cast<QARPrtModifyRectangularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
}

}  // namespace

// These getters read parameters_ and not the editors, so a command that asks during an event gets
// the values as ModifyPattern has already derived them.
int Widget::GetNumber1Value() const { return parameters_.IntegerOf(P::kNumber1); }
int Widget::GetNumber2Value() const { return parameters_.IntegerOf(P::kNumber2); }
// This is the constant step, even while the spacing editor shows an unequal spacing.
// GetSpacingParm gives the parameter that is actually shown.
double Widget::GetStep1Value() const { return parameters_.StoredOf(P::kStep1); }
double Widget::GetStep2Value() const { return parameters_.StoredOf(P::kStep2); }
double Widget::GetLength1Value() const { return parameters_.StoredOf(P::kLength1); }
double Widget::GetLength2Value() const { return parameters_.StoredOf(P::kLength2); }
int Widget::GetNumberUValue() const { return parameters_.IntegerOf(P::kRow1); }
int Widget::GetNumberVValue() const { return parameters_.IntegerOf(P::kRow2); }
double Widget::GetAngleXYValue() const { return parameters_.StoredOf(P::kAngle); }

void Widget::GetSpacingParm(QARISpecObject_var& parameter, int direction) const {
  // A direction other than 1 or 2 leaves the caller's parameter as it was, so it should be
  // initialized before the call.
  if (direction == 1 || direction == 2) parameter = parameters_.SpecOf(P::SpacingShown(direction));
}

void Widget::SetRectangularPatternParameters(int mode, int direction) {
  QARISpecObject_var pattern = GetPattern();
  // Nothing is set on the pattern in this method: mode and direction are only handed on to the
  // journal function. ModifyComboDrivingby stores the mode itself before calling here.
  JournalRectangularPatternParameters(pattern, mode, direction);
}

// ---------------------------------------------------------------------------------------------
// References
// ---------------------------------------------------------------------------------------------
void Widget::OnDirRef1EditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // As with the objects field, the focus is settled before the event goes out, and the other
  // direction's selector is passed along so that the two are handled together.
  FocusReferenceSelector(GetChild<QARKstVidSelector>(RefDir1Selector), {GetChild<QARKstVidSelector>(RefDir2Selector)});
  Dispatch(QARDirReference1EditorClickEvent());
}

void Widget::OnDirRef2EditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  FocusReferenceSelector(GetChild<QARKstVidSelector>(RefDir2Selector), {GetChild<QARKstVidSelector>(RefDir1Selector)});
  Dispatch(QARDirReference2EditorClickEvent());
}

// The reverse buttons do not touch the pattern themselves; turning the direction round is left to
// whoever listens to the event.
void Widget::OnClickReverseDir1Button(QARBaseUnknown*, QARSYPEventArgs*) { Dispatch(QARInvertDir1ClickEvent()); }
void Widget::OnClickReverseDir2Button(QARBaseUnknown*, QARSYPEventArgs*) { Dispatch(QARInvertDir2ClickEvent()); }
// Changing tabs needs no action, since GetSelectedPage asks the tabs when the page is wanted. The
// method stays because DescribeIntrospection registers it for the style.
void Widget::OnClickTabButton(QARBaseUnknown*, QARSYPEventArgs*) {}

void Widget::SetDirection1Name(QARISpecObject_var element) {
  ShowInReferenceSelector(GetChild<QARKstVidSelector>(RefDir1Selector), element);
}

void Widget::SetDirection2Name(QARISpecObject_var element) {
  if (auto* selector = GetChild<QARKstVidSelector>(RefDir2Selector)) {
    // The second direction fills its selector by itself instead of using the shared call of the
    // first. A null element is passed on as null, and the selector then gives up the focus.
    selector->AddElement(element.get());
    selector->SetHasFocus(0);
    // A plane as the reference is shown without the selector's indicator. The null test comes
    // first, so the plane query is made on an existing element.
    if (element && QARHandle<QARPlane>(element.get())) selector->SetSelectorWithoutIndicator();
  }
  // Identical instances need a second direction, so the button follows the reference: an element
  // enables it and a null one disables it.
  if (auto* identical = GetChild<QARVidCtlButton>(CheckSymmetricalInst)) identical->SetEnableFlag(element ? 1 : 0);
}

void Widget::SetSelectorIndicatorVisibility(unsigned char visible) {
  for (Child reference : {RefDir1Selector, RefDir2Selector})
    if (auto* selector = GetChild<QARKstVidSelector>(reference)) selector->SetIndicatorVisibility(visible);
}

void Widget::SetFocusInMainParameterEditor(unsigned char focus) {
  // The focus goes to the first value the user types in the current mode: the instances in modes 0
  // and 1, the spacing in modes 2 and 3. Another index, such as that of a combo without a
  // selection, moves no focus. Just the first direction is considered.
  const int mode = ComboMode(1);
  if (mode == 0 || mode == 1) SetFocusInVidFrameParameter(GetChild<QARVidCtl>(InstancesSpinner1), focus);
  if (mode == 2 || mode == 3) SetFocusInVidFrameParameter(GetChild<QARVidCtl>(SpacingSpinner1), focus);
}

void Widget::SetRotationAngleSensitivity(int accessMode) {
  // The angle is null until a pattern has been read. Both tabs edit this one parameter, so the
  // access mode applies to the two angle editors at once.
  if (parameters_[P::kAngle]) parameters_[P::kAngle]->SetUserAccessMode(accessMode);
}

// ---------------------------------------------------------------------------------------------
// Parameter frames and callbacks
// ---------------------------------------------------------------------------------------------
void Widget::InitializeParameterFrames() {
  InitializeLabels<Child>(children_,
                          {{InstancesLabel, "InstancesLabel"},
                           {InstancesLabel2, "InstancesLabel"},
                           {SpacingLabel, "SpacingLabel"},
                           {SpacingLabel2, "SpacingLabel"},
                           {LengthLabel, "LengthLabel"},
                           {LengthLabel2, "LengthLabel"}},
                          kRectPatternPanelVidWidgetCatalog);
  const unsigned plain = QARQvo::QARQvoNoLabel;
  // The spacing editors are bound to the shown spacing and not to the step, so they follow a
  // switch to unequal spacing. The rotation angle appears twice because each tab has its own
  // editor for the same parameter; the lengths have a style that depends on who holds them.
  InitializeParameterEditors<Child>(children_, parameters_,
                                    {{InstancesSpinner1, P::kNumber1, "Spinner1", plain},
                                     {InstancesSpinner2, P::kNumber2, "Spinner2", plain},
                                     {SpacingSpinner1, P::kSpacingShown1, "Spacing1", plain},
                                     {SpacingSpinner2, P::kSpacingShown2, "Spacing2", plain},
                                     {LengthSpinner1, P::kLength1, "Length1", LengthEditorStyle(1)},
                                     {LengthSpinner2, P::kLength2, "Length2", LengthEditorStyle(2)},
                                     {PositionDir1Spinner, P::kRow1, "Position1", plain},
                                     {PositionDir2Spinner, P::kRow2, "Position2", plain},
                                     {RotationAngleSpinner, P::kAngle, "RotationAngle", plain},
                                     {RotationAngleSpinner2, P::kAngle, "RotationAngle", plain}});
  // With the stagger setting at 0 the method ends here, so the stagger labels, the step editor and
  // the half-spacing tooltip are not set up.
  if (prt_pattern_stagger == 0) return;
  InitializeLabels<Child>(
      children_,
      {{StaggerStepLabel, "StaggerSteplabel"}, {HalfSpacingLabel, "KeyHalfStag"}, {StaggerLabelSyp, "StaggerOption"}},
      kRectPatternPanelVidWidgetCatalog);
  InitializeVidFrameParameter(this, parameters_[P::kStaggerStep].get(), GetChild<QARVidCtl>(StaggerStepSpinner),
                              "StaggerStepSpinner", plain);
  if (auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing))
    half->SetTooltipLongHelp(
        QARMsgCatalog::BuildMessage(kRectPatternPanelVidWidgetCatalog, "StaggerHalfSpacing", nullptr, 0, ""));
}

void Widget::OnParameterChanged(P::Parameter p) {
  // There are three routes. The positions and the angle change no other value, so their event goes
  // out directly; the stagger step has its own event; instances, spacings and lengths pass through
  // ModifyPattern, which first derives the values that depend on them.
  if (p == P::kRow1 || p == P::kRow2 || p == P::kAngle)
    ModifyPatternPropagateDefinition(P::NameOf(p));
  else if (p == P::kStaggerStep)
    Dispatch(QARStaggerStepChangeEvent());
  else
    ModifyPattern(P::NameOf(p));
}

// SetPattern calls this, and so does each ReplaceSpacingEditor, so it runs more than once in the
// life of a panel and can meet parameters that are already subscribed.
void Widget::AddTotalCallback() { parameters_.SubscribeAll(); }

void Widget::RemoveTotalCallback() { parameters_.UnsubscribeAll(); }

void Widget::ModifyPatternPropagateDefinition(const QARUnicodeString& name) {
  // A name that matches none of the three raises no event.
  if (name == "NumberU")
    Dispatch(QARPrtNumberUEvent());
  else if (name == "NumberV")
    Dispatch(QARPrtNumberVEvent());
  else if (name == "Angle")
    Dispatch(QARPrtAngleXYEvent());
}

// ---------------------------------------------------------------------------------------------
// Lengths
// ---------------------------------------------------------------------------------------------
long Widget::SetParms() {
  QARISpecObject_var pattern = GetPattern();
  // On failure neither the editors nor the callbacks are touched, and ModifyPattern gives up the
  // change on seeing the error.
  if (FAILED(parameters_.MakeLengths(pattern))) return E_FAIL;
  // The length editors may have been built when there was no length parameter, so they are bound
  // again to the ones just made. The style is worked out again too, as it depends on the new
  // parameter.
  InitializeVidFrameParameter(this, parameters_[P::kLength1].get(), GetChild<QARVidCtl>(LengthSpinner1), "Length1",
                              LengthEditorStyle(1));
  InitializeVidFrameParameter(this, parameters_[P::kLength2].get(), GetChild<QARVidCtl>(LengthSpinner2), "Length2",
                              LengthEditorStyle(2));
  // Only the two lengths are subscribed, since they are the only parameters this method makes.
  parameters_.Subscribe(P::kLength1);
  parameters_.Subscribe(P::kLength2);
  return 0;
}

unsigned Widget::LengthEditorStyle(int d) const {
  const unsigned style = QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoFormula;
  // The answer depends on the length parameter now in parameters_, so the style has to be asked
  // for after that parameter has been replaced, as SetParms does. A length of the pattern's own
  // gets no label and no formula; another one gets the journaling flag in addition.
  return RectPatternLengths::IsPatternsOwn(GetPattern(), d, parameters_[P::Length(d)])
             ? style
             : style | QARQvo::QARQvoNoJournaling;
}

// ---------------------------------------------------------------------------------------------
// Filling from the pattern
// ---------------------------------------------------------------------------------------------
void Widget::SetPattern() {
  const QARISpecObject_var pattern = GetPattern();
  const QARIRectPatt_var rect(pattern);
  if (!rect) return;
  UpdateItemLabel();
  // The modes of both directions are written back before ReadPattern, so the reading starts from
  // what the pattern holds after that.
  for (int d = 1; d <= 2; ++d) P::WriteBackMode(pattern, d);
  // If the parameters cannot be read, the rest is skipped: the callbacks are not set and the
  // combos and options keep their state.
  if (!parameters_.ReadPattern(pattern, "QARPrtRectPatternPanelVidWidget")) return;
  FillSelectorFromPattern();
  // The shown spacing starts as the constant step in both directions. ApplyPatternModes then calls
  // back with an unequal spacing where one applies, and ReplaceSpacingEditor puts it in place. In
  // the reverse order this loop would overwrite it with the step.
  for (int d = 1; d <= 2; ++d) parameters_[P::SpacingShown(d)] = parameters_[P::Step(d)];
  parameters_.ApplyPatternModes(pattern,
                                [this](int d, const QARIQvoParm_var& unequal) { ReplaceSpacingEditor(d, unequal); });
  const int context = GetContextCode();
  if (StartsFromItem(context)) ActivateItemSelectorEditor(nullptr, nullptr);
  AddTotalCallback();
  const QARIPrtPattern_var patterned(pattern);
  // Any keep-specification mode other than 0 ticks the box.
  if (QARVidCtlCheckBox* box = GetKeepSpecCheck(); box && patterned)
    box->SetCheckState(patterned->GetKeepSpecMode() != 0 ? QARVidChecked : QARVidUnchecked);
  // A negative mode selects no line. Other modes are used directly as the index, so mode 2 selects
  // the third line.
  for (int d = 1; d <= 2; ++d)
    if (auto* combo = GetChild<QARVidCtlSimpleCombo>(d == 1 ? ParametersCombo1 : ParametersCombo2);
        combo && rect->GetSpacingMode(d) >= 0)
      combo->SetSelectedIndex(rect->GetSpacingMode(d));
  ShowOptionsOfPattern();
}

// ---------------------------------------------------------------------------------------------
// Modes and derived values
// ---------------------------------------------------------------------------------------------
int Widget::ComboMode(int direction) const {
  const auto* combo = GetChild<QARVidCtlSimpleCombo>(direction == 1 ? ParametersCombo1 : ParametersCombo2);
  // Without the combo, the panel works as if mode 0, instances and length, were chosen.
  return combo ? combo->GetSelectedIndex() : 0;
}

void Widget::ModifyComboDrivingby(const QARUnicodeString& comboName) {
  const QARIRectPatt_var rect(GetPattern());
  if (!rect) return;
  // Any name but "Combo1" and "Combo2" gives 0, hence no combo, and the method returns before the
  // pattern is changed.
  const int d = comboName == "Combo1" ? 1 : comboName == "Combo2" ? 2 : 0;
  const auto* combo = d == 0 ? nullptr : GetChild<QARVidCtlSimpleCombo>(d == 1 ? ParametersCombo1 : ParametersCombo2);
  if (!combo) return;
  const int mode = combo->GetSelectedIndex();
  // The old mode has to be read before the next line overwrites it, as the branches below depend
  // on the change from one to the other.
  const int previous = rect->GetSpacingMode(d);
  rect->SetSpacingMode(d, mode);
  SetRectangularPatternParameters(mode, d);
  // Going from 3 to 1, for example, puts the constant step back in the editor before the event is
  // sent. Going from 0 to 1 takes neither branch, because the same step stays shown.
  if (mode >= 0 && mode <= 2 && previous == kUnequalSpacing) {
    ReplaceSpacingEditor(d, parameters_[P::Step(d)]);
    Dispatch(QARPrtEqualSpacingEvent());
  } else if (mode == kUnequalSpacing && previous != kUnequalSpacing) {
    // The editor is not switched here. The event asks the command for the unequal spacing, and
    // ModifyParm1 and ModifyParm2 are the way to hand that parameter to the editor.
    Dispatch(d == 1 ? QARPrtUnequalStepInFirstDirEvent() : QARPrtUnequalStepInSecondDirEvent());
  }
  // Bounds and access follow the new mode, since it decides which values are typed and which are
  // derived. The check on identical instances comes last because it depends on the mode stored
  // above.
  parameters_.SetModeBounds(d, mode);
  parameters_.SetAccessModes(d, mode);
  ManageSquarePattCheck();
}

void Widget::ModifyParm1(const QARIQvoParm_var& parameter) { ReplaceSpacingEditor(1, parameter); }
void Widget::ModifyParm2(const QARIQvoParm_var& parameter) { ReplaceSpacingEditor(2, parameter); }

void Widget::ReplaceSpacingEditor(int direction, const QARIQvoParm_var& parameter) {
  // The parameter is exchanged first, so whatever asks for the shown spacing from here on gets the
  // new one.
  parameters_.Replace(P::SpacingShown(direction), parameter);
  auto* editor = GetChild<QARVidCtl>(direction == 1 ? SpacingSpinner1 : SpacingSpinner2);
  // The editor is hidden while it is bound to another parameter and shown again below. It ends up
  // visible even if it was hidden before the call.
  if (editor && editor->GetVisibleFlag()) editor->SetVisibleFlag(0);
  const QARISpecObject_var pattern = GetPattern();
  // Without a parameter, or with a pattern that is in no container, the editor is not bound again
  // but still becomes visible.
  if (pattern && pattern->GetFeatContainer() && parameter && editor)
    InitializeVidFrameParameter(this, parameter.get(), editor, "Spacing", QARQvo::QARQvoNoLabel);
  if (editor && !editor->GetVisibleFlag()) editor->SetVisibleFlag(1);
  // The new parameter has no callback yet; without this, typing in the editor would not reach
  // OnParameterChanged.
  AddTotalCallback();
}

void Widget::ModifyPattern(const QARUnicodeString& name) {
  const QARIRectPatt_var rect(GetPattern());
  // Lengths may be missing when the first change arrives, and the derivation needs them. If they
  // cannot be made, the change ends here and no event is raised.
  if (parameters_.LacksLengths(GetPattern()) && SetParms() != 0) return;
  int d = 0;
  Rules::Value changed = Rules::kNone;
  // The name is split into a direction and a kind of value: "Number2" gives direction 2 and
  // kCount. An unknown name stops here.
  if (!Rules::ChangeNamed(name, d, changed)) return;
  // The values the change derives are written before the command hears of it, so that it reads
  // them consistent; unequal spacings are first applied to the pattern, whose sum the length is.
  if (changed == Rules::kUnequalSpacing && rect && rect->GetSpacingMode(d) == kUnequalSpacing)
    if (QARPrtModifyRectangularPatternCommand* command = CurrentRectangularCommand()) command->ActUnequalSpacing();
  // The mode comes from the combo of the changed direction and tells which of instances, spacing
  // and length follows from the other two.
  parameters_.Derive(GetPattern(), d, changed, ComboMode(d));
  switch (changed) {
    case Rules::kCount: {
      Dispatch(d == 1 ? QARPrtNumber1Event() : QARPrtNumber2Event());
      const auto* symmetric =
          GetChild<QARVidCtlButton>(d == 1 ? SymmetricalDistributionBttn1 : SymmetricalDistributionBttn2);
      // A symmetrical distribution depends on the number of instances, so its event follows the
      // count's when the button is checked. With "Number2" and the button on, QARPrtNumber2Event
      // goes out first and QARPrtSymmetricDist2Event second.
      if (symmetric && symmetric->GetCheckState() == QARVidChecked)
        Dispatch(d == 1 ? QARPrtSymmetricDist1Event() : QARPrtSymmetricDist2Event());
      break;
    }
    case Rules::kSpacing:
      Dispatch(d == 1 ? QARPrtStep1Event() : QARPrtStep2Event());
      break;
    case Rules::kLength:
      Dispatch(d == 1 ? QARPrtLength1Event() : QARPrtLength2Event());
      break;
    // A change of an unequal spacing ends here without an event, because the command is called
    // directly above.
    default:
      break;
  }
}

// The circular pattern widget: its children, its set-up, its events, the objects to pattern, the
// axis and the options.
#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"

#include "circpattern/vid/CircPatternPanelVidWidgetCatalog.h"
#include "framework/vid/CheckButtonState.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/PatternParameterJournal.h"
#include "qar/catalogs.h"
#include "qar/features/algoconfig.h"
#include "qar/features/pattern.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "qar/sketch.h"

// Turns clicks on the circular pattern's controls into changes of the pattern and into events for
// whoever subscribed. TemplateDataUpdated collects the child controls into children_,
// InitializeWidget then fills them, and the handlers reach them through GetChild, testing for null
// where they call a control directly. The option handlers for stagger, half spacing and simplified
// geometry write the pattern, mostly through parameters_, and dispatch their event last, so a
// listener finds the pattern already changed. The alignment, reverse and field clicks write
// nothing here and only announce themselves. SetOptionsFromPattern and SetStagerStepSensitivity
// keep the dependent controls in step with the stagger.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtCircPatternPanelVidWidget, QARPrtPatternPanelVidWidget)

using Widget = QARPrtCircPatternPanelVidWidget;

// An event needs its definition here before a handler below can dispatch it or AddEventHandlers
// can subscribe to it.
QAR_PRT_VID_DEFINE_EVENT(Widget, QARDirReferenceEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARObjToPatternClickEditorEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtAngleXYChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtAxialRefParamEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtClickCheckBoxEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtInvert1ClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtInvert2ClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtLength1ChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtLength2ChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelectorReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumber1ChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumber2ChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumberUChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumberVChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtStep1ChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtStep2ChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtUnequalStepEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARSimplfAndStaggerClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARStaggerStepChangeEvent)

namespace {

// The keep-specification label and the empty objects field are the three pattern widgets' texts.
constexpr const char* kPatternCatalog = "QARPrtRectPatternPanelVidWidget";
// InitializePagesAndOptions and SaveVidPreferences must use this same key; with two different keys
// the options saved would not be the ones read at the next set-up.
constexpr const char* kLayoutOptionsKey = "CircPattern_LayoutOptions";

using Finder = QARPrtVidChildSpec::Finder;
const Finder kButton = &QARPrtVidChildFinder<QARVidCtlButton>;
const Finder kLabel = &QARPrtVidChildFinder<QARVidGPLabel>;
const Finder kControl = &QARPrtVidChildFinder<QARVidCtl>;
const Finder kCombo = &QARPrtVidChildFinder<QARVidCtlSimpleCombo>;

// A row's position is the child's index, so the rows must follow the order of the widget's child
// enumeration: GetChild(CheckStagger) relies on the "CheckStagger" row standing at that index. A
// row too many does not compile, but one too few leaves a last entry with neither name nor finder.
// The finder's type must also agree with the type the callers give to GetChild.
const QARPrtVidChildSpec kChildSpecs[Widget::kChildren] = {
    {"ObjToPattLabel", kLabel},
    {"ObjToPattSelector", &QARPrtVidChildFinder<QARKstVidMultiSelector>},
    {"CheckStagger", kButton},
    {"CheckSimplifiedRep", kButton},
    {"CheckRadialAlignment", kButton},
    {"KeepSpec", &QARPrtVidChildFinder<QARVidCtlCheckBox>},
    {"ReferenceElementLabel", kLabel},
    {"RefDirSelector", &QARPrtVidChildFinder<QARKstVidSelector>},
    {"ReverseDir", kButton},
    {"ParametersLabel", kLabel},
    {"ParametersCombo1", kCombo},
    {"ParametersCombo2", kCombo},
    {"InstancesLabel", kLabel},
    {"InstancesSpinner", kControl},
    {"AngularSpacingLabel", kLabel},
    {"AngularSpacingSpinner", kControl},
    {"TotalAngleLabel", kLabel},
    {"TotalAngleSpinner", kControl},
    {"PositionInAngularDirLabel", kLabel},
    {"PositionInAngularDirSpinner", kControl},
    {"CircleLabel", kLabel},
    {"CircleSpinner", kControl},
    {"CircleSpacingLabel", kLabel},
    {"CircleSpacingSpinner", kControl},
    {"CrownthicknessLabel", kLabel},
    {"CrownthicknessSpinner", kControl},
    {"PositionInRadialDirLabel", kLabel},
    {"PositionInRadialDirSpinner", kControl},
    {"RotationAngleLabel", kLabel},
    {"RotationAngleSpinner", kControl},
    {"CheckHalfSpacing", kButton},
    {"Tabs", &QARPrtVidChildFinder<QARVidCtlTab>},
    {"ParametersLabel2", kLabel},
    {"RotationAngleLabel2", kLabel},
    {"RotationAngleSpinner2", kControl},
    {"StaggerStepLabel2", kLabel},
    {"StaggerStepSpinner2", kControl},
    {"HalfSpacingLabel", kLabel},
    {"StaggerLabelSyp", kLabel},
    {"OptionsExpanderSyp", &QARPrtVidChildFinder<QARVidCtlExpander>},
    {"WarningBtn", kButton},
};

QARUnicodeString Message(const char* key) {
  return QARMsgCatalog::BuildMessage(kCircPatternPanelVidWidgetCatalog, key, nullptr, 0, "");
}

}  // namespace

QARPrtCircPatternPanelVidWidget::QARPrtCircPatternPanelVidWidget(QARCommand* father, const QARString& name,
                                                                 int& contextCode)
    : QARPrtPatternPanelVidWidget(father, name) {
  // The child slots are nulled before SetUp, so nothing that runs from there on can meet an unset
  // pointer in children_.
  Init();
  SetUp(contextCode, "QARPrtCircPatternPanelVidWidget.sypstyle");
}

// Takes no context and no style file: unlike the other constructor it does not call SetUp, and
// only names its template.
QARPrtCircPatternPanelVidWidget::QARPrtCircPatternPanelVidWidget() {
  Init();
  SetTemplateName("Default");
}

QARPrtCircPatternPanelVidWidget::~QARPrtCircPatternPanelVidWidget() {
  // Comes before Init, while the child pointers are still in place.
  RemoveTotalCallback();
  Init();
}

// Only forgets the pointers and deletes no control. The loop variable is a reference to the
// pointer, so the slots themselves become null and not a copy of them.
void QARPrtCircPatternPanelVidWidget::Init() {
  for (QARVidWidget*& child : children_) child = nullptr;
}

// Binds the handlers to the names by which they are looked up as text. Renaming a method is
// checked by the compiler, while a changed string is not, so both have to be kept in step by hand.
// The clicks in the objects field and the reference field are not in this list, as
// AddEventHandlers subscribes those in code.
void QARPrtCircPatternPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  builder.EventHandler<&Widget::OnSelectFirstParameterCombo>("OnSelectFirstParameterCombo")
      .EventHandler<&Widget::OnSelectSecondParameterCombo>("OnSelectSecondParameterCombo")
      .EventHandler<&Widget::OnClickRadialAlignmentButton>("OnClickRadialAlignmentButton")
      .EventHandler<&Widget::OnClickKeepSpecButton>("OnClickKeepSpecButton")
      .EventHandler<&Widget::OnClickTabButton>("OnClickTabButton")
      .EventHandler<&Widget::OnClickStaggerButton>("OnClickStaggerButton")
      .EventHandler<&Widget::OnClickSimplifiedRepButton>("OnClickSimplifiedRepButton")
      .EventHandler<&Widget::OnClickReverseDirButton>("OnClickReverseDirButton")
      .EventHandler<&Widget::OnClickHalfSpacingButton>("OnClickHalfSpacingButton");
}

void QARPrtCircPatternPanelVidWidget::TemplateDataUpdated() {
  // The base class handles the new template first, and only then are this widget's own children
  // looked up.
  QARPrtPatternPanelVidWidget::TemplateDataUpdated();
  FindChildren(children_, kChildSpecs,
               {ObjToPattSelector, KeepSpec, StaggerStepSpinner2, Tabs, WarningBtn, OptionsExpanderSyp,
                ParametersCombo1, ParametersCombo2});
}

void QARPrtCircPatternPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { SetPatternFeature(feature); }

// The order matters: the combos have their lines before SetPattern runs, the stagger step editor
// is bound after it, and the events are subscribed once the controls are filled.
void QARPrtCircPatternPanelVidWidget::InitializeWidget() {
  InitializeObjectsField(GetChild<QARVidGPLabel>(ObjToPattLabel), kCircPatternPanelVidWidgetCatalog, kPatternCatalog);
  InitializeParameterCombos();
  InitializeReferenceFrame();
  SetPattern();
  InitializeGenericStackFrame();
  InitializeParameterFrames();
  InitializeStaggerLabels();
  AddEventHandlers();
  if (auto* alignment = GetChild<QARVidCtlButton>(CheckRadialAlignment))
    alignment->SetCheckState(alignment->GetCheckState() == QARVidChecked ? QARVidUnchecked : QARVidChecked);
}

void QARPrtCircPatternPanelVidWidget::InitializeParameterCombos() {
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(ParametersLabel), "ParameterComboLabel",
                         kCircPatternPanelVidWidgetCatalog);
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(ParametersLabel2), "ParameterComboLabel",
                         kCircPatternPanelVidWidgetCatalog);
  if (auto* angular = GetChild<QARVidCtlSimpleCombo>(ParametersCombo1)) {
    // Emptying the combo first keeps a second set-up from doubling the lines, which would give ten
    // angular modes in place of five.
    angular->RemoveAllLines();
    for (const char* key : {"InstanceAndTotalAngle", "InstanceAndAngularSpacing", "AngularSpacingAndTotalAngle",
                            "CompleteCrown", "UnequalAngularSpacing"})
      angular->SetLine(Message(key), nullptr, -1);
  }
  if (auto* crown = GetChild<QARVidCtlSimpleCombo>(ParametersCombo2)) {
    crown->RemoveAllLines();
    // The order of the keys is the order of the lines, so a line's position stands for its mode.
    // Inserting a key in the middle would shift the positions after it:
    // "CircleSpacingAndCrownThickness" is at index 2 now and would move to 3.
    for (const char* key : {"CircleAndCrownThickness", "CircleAndCrownSpacing", "CircleSpacingAndCrownThickness"})
      crown->SetLine(Message(key), nullptr, -1);
  }
}

void QARPrtCircPatternPanelVidWidget::InitializeReferenceFrame() {
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(ReferenceElementLabel), "RefDirEltLabel",
                         kCircPatternPanelVidWidgetCatalog);
  InitializeReferenceSelector(GetChild<QARKstVidSelector>(RefDirSelector), kCircPatternPanelVidWidgetCatalog,
                              "RefDirFlag", "RefDirField");
}

void QARPrtCircPatternPanelVidWidget::InitializeGenericStackFrame() {
  // With the setting at 0 the stagger button is not made visible here and the step editor gets no
  // parameter. The pages and the option tooltips below are set up in both cases.
  if (prt_pattern_stagger != 0) {
    if (auto* stagger = GetChild<QARVidCtlButton>(CheckStagger)) stagger->SetVisibleFlag(1);
    InitializeLabelWithNLS(GetChild<QARVidGPLabel>(StaggerStepLabel2), "StaggerSteplabel",
                           kCircPatternPanelVidWidgetCatalog);
    // The editor receives the parameter that parameters_ holds at this moment, so the call belongs
    // after SetPattern.
    InitializeVidFrameParameter(this, parameters_[CircPatternParameters::kStaggerStep].get(),
                                GetChild<QARVidCtl>(StaggerStepSpinner2), "StaggerStepSpinner", QARQvo::QARQvoNoLabel);
  }
  InitializePagesAndOptions({{GetChild<QARVidCtlButton>(CheckRadialAlignment), "I_RadialAlignTooltip"},
                             {GetChild<QARVidCtlButton>(CheckSimplifiedRep), "I_SimplifiedRepTooltip"},
                             {GetChild<QARVidCtlButton>(CheckStagger), "I_StaggerCircularTooltip"}},
                            kLayoutOptionsKey);
}

// Runs whatever the stagger setting is, so the step label has its text even when
// InitializeGenericStackFrame skipped it.
void QARPrtCircPatternPanelVidWidget::InitializeStaggerLabels() {
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(HalfSpacingLabel), "KeyHalfStag", kCircPatternPanelVidWidgetCatalog);
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(StaggerStepLabel2), "StaggerSteplabel",
                         kCircPatternPanelVidWidgetCatalog);
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(StaggerLabelSyp), "StaggerOption", kCircPatternPanelVidWidgetCatalog);
}

void QARPrtCircPatternPanelVidWidget::SaveVidPreferences() { SaveOptionsExpander(kLayoutOptionsKey); }

void QARPrtCircPatternPanelVidWidget::AddEventHandlers() {
  using S = QARPrtVidEventSubscription;
  SubscribeObjectsField(this, &Widget::ActivateItemSelectorEditor);
  SubscribeSelectorClicks(GetChild<QARKstVidSelector>(RefDirSelector), this, &Widget::OnDirReferenceEditorClick);
  // The widget subscribes to its own event, so dispatching QARPrtClickCheckBoxEvent on it applies
  // the keep-specification choice just as the named handler does.
  S::Subscribe(this, QARPrtClickCheckBoxEvent(), this, &Widget::OnClickKeepSpecButton);
}

// ---------------------------------------------------------------------------------------------
// What the command reads and shows
// ---------------------------------------------------------------------------------------------
int QARPrtCircPatternPanelVidWidget::GetSelectedPage() const { return SelectedTabPage(); }

void QARPrtCircPatternPanelVidWidget::ManageIconForWarning(unsigned char show) {
  ShowWarningButton(show, kCircPatternPanelVidWidgetCatalog);
}

void QARPrtCircPatternPanelVidWidget::SetAxialText(QARISpecObject_var element) {
  ShowInReferenceSelector(GetChild<QARKstVidSelector>(RefDirSelector), element);
}

// Takes the focus from the field and nothing more; the element it shows is left as it is.
void QARPrtCircPatternPanelVidWidget::ClearReferenceDirectionField() {
  if (auto* selector = GetChild<QARKstVidSelector>(RefDirSelector)) selector->SetHasFocus(0);
}

void QARPrtCircPatternPanelVidWidget::SetSelectorIndicatorVisibility(unsigned char visible) {
  if (auto* selector = GetChild<QARKstVidSelector>(RefDirSelector)) selector->SetIndicatorVisibility(visible);
}

// ---------------------------------------------------------------------------------------------
// Objects to pattern, axis and keep specification
// ---------------------------------------------------------------------------------------------
void QARPrtCircPatternPanelVidWidget::ActivateItemSelectorEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // The focus moves before the event goes out, so a listener that asks for a selection finds the
  // objects field already active.
  FocusObjectsField({GetChild<QARKstVidSelector>(RefDirSelector)});
  Dispatch(QARObjToPatternClickEditorEvent());
}

void QARPrtCircPatternPanelVidWidget::OnDirReferenceEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The list of other selectors is empty because this widget has a single reference selector.
  FocusReferenceSelector(GetChild<QARKstVidSelector>(RefDirSelector), {});
  Dispatch(QARDirReferenceEditorClickEvent());
}

void QARPrtCircPatternPanelVidWidget::OnClickKeepSpecButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The conversion gives null when there is no pattern yet or when the feature is not a circular
  // pattern; the click is then ignored.
  if (!QARICircPatt_var(GetPattern())) return;
  ApplyKeepSpecification();
}

// ---------------------------------------------------------------------------------------------
// Options
// ---------------------------------------------------------------------------------------------
void QARPrtCircPatternPanelVidWidget::OnClickRadialAlignmentButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // Mind the pairing: Invert1 reports the radial alignment and Invert2 the reversed axis. Swapping
  // them would send each click to the other's listener.
  Dispatch(QARPrtInvert1ClickEvent());
}

void QARPrtCircPatternPanelVidWidget::OnClickReverseDirButton(QARBaseUnknown*, QARSYPEventArgs*) {
  Dispatch(QARPrtInvert2ClickEvent());
}

// Has nothing to do on a page change, as GetSelectedPage reads the page when asked, but
// DescribeIntrospection registers it by name and so needs it to exist.
void QARPrtCircPatternPanelVidWidget::OnClickTabButton(QARBaseUnknown*, QARSYPEventArgs*) {}

// Flips the button instead of setting a given state, so two calls cancel each other out. A state
// other than checked becomes checked. The pattern is not written and no event is dispatched here.
void QARPrtCircPatternPanelVidWidget::ModifyRotate() {
  if (auto* alignment = GetChild<QARVidCtlButton>(CheckRadialAlignment))
    alignment->SetCheckState(alignment->GetCheckState() == QARVidChecked ? QARVidUnchecked : QARVidChecked);
}

void QARPrtCircPatternPanelVidWidget::OnClickStaggerButton(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARISpecObject_var pattern = GetPattern();
  if (!QARICircPatt_var(pattern)) return;
  const bool on = IsButtonChecked(GetChild<QARVidCtlButton>(CheckStagger));
  // The pattern takes the stagger before the controls are adjusted and the event is sent.
  parameters_.ApplyStagger(pattern, on);
  SetStagParamSensitivity(on ? 1 : 0);
  // A staggered pattern shows all its instances: no simplified representation.
  if (auto* simplified = GetChild<QARVidCtlButton>(CheckSimplifiedRep)) {
    // Switching the stagger off enables this button again but does not bring back a check removed
    // when the stagger was switched on.
    if (on) simplified->SetCheckState(QARVidUnchecked);
    simplified->SetEnableFlag(on ? 0 : 1);
  }
  // May also clear the half step in the pattern, so it has to precede the event.
  SetOptionsFromPattern();
  Dispatch(QARSimplfAndStaggerClickEvent());
}

void QARPrtCircPatternPanelVidWidget::OnClickHalfSpacingButton(QARBaseUnknown*, QARSYPEventArgs*) {
  auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing);
  if (prt_pattern_stagger_half == 0 || !QARICircPatt_var(GetPattern()) || !half) return;
  const bool on = IsButtonChecked(half);
  // The request to use half the spacing can be refused. Switching off, or a refusal, makes the
  // step editable; after a refusal the button is also unchecked, so that it does not show a half
  // step the pattern lacks.
  const bool taken = parameters_.ApplyHalfStep(GetPattern(), on);
  if (!on || !taken) {
    SetStagParamSensitivity(1);
    if (on) half->SetCheckState(QARVidUnchecked);
  }
  // The circles turn with the step: the command lays the instances out again.
  Dispatch(QARSimplfAndStaggerClickEvent());
}

void QARPrtCircPatternPanelVidWidget::OnClickSimplifiedRepButton(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARICircPatt_var circ(GetPattern());
  if (!circ) return;
  // Needs no parameter of this widget, hence the call on the class and not on parameters_. The
  // event is the one the stagger uses, so a listener cannot tell from it which option changed.
  CircPatternParameters::ApplySimplifiedGeometry(GetPattern(),
                                                 IsButtonChecked(GetChild<QARVidCtlButton>(CheckSimplifiedRep)));
  Dispatch(QARSimplfAndStaggerClickEvent());
}

// Decides from the stagger button, not from the pattern's own stagger. The half-spacing button is
// enabled when the stagger button is both enabled and checked, or when there is none. Otherwise it
// is disabled and a half step still in the pattern is removed, so this call can write the pattern.
// For example, a stagger button checked but disabled, with GetHalfStep() at 1, ends with the half
// step off and its button unchecked. No event is sent, which is left to the caller.
void QARPrtCircPatternPanelVidWidget::SetOptionsFromPattern() {
  const QARICircPatt_var circ(GetPattern());
  auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing);
  if (!circ || !half || prt_stagger_circpattern == 0) return;
  const auto* stagger = GetChild<QARVidCtlButton>(CheckStagger);
  if (!stagger || (stagger->GetEnableFlag() && IsButtonChecked(stagger))) {
    half->SetEnableFlag(1);
    return;
  }
  half->SetEnableFlag(0);
  if (circ->GetHalfStep() == 1) {
    parameters_.ApplyHalfStep(GetPattern(), false);
    half->SetCheckState(QARVidUnchecked);
  }
}

void QARPrtCircPatternPanelVidWidget::SetStagerStepSensitivity(unsigned char enabled) {
  // A stagger the older platform generation cannot read is not offered while data must stay
  // readable by it.
  if (QARZwZqLevelServices::KeepsCompatibilityWith(QARZwZqLevelServices::TestedOlderRelease())) enabled = 0;
  auto* stagger = GetChild<QARVidCtlButton>(CheckStagger);
  const QARICircPatt_var circ(GetPattern());
  if (!stagger || !circ) return;
  stagger->SetEnableFlag(enabled);
  // Starts from a locked step editor; it is unlocked below only for a staggered pattern whose
  // stagger is on offer.
  SetStagParamSensitivity(0);
  // Preset to false, so a query that does not fill it in counts as not staggered.
  bool staggered = false;
  circ->IsStaggered(staggered);
  if (staggered) {
    // Changes the display only: when the stagger is not on offer the button is unchecked, while
    // the pattern is not written.
    stagger->SetCheckState(enabled ? QARVidChecked : QARVidUnchecked);
    if (enabled) SetStagParamSensitivity(1);
  }
  // Has to come last, because a half step fixes the value and overrules the stagger. With enabled
  // at 1, a staggered pattern and half spacing checked, the sensitivity goes 0, 1 and back to 0.
  if (IsButtonChecked(GetChild<QARVidCtlButton>(CheckHalfSpacing))) SetStagParamSensitivity(0);
}

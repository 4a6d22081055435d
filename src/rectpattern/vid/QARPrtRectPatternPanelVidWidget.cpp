// The rectangular pattern widget: its children, its set-up, its events and the objects to pattern.
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/PatternParameterJournal.h"
#include "qar/catalogs.h"
#include "qar/features/pattern.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "rectpattern/vid/RectPatternPanelVidWidgetCatalog.h"

// Brings up the rectangular pattern panel from its style: once the template data arrive,
// TemplateDataUpdated looks up the named children, and InitializeWidget then fills them and
// connects the clicks. The children lie in one array indexed by Child, which GetChild reads and
// casts, so the table of names, the enum and the casts have to agree. SetPattern reads the
// pattern's parameters before the editors are built over them, which fixes the order of the
// set-up. User actions leave the panel through Dispatch as named events, to which the definition
// command listens.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtRectPatternPanelVidWidget, QARPrtPatternPanelVidWidget)

using Widget = QARPrtRectPatternPanelVidWidget;

// Each of these defines the static accessor that the header declares for one named event. Handlers
// pass the accessor's result to Dispatch and listeners subscribe with the same one, so an event
// added here needs its declaration in the header as well.
QAR_PRT_VID_DEFINE_EVENT(Widget, QARObjToPatternClickEditorEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtMultiSelectorReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARDirReference1EditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARDirReference2EditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARInvertDir1ClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARInvertDir2ClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumber1Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumber2Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtStep1Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtStep2Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtLength1Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtLength2Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumberUEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtNumberVEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtAngleXYEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtSymmetricDist1Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtSymmetricDist2Event)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtEqualSpacingEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtUnequalStepInFirstDirEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtUnequalStepInSecondDirEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARSimplfAndStaggerClickEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARStaggerStepChangeEvent)
QAR_PRT_VID_DEFINE_EVENT(Widget, QARPrtClickCheckBoxEvent)

namespace {

// One key for both ways: InitializeGenericStackFrame passes it when the expander is set up and
// SaveVidPreferences when its state is saved. If the two differed, the saved state would not be
// found again.
constexpr const char* kLayoutOptionsKey = "RectPattern_LayoutOptions";

using Finder = QARPrtVidChildSpec::Finder;
// The finder chosen for a child has to fit the type later asked of GetChild, because GetChild uses
// a static_cast and checks nothing at run time. A child looked up as a plain QARVidCtl, such as a
// spinner, must not be fetched as a button.
const Finder kButton = &QARPrtVidChildFinder<QARVidCtlButton>;
const Finder kLabel = &QARPrtVidChildFinder<QARVidGPLabel>;
const Finder kControl = &QARPrtVidChildFinder<QARVidCtl>;
const Finder kCombo = &QARPrtVidChildFinder<QARVidCtlSimpleCombo>;
const Finder kSelector = &QARPrtVidChildFinder<QARKstVidSelector>;

// The position in this table is the link to the enum: entry 0, "ObjToPattLabel", goes with Child
// value 0, and so on to "WarningBtn" just before kChildren. A surplus entry does not compile, but
// two swapped entries do, and would put the wrong widget behind a Child, so change the table and
// the enum together.
const QARPrtVidChildSpec kChildSpecs[Widget::kChildren] = {
    {"ObjToPattLabel", kLabel},
    {"ObjToPattSelector", &QARPrtVidChildFinder<QARKstVidMultiSelector>},
    {"CheckSymmetricalInst", kButton},
    {"CheckStagger1", kButton},
    {"CheckStagger2", kButton},
    {"CheckSimplifiedRep", kButton},
    {"KeepSpec", &QARPrtVidChildFinder<QARVidCtlCheckBox>},
    {"ReferenceElementLabel", kLabel},
    {"ReferenceElementLabel2", kLabel},
    {"RefDir1Selector", kSelector},
    {"RefDir2Selector", kSelector},
    {"ReverseDir1", kButton},
    {"ReverseDir2", kButton},
    {"ParametersLabel", kLabel},
    {"ParametersLabel2", kLabel},
    {"ParametersCombo1", kCombo},
    {"ParametersCombo2", kCombo},
    {"InstancesLabel", kLabel},
    {"InstancesLabel2", kLabel},
    {"InstancesSpinner1", kControl},
    {"InstancesSpinner2", kControl},
    {"SpacingLabel", kLabel},
    {"SpacingLabel2", kLabel},
    {"SpacingSpinner1", kControl},
    {"SpacingSpinner2", kControl},
    {"LengthLabel", kLabel},
    {"LengthLabel2", kLabel},
    {"LengthSpinner1", kControl},
    {"LengthSpinner2", kControl},
    {"PositionDir1Label", kLabel},
    {"PositionDirLabel2", kLabel},
    {"PositionDir1Spinner", kControl},
    {"PositionDir2Spinner", kControl},
    {"SymmetricalDistributionBttn1", kButton},
    {"SymmetricalDistributionBttn2", kButton},
    {"RotationAngleLabel", kLabel},
    {"RotationAngleSpinner", kControl},
    {"StaggerStepLabel", kLabel},
    {"CheckHalfSpacing", kButton},
    {"StaggerStepSpinner", kControl},
    {"RotationAngleSpinner2", kControl},
    {"RotationAngleLabel2", kLabel},
    {"HalfSpacingLabel", kLabel},
    {"StaggerLabelSyp", kLabel},
    {"Tabs", &QARPrtVidChildFinder<QARVidCtlTab>},
    {"OptionsExpanderSyp", &QARPrtVidChildFinder<QARVidCtlExpander>},
    {"WarningBtn", kButton},
};

QARUnicodeString Message(const char* key) {
  return QARMsgCatalog::BuildMessage(kRectPatternPanelVidWidgetCatalog, key, nullptr, 0, "");
}

}  // namespace

QARPrtRectPatternPanelVidWidget::QARPrtRectPatternPanelVidWidget(QARCommand* father, const QARString& name,
                                                                 int& contextCode)
    : QARPrtPatternPanelVidWidget(father, name) {
  // Init comes before SetUp so that it cannot wipe out a child pointer which the set-up has
  // already led to.
  Init();
  SetUp(contextCode, "QARPrtRectPatternPanelVidWidget.sypstyle");
}

// Without a command and a context there is no SetUp here; only the template name is set.
QARPrtRectPatternPanelVidWidget::QARPrtRectPatternPanelVidWidget() {
  Init();
  SetTemplateName("Default");
}

QARPrtRectPatternPanelVidWidget::~QARPrtRectPatternPanelVidWidget() {
  // The parameters call back through a lambda that holds this widget, so they are unsubscribed
  // while the widget is still whole. A parameter changed later would otherwise reach a destroyed
  // object.
  RemoveTotalCallback();
  Init();
}

void QARPrtRectPatternPanelVidWidget::Init() {
  // The children belong to the template, so they are only forgotten here and not deleted.
  for (QARVidWidget*& child : children_) child = nullptr;
}

void QARPrtRectPatternPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  // The strings are the names by which the style finds its handlers. Renaming one compiles but
  // breaks the binding, and a method that the style names has to stay listed even if its body is
  // empty, as OnClickTabButton's is. The two combo handlers are inherited; the reference
  // selectors' clicks are missing because AddEventHandlers subscribes to them in code.
  builder.EventHandler<&Widget::OnSelectFirstParameterCombo>("OnSelectFirstParameterCombo")
      .EventHandler<&Widget::OnSelectSecondParameterCombo>("OnSelectSecondParameterCombo")
      .EventHandler<&Widget::OnClickKeepSpecButton>("OnClickKeepSpecButton")
      .EventHandler<&Widget::OnClickReverseDir1Button>("OnClickReverseDir1Button")
      .EventHandler<&Widget::OnClickReverseDir2Button>("OnClickReverseDir2Button")
      .EventHandler<&Widget::OnClickTabButton>("OnClickTabButton")
      .EventHandler<&Widget::OnClickStagger1Button>("OnClickStagger1Button")
      .EventHandler<&Widget::OnClickStagger2Button>("OnClickStagger2Button")
      .EventHandler<&Widget::OnClickHalfSpacingButton>("OnClickHalfSpacingButton")
      .EventHandler<&Widget::OnClickSymmetricalInstButton>("OnClickSymmetricalInstButton")
      .EventHandler<&Widget::OnClickSimplifiedRepButton>("OnClickSimplifiedRepButton")
      .EventHandler<&Widget::OnClickSymmetricalDistributionButton1>("OnClickSymmetricalDistributionButton1")
      .EventHandler<&Widget::OnClickSymmetricalDistributionButton2>("OnClickSymmetricalDistributionButton2");
}

void QARPrtRectPatternPanelVidWidget::TemplateDataUpdated() {
  QARPrtPatternPanelVidWidget::TemplateDataUpdated();
  // Until this lookup has run, GetChild gives null for each child, which is why the methods that
  // use children test the pointer first.
  FindChildren(children_, kChildSpecs,
               {ObjToPattSelector, KeepSpec, StaggerStepSpinner, Tabs, WarningBtn, OptionsExpanderSyp, ParametersCombo1,
                ParametersCombo2});
}

void QARPrtRectPatternPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { SetPatternFeature(feature); }

void QARPrtRectPatternPanelVidWidget::InitializeWidget() {
  InitializeObjectsField(GetChild<QARVidGPLabel>(ObjToPattLabel), kRectPatternPanelVidWidgetCatalog,
                         kRectPatternPanelVidWidgetCatalog);
  // The combos get their lines before SetPattern, which selects one of them by index.
  InitializeParameterCombo(ParametersLabel, ParametersCombo1);
  InitializeParameterCombo(ParametersLabel2, ParametersCombo2);
  InitializeReferenceFrame();
  // SetPattern has to come before InitializeParameterFrames: it loads parameters_, and the editors
  // are then built over those parameters. The other way round, they would be built over parameters
  // not yet read.
  SetPattern();
  InitializeGenericStackFrame();
  InitializeParameterFrames();
  AddEventHandlers();
}

void QARPrtRectPatternPanelVidWidget::InitializeParameterCombo(Child label, Child combo) {
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(label), "ParameterComboLabel", kRectPatternPanelVidWidgetCatalog);
  auto* box = GetChild<QARVidCtlSimpleCombo>(combo);
  if (!box) return;
  // Clearing first keeps the indices starting at 0 if the combo already holds lines, since those
  // indices are used as mode numbers.
  box->RemoveAllLines();
  // The order of the keys defines the spacing mode, because ModifyComboDrivingby writes the
  // selected index to the pattern as it is: 0 is instances and length, 1 instances and spacing, 2
  // spacing and length, 3 instances and unequal spacing. Choosing the third line thus stores mode
  // 2. Reordering the keys would change what stored modes mean.
  for (const char* key : {"InstanceAndLength", "InstanceAndSpacing", "SpacingAndLength", "InstanceAndUnequalSpacing"})
    box->SetLine(Message(key), nullptr, -1);
}

void QARPrtRectPatternPanelVidWidget::InitializeReferenceFrame() {
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(ReferenceElementLabel), "RefDirEltLabel",
                         kRectPatternPanelVidWidgetCatalog);
  InitializeLabelWithNLS(GetChild<QARVidGPLabel>(ReferenceElementLabel2), "RefDirEltLabel",
                         kRectPatternPanelVidWidgetCatalog);
  // Both labels share one text; the selectors' own message keys are what tells the two directions
  // apart.
  InitializeReferenceSelector(GetChild<QARKstVidSelector>(RefDir1Selector), kRectPatternPanelVidWidgetCatalog,
                              "Direction1Flag", "Direction1Field");
  InitializeReferenceSelector(GetChild<QARKstVidSelector>(RefDir2Selector), kRectPatternPanelVidWidgetCatalog,
                              "Direction2Flag", "Direction2Field");
}

void QARPrtRectPatternPanelVidWidget::InitializeGenericStackFrame() {
  // The half-spacing button is not in this list: its tooltip is set in InitializeParameterFrames,
  // together with the stagger labels, and depends on the stagger setting.
  InitializePagesAndOptions({{GetChild<QARVidCtlButton>(CheckStagger1), "I_Stagger1Tooltip"},
                             {GetChild<QARVidCtlButton>(CheckStagger2), "I_Stagger2Tooltip"},
                             {GetChild<QARVidCtlButton>(CheckSimplifiedRep), "I_SimplifiedRepTooltip"},
                             {GetChild<QARVidCtlButton>(CheckSymmetricalInst), "I_SymmetricalInstTooltip"}},
                            kLayoutOptionsKey);
}

void QARPrtRectPatternPanelVidWidget::SaveVidPreferences() { SaveOptionsExpander(kLayoutOptionsKey); }

void QARPrtRectPatternPanelVidWidget::AddEventHandlers() {
  using S = QARPrtVidEventSubscription;
  // The handlers are connected at the end of InitializeWidget, so what the filling of the panel
  // raises does not come back through them.
  SubscribeObjectsField(this, &Widget::ActivateItemSelectorEditor);
  for (auto [child, handler] : {std::pair{RefDir1Selector, &Widget::OnDirRef1EditorClick},
                                std::pair{RefDir2Selector, &Widget::OnDirRef2EditorClick}})
    SubscribeSelectorClicks(GetChild<QARKstVidSelector>(child), this, handler);
  // The widget listens to its own event here. The same handler is also offered to the style by
  // name, so it can be reached in two ways and makes no use of its arguments.
  S::Subscribe(this, QARPrtClickCheckBoxEvent(), this, &Widget::OnClickKeepSpecButton);
}

// ---------------------------------------------------------------------------------------------
// What the command reads and shows
// ---------------------------------------------------------------------------------------------
int QARPrtRectPatternPanelVidWidget::GetSelectedPage() const { return SelectedTabPage(); }

void QARPrtRectPatternPanelVidWidget::ManageIconForWarning(unsigned char show) {
  ShowWarningButton(show, kRectPatternPanelVidWidgetCatalog);
}

// ---------------------------------------------------------------------------------------------
// Objects to pattern and keep specification
// ---------------------------------------------------------------------------------------------
void QARPrtRectPatternPanelVidWidget::ActivateItemSelectorEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // The focus moves before the event goes out, so a listener already finds the objects field
  // active. The arguments are ignored, which lets SetPattern call this with nulls to start the
  // panel on the objects field.
  FocusObjectsField({GetChild<QARKstVidSelector>(RefDir1Selector), GetChild<QARKstVidSelector>(RefDir2Selector)});
  Dispatch(QARObjToPatternClickEditorEvent());
}

void QARPrtRectPatternPanelVidWidget::OnClickKeepSpecButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // A feature that is null or not a rectangular pattern fails this cast, and the click then
  // changes nothing.
  if (!QARIRectPatt_var(GetPattern())) return;
  ApplyKeepSpecification();
}

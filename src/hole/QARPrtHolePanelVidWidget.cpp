// The widget of the hole widget panel: its children, its events, the operations its command calls,
// its preferences and its style properties. The frames are filled in the Types and Rows files.
#include "hole/QARPrtHolePanelVidWidget.h"

#include "framework/vid/QARKstHelpPicture.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "hole/HolePanelVidWidgetCatalog.h"
#include "qar/catalogs.h"
#include "qar/guimenus.h"

// Links the controls of the hole panel to the command that edits the hole. TemplateDataUpdated
// looks up the named controls and keeps them in children_, InitializeWidget then fills the frames
// and subscribes the selectors, and the helpers reach a control through its Child index. User
// actions leave as events raised with DispatchNew, while the command sends elements, focus and
// visibility back through the setters. The hole itself is not modified in the code here.
// SaveVidPreferences stores which parts of the panel are open.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtHolePanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidSimpleHoleCreation)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidTaperedHoleCreation)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidCBHoleCreation)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidCSHoleCreation)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidCDHoleCreation)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidCSHoleModeModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidCBAnchorPointModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidTaperedAnchorPointModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidCDAnchorPointModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidCDModeModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidHoleBottomTypeModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidHoleBottomTypeModificationOutUI)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidHoleLimitTypeModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleLimitEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidHoleNormalDirection)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidHoleNotNormalDirection)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleDirectionReverseClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleDirectionEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleMainDiameterKVDBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleCBDiameterKVDBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleCDDiameterKVDBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleSketcherBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidAddThreadHoleModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidRemoveThreadHoleModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleThreadSideRightModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleThreadSideLeftModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleCreateOrChangeThreadStandard)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleRemoveThreadStandard)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleThreadBottomTypeModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleThreadLimiteditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleCreateOrChangeGeometricStandard)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtHoleRemoveGeometricStandard)
QAR_PRT_VID_DEFINE_EVENT(QARPrtHolePanelVidWidget, QARPrtVidHoleDescriptionParameterModification)

namespace {

using Widget = QARPrtHolePanelVidWidget;

// Names under which SaveVidPreferences stores the panel's state; changing one would leave the
// value saved under the old name unused.
const char* const kHelpPictureKey = "Hole_HelpPicture";
const char* const kMechInterfaceKey = "Hole_MechInterface";
const char* const kDeformationKey = "Hole_Deformation";

using Finder = QARPrtVidChildSpec::Finder;
// One finder for each control class, so that the table below states both the name of a child and
// the type it is looked up as.
const Finder kButton = &QARPrtVidChildFinder<QARVidCtlButton>;
const Finder kFrame = &QARPrtVidChildFinder<QARVidCtl>;
const Finder kLabel = &QARPrtVidChildFinder<QARVidGPLabel>;
const Finder kCombo = &QARPrtVidChildFinder<QARVidCtlSimpleCombo>;
const Finder kSelector = &QARPrtVidChildFinder<QARKstVidSelector>;
const Finder kExpander = &QARPrtVidChildFinder<QARVidCtlExpander>;
const Finder kSeparator = &QARPrtVidChildFinder<QARKstVidSeparator>;

// In the order of Widget::Child.
const QARPrtVidChildSpec kChildSpecs[Widget::kChildren] = {
    {"SimpleHoleBtn", kButton},
    {"TaperedHoleBtn", kButton},
    {"CBHoleBtn", kButton},
    {"CSHoleBtn", kButton},
    {"CDHoleBtn", kButton},
    {"HoleThreadBtn", kButton},
    {"ParmHoleMainDiameter", kFrame},
    {"ParmHoleMainDepth", kFrame},
    {"LabelHoleMainDiameter", kLabel},
    {"LabelHoleMainDepth", kLabel},
    {"SketchPositionBtn", kButton},
    {"KVDMainDiameterBtn", kButton},
    {"ComboSimpleHoleGeomStd", kCombo},
    {"ComboTaperedHoleGeomStd", kCombo},
    {"ComboCBHoleGeomStd", kCombo},
    {"ComboCSHoleGeomStd", kCombo},
    {"ComboCDHoleGeomStd", kCombo},
    {"LabelHoleGeomStd", kLabel},
    {"LabelHoleGeomDesc", kLabel},
    {"ParmHoleGeomDesc", kFrame},
    {"ComboHoleBottomType", kCombo},
    {"LabelHoleBottomType", kLabel},
    {"LabelHoleBottomAngle", kLabel},
    {"ParmHoleBottomAngle", kFrame},
    {"ComboHoleLimitType", kCombo},
    {"LabelHoleLimitType", kLabel},
    {"LabelHoleLimitTypeSelect", kLabel},
    {"SelectorHoleLimitType", kSelector},
    {"LabelHoleLimitOffset", kLabel},
    {"ParmHoleLimitOffset", kFrame},
    {"LabelHoleDirectionSelect", kLabel},
    {"SelectorHoleDirection", kSelector},
    {"HoleReverseDirectionBtn", kButton},
    {"ParmHoleThreadDiameter", kFrame},
    {"LabelHoleThreadDiameter", kLabel},
    {"ParmHoleThreadDepth", kFrame},
    {"LabelHoleThreadDepth", kLabel},
    {"ParmHolePitch", kFrame},
    {"LabelHolePitch", kLabel},
    {"LabelHoleThreadStd", kLabel},
    {"ComboHoleThreadStd", kCombo},
    {"ParmHoleThreadDesc", kFrame},
    {"LabelHoleThreadDesc", kLabel},
    {"LabelComboHoleThreadDepth", kLabel},
    {"ComboHoleThreadDepth", kCombo},
    {"LabelHoleThreadLimit", kLabel},
    {"SelectorHoleThreadLimit", kSelector},
    {"LabelComboHoleThreadSide", kLabel},
    {"ComboHoleThreadSide", kCombo},
    {"LabelHoleTaperedAngle", kLabel},
    {"ParmHoleTaperedAngle", kFrame},
    {"LabelComboTaperedAnchorPoint", kLabel},
    {"ComboHoleTaperedAnchorPoint", kCombo},
    {"LabelHoleCBDiameter", kLabel},
    {"ParmHoleCBDiameter", kFrame},
    {"LabelHoleCBDepth", kLabel},
    {"ParmHoleCBDepth", kFrame},
    {"KVDCBDiameterBtn", kButton},
    {"LabelComboCBAnchorPoint", kLabel},
    {"ComboHoleCBAnchorPoint", kCombo},
    {"LabelHoleCSDiameter", kLabel},
    {"ParmHoleCSDiameter", kFrame},
    {"LabelHoleCSDepth", kLabel},
    {"ParmHoleCSDepth", kFrame},
    {"LabelHoleCSAngle", kLabel},
    {"ParmHoleCSAngle", kFrame},
    {"LabelComboCSMode", kLabel},
    {"ComboHoleCSMode", kCombo},
    {"LabelHoleCDDiameter", kLabel},
    {"ParmHoleCDDiameter", kFrame},
    {"KVDCDDiameterBtn", kButton},
    {"LabelHoleCDSunkDiameter", kLabel},
    {"ParmHoleCDSunkDiameter", kFrame},
    {"LabelHoleCDDepth", kLabel},
    {"ParmHoleCDDepth", kFrame},
    {"LabelHoleCDAngle", kLabel},
    {"ParmHoleCDAngle", kFrame},
    {"LabelComboCDAnchorPoint", kLabel},
    {"LabelComboCDMode", kLabel},
    {"ComboHoleCDAnchorPoint", kCombo},
    {"ComboHoleCDMode", kCombo},
    {"HoleMIExpander", kExpander},
    {"HoleDeformationExpander", kExpander},
    {"TypeHoleSeparator", kSeparator},
    {"ThreadHoleSeparator", kSeparator},
    {"LabelHolePosition", kLabel},
    {"HoleHelpPicture", &QARPrtVidChildFinder<QARKstHelpPicture>},
    {"HoleHelpBtn", kButton},
};

// Text shown to the user is looked up by key in the panel's own catalog, so a new key has to be
// added there too.
QARUnicodeString widgetMessage(const char* key) { return QARMsgCatalog::BuildMessage(kHolePanelVidWidgetCatalog, key); }

// The editor and the indicator of a selector raise separate events; both are led to the same
// method, so a click on either has the same effect. A selector that was not found is passed over.
void subscribeClicks(QARKstVidSelector* selector, Widget* widget, QARPrtVidEventSubscription::Method<Widget> method) {
  if (!selector) return;
  QARPrtVidEventSubscription::Subscribe(selector, QARKstVidSelector::QARKstClickOnSelectorEditor(), widget, method);
  QARPrtVidEventSubscription::Subscribe(selector, QARKstVidSelector::QARKstClickOnSelectorIndicator(), widget, method);
}

// The expander of a section, 1 when it is expanded.
int expandedState(const QARVidCtlExpander* expander) { return expander && expander->GetExpandedFlag() == 1 ? 1 : 0; }

}  // namespace

QARPrtHolePanelVidWidget::QARPrtHolePanelVidWidget(QARCommand* dialog, const QARString& name, unsigned char appStyle)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // Has to come before the next line: Init sets appStyle_ to 0 and would wipe out the flag
  // received from the dialog.
  Init();
  appStyle_ = appStyle;
  SetTemplateName("Default");
  SetCustomStyle("QARPrtHolePanelVidWidget.sypstyle", "Default", "");
  QARPrtVidCommandStackRelay::SubscribeCommandStack(this);
}

// Only the template name and the default values are set here: there is no parent dialog, no custom
// style and no subscription to the command stack, unlike in the other constructor.
QARPrtHolePanelVidWidget::QARPrtHolePanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtHolePanelVidWidget::~QARPrtHolePanelVidWidget() {
  // Done before Init, which clears feature_ and the children, so that the callback is removed
  // while the widget still has its state.
  ManageCallBackOnDescriptionParameter(0);
  Init();
  feature_ = nullptr;
}

// Shared by both constructors and the destructor. It only resets fields and removes no callback,
// so subscriptions must be dropped before it is called on a widget in use.
void QARPrtHolePanelVidWidget::Init() {
  feature_ = nullptr;
  miFactory_ = nullptr;
  father_ = nullptr;
  appStyle_ = 0;
  // Starting values of the three grid properties registered in DescribeIntrospection. They differ
  // only in their second argument, 12, 29 and 45, and stay in force until a setter replaces them.
  mainDiameterGridCst_ = QARVidLayGridConstraints(2, 12, 1, 1, 1, 1, 0, 0);
  cbDiameterGridCst_ = QARVidLayGridConstraints(2, 29, 1, 1, 1, 1, 0, 0);
  cdDiameterGridCst_ = QARVidLayGridConstraints(2, 45, 1, 1, 1, 1, 0, 0);
  // Taken by reference, as are the values and children in the loops below; a copy would leave the
  // members unset.
  for (unsigned char& built : frameBuilt_) built = 0;
  for (auto& values : remembered_)
    for (double& value : values) value = 0.0;
  bottomChange_ = 1;
  // Combo lines are numbered from 0, so -1 equals none of them and the first line compared with it
  // counts as different.
  lastLimitIndex_ = -1;
  // The children stay null until TemplateDataUpdated, so a helper called earlier finds no control.
  for (QARVidWidget*& child : children_) child = nullptr;
}

// Binds the names used outside the class to its methods. The strings are the contract: a C++
// method can be renamed freely, but its string must stay. The three grid names must also match
// those the setters pass to ChangeGridProperty. The text properties have a getter only.
void QARPrtHolePanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  builder
      .GridConstraintsAccessors<&Widget::GetMainDiameterGridCst, &Widget::SetMainDiameterGridCst>("MainDiameterGridCst")
      .GridConstraintsAccessors<&Widget::GetCBDiameterGridCst, &Widget::SetCBDiameterGridCst>("CBDiameterGridCst")
      .GridConstraintsAccessors<&Widget::GetCDDiameterGridCst, &Widget::SetCDDiameterGridCst>("CDDiameterGridCst")
      .TextProperty<&Widget::GetLabelMIExpander>("LabelMIExpander")
      .TextProperty<&Widget::GetLabelDeformationExpander>("LabelDeformationExpander")
      .EventHandler<&Widget::OnSimpleHoleButtonClick>("OnSimpleHoleButtonClick")
      .EventHandler<&Widget::OnTaperedHoleButtonClick>("OnTaperedHoleButtonClick")
      .EventHandler<&Widget::OnCBHoleButtonClick>("OnCBHoleButtonClick")
      .EventHandler<&Widget::OnCSHoleButtonClick>("OnCSHoleButtonClick")
      .EventHandler<&Widget::OnCDHoleButtonClick>("OnCDHoleButtonClick")
      .EventHandler<&Widget::OnSimpleHoleGeomStdComboClick>("OnSimpleHoleGeomStdComboClick")
      .EventHandler<&Widget::OnTaperedHoleGeomStdComboClick>("OnTaperedHoleGeomStdComboClick")
      .EventHandler<&Widget::OnCBHoleGeomStdComboClick>("OnCBHoleGeomStdComboClick")
      .EventHandler<&Widget::OnCSHoleGeomStdComboClick>("OnCSHoleGeomStdComboClick")
      .EventHandler<&Widget::OnCDHoleGeomStdComboClick>("OnCDHoleGeomStdComboClick")
      .EventHandler<&Widget::OnHoleLimitComboClick>("OnHoleLimitComboClick")
      .EventHandler<&Widget::OnHoleBottomTypeComboClick>("OnHoleBottomTypeComboClick")
      .EventHandler<&Widget::OnHoleReverseDirectionBtnClick>("OnHoleReverseDirectionBtnClick")
      .EventHandler<&Widget::OnHoleThreadButtonClick>("OnHoleThreadButtonClick")
      .EventHandler<&Widget::OnHoleTaperedAnchorPointComboClick>("OnHoleTaperedAnchorPointComboClick")
      .EventHandler<&Widget::OnHoleCBAnchorPointComboClick>("OnHoleCBAnchorPointComboClick")
      .EventHandler<&Widget::OnHoleCDAnchorPointComboClick>("OnHoleCDAnchorPointComboClick")
      .EventHandler<&Widget::OnHoleCSModeComboClick>("OnHoleCSModeComboClick")
      .EventHandler<&Widget::OnHoleCDModeComboClick>("OnHoleCDModeComboClick")
      .EventHandler<&Widget::OnHoleKVDMainDiameterBtnClick>("OnHoleKVDMainDiameterBtnClick")
      .EventHandler<&Widget::OnHoleKVDCBDiameterBtnClick>("OnHoleKVDCBDiameterBtnClick")
      .EventHandler<&Widget::OnHoleKVDCDDiameterBtnClick>("OnHoleKVDCDDiameterBtnClick")
      .EventHandler<&Widget::OnHoleSketcherBtnClick>("OnHoleSketcherBtnClick")
      .EventHandler<&Widget::OnHoleThreadSideComboClick>("OnHoleThreadSideComboClick")
      .EventHandler<&Widget::OnHoleThreadStandardComboClick>("OnHoleThreadStandardComboClick")
      .EventHandler<&Widget::OnHoleThreadBottomComboClick>("OnHoleThreadBottomComboClick")
      .EventHandler<&Widget::OnHoleHelpButtonClick>("OnHoleHelpButtonClick");
}

// ---------------------------------------------------------------------------------------------
// The pair's contract
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::TemplateDataUpdated() {
  // The base class goes first, so that its own update is done before the children are looked up.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  for (int child = 0; child < kChildren; ++child) {
    // The loop index serves as both Child value and table row, so a name placed in the wrong row
    // would put one control in another's slot. Inserting a child means changing the enumeration
    // and the table at the same position.
    children_[child] = kChildSpecs[child].find(*this, kChildSpecs[child].name);
    // The test is on the reverse button but the callback goes on the direction selector. The
    // selector is the row just before the button, so its slot is already filled when the loop gets
    // here.
    if (child == HoleReverseDirectionBtn && At(SelectorHoleDirection))
      AddAnalyseNotificationCB(At(SelectorHoleDirection), QARZVNUIDefaultSelNotification::ClassName(),
                               &Widget::ResendNotifDefaultSelNotification, nullptr);
  }
}

void QARPrtHolePanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

// The command kept here is the one ResendNotifStackCommand passes to the relay; it is null until
// this call.
void QARPrtHolePanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

// Needs TemplateDataUpdated to have run, since the steps work on the children found there. The
// selectors are subscribed last, once the frames have been filled.
void QARPrtHolePanelVidWidget::InitializeWidget() {
  InitializeIconButtonStack();
  InitializeHoleMainSpecifications();
  InitializeHoleGeometricalStandard();
  InitializeHoleBottomType();
  InitializeHoleLimitType();
  InitializeHoleDirection();
  InitializeHoleThread();
  InitializeTypeFrames();
  InitializeHoleMechanicalInterface();
  InitializeHoleDeformation();
  AddEventHandlers();
}

// Only the selectors are subscribed by code. The buttons and combos reach their handlers through
// the names registered in DescribeIntrospection.
void QARPrtHolePanelVidWidget::AddEventHandlers() {
  subscribeClicks(Get<QARKstVidSelector>(SelectorHoleLimitType), this, &Widget::OnLimitEditorClick);
  subscribeClicks(Get<QARKstVidSelector>(SelectorHoleDirection), this, &Widget::OnDirectionEditorClick);
  subscribeClicks(Get<QARKstVidSelector>(SelectorHoleThreadLimit), this, &Widget::OnThreadLimitEditorClick);
}

// The hole panel keeps its states whatever the host records: the stored value decides alone.
void QARPrtHolePanelVidWidget::SaveVidPreferences() {
  const QARUnicodeString repository = QARPrtVidExpanderPreference::Repository();
  const QARVidWidget* picture = At(HoleHelpPicture);
  // A missing picture is stored as 0, the same as a hidden one.
  int shown = picture && picture->GetVisibleFlag() == 1 ? 1 : 0;
  WritePanelPreference(repository, kHelpPictureKey, shown);
  // A missing expander counts as collapsed, so 0 is stored for it too.
  int mechanical = expandedState(Get<QARVidCtlExpander>(HoleMIExpander));
  WritePanelPreference(repository, kMechInterfaceKey, mechanical);
  int deformation = expandedState(Get<QARVidCtlExpander>(HoleDeformationExpander));
  WritePanelPreference(repository, kDeformationKey, deformation);
}

// ---------------------------------------------------------------------------------------------
// Small helpers on the children
// ---------------------------------------------------------------------------------------------
int QARPrtHolePanelVidWidget::Selected(Child combo) const {
  auto* control = Get<QARVidCtlBaseCombo>(combo);
  return control ? control->GetSelectedIndex() : 0;
}

bool QARPrtHolePanelVidWidget::SelectLine(Child combo, int line) {
  auto* control = Get<QARVidCtlBaseCombo>(combo);
  if (!control || control->GetSelectedIndex() == line) return false;
  control->SetSelectedIndex(line);
  return true;
}

void QARPrtHolePanelVidWidget::Show(Child child, bool visible) {
  QARVidWidget* control = At(child);
  const int flag = visible ? 1 : 0;
  // The flag is written only when it differs, so repeated calls with the same state do not touch
  // the control.
  if (control && control->GetVisibleFlag() != flag) control->SetVisibleFlag(flag);
}

void QARPrtHolePanelVidWidget::Show(std::initializer_list<Child> children, bool visible) {
  for (Child child : children) Show(child, visible);
}

void QARPrtHolePanelVidWidget::Label(Child label, const char* key) {
  InitializeLabelWithNLS(Get<QARVidGPLabel>(label), key, kHolePanelVidWidgetCatalog);
}

// ---------------------------------------------------------------------------------------------
// What the command sets
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  // The focus goes to the frame of the main diameter, the panel's main parameter.
  SetFocusInVidFrameParameter(Get<QARVidCtl>(ParmHoleMainDiameter), focus);
}

// Selectors are numbered from 1 for the caller: 1 is the limit, 2 the direction, 3 the thread
// limit. So 2 reads selectors[1]; 0, 4 and other numbers outside the range are ignored. The order
// of the array is part of this contract.
void QARPrtHolePanelVidWidget::ManageSelectorFocus(int selector, unsigned char focus) {
  static constexpr Child selectors[] = {SelectorHoleLimitType, SelectorHoleDirection, SelectorHoleThreadLimit};
  if (selector < 1 || selector > 3) return;
  if (auto* field = Get<QARKstVidSelector>(selectors[selector - 1])) field->SetHasFocus(focus);
}

// Applies to all three selectors at once, unlike ManageSelectorFocus, which addresses one by
// number.
void QARPrtHolePanelVidWidget::ManageVisibilityIndicator(unsigned char visible) {
  for (Child selector : {SelectorHoleLimitType, SelectorHoleDirection, SelectorHoleThreadLimit})
    if (auto* field = Get<QARKstVidSelector>(selector)) field->SetIndicatorVisibility(visible);
}

void QARPrtHolePanelVidWidget::SetLimitSelector(const QARISpecObject_var& element) {
  // An empty element is not filtered out: the selector receives null. SetBottomThreadSelector and
  // SetDirectionSelector do the same.
  if (auto* selector = Get<QARKstVidSelector>(SelectorHoleLimitType)) selector->AddElement(element.get());
}

void QARPrtHolePanelVidWidget::SetBottomThreadSelector(const QARISpecObject_var& element) {
  if (auto* selector = Get<QARKstVidSelector>(SelectorHoleThreadLimit)) selector->AddElement(element.get());
}

void QARPrtHolePanelVidWidget::SetDirectionSelector(const QARISpecObject_var& element) {
  auto* selector = Get<QARKstVidSelector>(SelectorHoleDirection);
  if (!selector) return;
  // The menu depends on whether there is an element, so it is replaced at each call, together with
  // the content.
  selector->SetContextualMenu(QARPrtVidSelectorMenus::DirectionMenu(static_cast<bool>(element)));
  selector->AddElement(element.get());
  // The default text needs both conditions: no element passed in and no direction element on the
  // hole. If the hole still has one, the default wording would contradict it. The text is set
  // after AddElement, so it is the last thing written to the field.
  if (!element && Hole() && !Hole()->GetDirectionElement()) {
    // Full opacity, so the default text reads like an ordinary value of the field.
    selector->SetSelectorTextOpacity(255);
    selector->SetText(widgetMessage("SelectorDirectionDefault"), 0, 0);
  }
}

void QARPrtHolePanelVidWidget::GetThreadSelectedStandardNameInCombo(QARUnicodeString& name) const {
  auto* combo = Get<QARVidCtlBaseCombo>(ComboHoleThreadStd);
  // Without the combo, name keeps the value the caller gave it.
  if (!combo) return;
  // A negative index means no line is selected; the catalog's text for no standard then stands in
  // for the name. That text is translated, so compare it with the same message and not with a
  // fixed string.
  name = combo->GetSelectedIndex() >= 0 ? combo->GetSelectedText() : widgetMessage("No_Standard");
}

void QARPrtHolePanelVidWidget::ResetThreadStandardComboVid() {
  auto* combo = Get<QARVidCtlBaseCombo>(ComboHoleThreadStd);
  // Selects the last line: with 4 lines, index 3. The count is tested first because an empty combo
  // would otherwise ask for line -1. Nothing happens when the last line is already selected.
  if (combo && combo->GetLineCount() > 0) SelectLine(ComboHoleThreadStd, combo->GetLineCount() - 1);
}

void QARPrtHolePanelVidWidget::SetMainDiameterGridCst(const QARVidLayGridConstraints* constraints) {
  // The member is passed together with its registered name, so the two must be kept paired; the
  // other two setters follow the same pattern.
  QARPrtVidControlRules::ChangeGridProperty(this, mainDiameterGridCst_, constraints, "MainDiameterGridCst");
}

void QARPrtHolePanelVidWidget::SetCBDiameterGridCst(const QARVidLayGridConstraints* constraints) {
  QARPrtVidControlRules::ChangeGridProperty(this, cbDiameterGridCst_, constraints, "CBDiameterGridCst");
}

void QARPrtHolePanelVidWidget::SetCDDiameterGridCst(const QARVidLayGridConstraints* constraints) {
  QARPrtVidControlRules::ChangeGridProperty(this, cdDiameterGridCst_, constraints, "CDDiameterGridCst");
}

// Built from the catalog at each read and not stored, so there is no member to keep up to date.
QARUnicodeString QARPrtHolePanelVidWidget::GetLabelMIExpander() const { return widgetMessage("MIExpanderLabel"); }

QARUnicodeString QARPrtHolePanelVidWidget::GetLabelDeformationExpander() const {
  return widgetMessage("DeformationExpanderLabel");
}

// ---------------------------------------------------------------------------------------------
// Notifications
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

// The selector's default choice means going back to the normal direction. The event is raised only
// when the hole has a direction element to give up; otherwise it already has none and nothing
// needs to change.
void QARPrtHolePanelVidWidget::ResendNotifDefaultSelNotification(QARCommand*, QARNotification*, void*) {
  QARINewHole_var hole = Hole();
  if (hole && hole->GetDirectionElement()) DispatchNew(QARPrtVidHoleNormalDirection());
}

// ---------------------------------------------------------------------------------------------
// Handlers that only raise their event
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::OnHoleReverseDirectionBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtHoleDirectionReverseClick());
}

void QARPrtHolePanelVidWidget::OnHoleSketcherBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtHoleSketcherBtnClick());
}

void QARPrtHolePanelVidWidget::OnHoleKVDMainDiameterBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // With the application style flag set, the click raises no event. The same test guards the other
  // two diameter buttons, so a change of the rule belongs in all three.
  if (!appStyle_) DispatchNew(QARPrtHoleMainDiameterKVDBtnClick());
}

void QARPrtHolePanelVidWidget::OnHoleKVDCBDiameterBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!appStyle_) DispatchNew(QARPrtHoleCBDiameterKVDBtnClick());
}

void QARPrtHolePanelVidWidget::OnHoleKVDCDDiameterBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!appStyle_) DispatchNew(QARPrtHoleCDDiameterKVDBtnClick());
}

// Reached from both the editor and the indicator of the limit selector, as subscribed in
// AddEventHandlers, so the event does not tell which of them was clicked.
void QARPrtHolePanelVidWidget::OnLimitEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtHoleLimitEditorClick());
}

void QARPrtHolePanelVidWidget::OnDirectionEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtHoleDirectionEditorClick());
}

void QARPrtHolePanelVidWidget::OnThreadLimitEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // A separate event from the limit and direction selectors, so the command knows which field was
  // clicked without asking the widget.
  DispatchNew(QARPrtHoleThreadLimiteditorClick());
}

void QARPrtHolePanelVidWidget::OnHoleHelpButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  auto* button = Get<QARVidCtlButton>(HoleHelpBtn);
  if (!button) return;
  // The button shows or hides the picture; a hidden picture keeps what it showed.
  const bool checked = button->GetCheckState() == QARVidChecked;
  Show(HoleHelpPicture, checked);
  // The picture is refreshed after it has been shown, and only then; it must not be taken as up to
  // date while hidden.
  if (checked) RefreshHelpingPicture(0);
}

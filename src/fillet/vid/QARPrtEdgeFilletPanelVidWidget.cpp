// The edge fillet panel's widget: its children, its frames, the fillet type, radius and chordal
// buttons, the combos, the check boxes and value editors, the expander of the optional
// parameters and the events the command hears.
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"

#include "fillet/vid/EdgeFilletPanelVidWidgetCatalog.h"
#include "fillet/vid/EdgeFilletVariationTypes.h"
#include "fillet/vid/FilletNoSelectionText.h"
#include "fillet/vid/ShownControl.h"
#include "framework/vid/CatalogLabels.h"
#include "framework/vid/CheckButtonState.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/settings.h"

// Connects the edge fillet held in feature_ to the controls of its panel and turns clicks into
// events. TemplateDataUpdated has to come first, since it finds the controls by name;
// InitializeWidget then fills the frames from the feature and adds the remaining handlers. The
// click handlers bring related buttons into agreement before they dispatch, so whoever hears the
// event can read the new state through the getters; they do not write the fillet. The fillet type
// has two sources: VariationType reads the feature, GetButtonVariationType reads the buttons.
// Certain notifications are passed on to father_ instead of being treated here.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtEdgeFilletPanelVidWidget, QARPrtFilletPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletVariableBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletConstantBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletnValuesBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletChordalRadiusBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletComboPropagationClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletComboVariationModeClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletEdgeEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletRemoveObjectToFillet)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletReplaceObjectToFillet)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletSelectedFeatureEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletRemoveSelectedFeature)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletReplaceSelectedFeature)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletVariationPointEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletRemoveVariationPoint)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletReplaceVariationPoint)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletPartingElementEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletRemovePartingElementIndicatorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletSpineEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletBlendEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletRemoveCorner)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletSpineCircleCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletTrimRibbonCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletInternalEdgeCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletTracksEdgeCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletRelativeSetbackCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtEdgeFilletPanelVidWidget, QARPrtVidEdgeFilletG1RibbonCheckClick)

namespace {

using Widget = QARPrtEdgeFilletPanelVidWidget;
// SaveVidPreferences writes the expander's state under this key and
// InitializeOptionalParametersExpander reads it back, so changing the string makes choices already
// stored unreachable.
const char* const kOptionsKey = "Fillet_E_OptionsExp";
// RadiusParameter uses it twice: as the value a new parameter is created with, and as the radius
// when the feature gives no positive one and does not answer QARIPrtEdgeFillet.
constexpr double kDefaultRadius = 5.0;

// The key is looked up in the panel's catalog. A control that the template does not have arrives
// as null and is skipped.
void SetTooltip(QARVidWidget* control, const char* key) {
  if (control) control->SetTooltipLongHelp(EdgeFilletWidgetText(key));
}

}  // namespace

// Made by the dialog: besides the template it sets the custom style and subscribes to
// notifications. Init comes before the subscriptions, so that a callback meets reset members.
QARPrtEdgeFilletPanelVidWidget::QARPrtEdgeFilletPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARPrtFilletPanelVidWidget(dialog, name) {
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtEdgeFilletPanelVidWidget.sypstyle", "Default", "");
  // Notifications of these classes end in ResendNotifStackCommand, which hands them to the
  // command. Another notification of this kind that the command must hear needs its class name
  // added to this list.
  for (const char* forwarded :
       {QARKstEditValuesNotificationCtx::ClassName(), QARPrtEditBlendNotification::ClassName(),
        QARKstClearAllBlendNotificationCtx::ClassName(), QARPrtCreateBlendByEdgeNotification::ClassName(),
        QARKstClearAllVariationPointNotificationCtx::ClassName(),
        QARKstClearAllLimitingEltNotificationCtx::ClassName()})
    AddAnalyseNotificationCB(nullptr, forwarded, &Widget::ResendNotifStackCommand, nullptr);
  // This subscription is apart from the loop because the widget reacts itself, in
  // ReframeOnBlendCorner, and does not relay the notification.
  AddAnalyseNotificationCB(nullptr, QARGuiCommandStackDefaultVisuNotification::ClassName(),
                           &Widget::ReframeOnBlendCorner, nullptr);
}

// Selects the template and resets the members, no more: this constructor sets no custom style and
// adds none of the subscriptions of the other one, so a widget made this way does not relay the
// notifications listed there.
QARPrtEdgeFilletPanelVidWidget::QARPrtEdgeFilletPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

// Releases the references to feature, parameters and lists through the same reset as the
// constructors. The pointers to controls are only set to null; no control is deleted here.
QARPrtEdgeFilletPanelVidWidget::~QARPrtEdgeFilletPanelVidWidget() { Init(); }

// Puts the members back to their state before any template or feature is known. Both constructors
// and the destructor call it, so a new pointer or list member should be added here too. It may run
// again at any time, but the controls then have to be found anew by TemplateDataUpdated.
void QARPrtEdgeFilletPanelVidWidget::Init() {
  for (QARVidCtlButton** button : {&variableButton_, &constantButton_, &nValuesButton_, &radiusButton_, &chordalButton_,
                                   &radiusVarButton_, &chordalVarButton_})
    *button = nullptr;
  for (QARVidGPLabel** label :
       {&objectsLabel_, &radiusLabel_, &chordalLabel_, &controlTypeLabel_, &currentRadiusLabel_, &currentChordalLabel_,
        &nValuesRadiusLabel_, &nValuesChordalLabel_, &propagationLabel_, &selectedFeaturesLabel_, &pointsLabel_,
        &variationLabel_, &partingLabel_, &blendLabel_, &setbackLabel_})
    *label = nullptr;
  for (QARVidCtlCheckBox** box :
       {&spineCircleCheck_, &trimRibbonCheck_, &internalEdgeCheck_, &tracksCheck_, &g1Check_, &relativeSetbackCheck_})
    *box = nullptr;
  objectsSelector_ = selectedFeaturesSelector_ = pointsSelector_ = blendSelector_ = nullptr;
  radiusControl_ = currentRadiusControl_ = setbackControl_ = nullptr;
  propagationCombo_ = variationCombo_ = nullptr;
  optionsExpander_ = nullptr;
  partingSelector_ = nullptr;
  // These are smart pointers, unlike the control pointers above: assigning null gives up the
  // widget's reference to the parameter.
  setbackParameter_ = nullptr;
  radiusParameter_ = nullptr;
  objectToReplace_ = featureToReplace_ = pointToReplace_ = nullptr;
  // One empty list is assigned along the chain, which empties the pending removals of objects,
  // features and points and the list of deleted corners.
  objectsToRemove_ = featuresToRemove_ = pointsToRemove_ = deletedCorners_ = QARListValQARISpecObject_var();
  replacing_ = 0;
  propagationIndex_ = variationIndex_ = -1;
  propagationModes_.clear();
  propagationDisabledByType_ = false;
  feature_ = nullptr;
  father_ = nullptr;
  contextType_ = 0;
}

// Registers the handlers under the names by which they can be bound. The string is separate from
// the method, so renaming a method does not change the name under which it is registered, whereas
// changing the string does.
void QARPrtEdgeFilletPanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtEdgeFilletPanelVidWidget>& builder) {
  // The first four handlers are inherited, so they are registered through the base class's own
  // member pointers; the others belong to this class.
  builder.EventHandler<&QARPrtFilletPanelVidWidget::OnDisplayParentBtnClick>("OnDisplayParentBtnClick");
  builder.EventHandler<&QARPrtFilletPanelVidWidget::OnTrimCheckClick>("OnTrimCheckClick");
  builder.EventHandler<&QARPrtFilletPanelVidWidget::OnEndsLimitComboClick>("OnEndsLimitComboClick");
  builder.EventHandler<&QARPrtFilletPanelVidWidget::OnConicParameterCheckClick>("OnConicParameterCheckClick");
  builder.EventHandler<&Widget::OnClickVariableFilletButton>("OnClickVariableFilletButton");
  builder.EventHandler<&Widget::OnClickConstantFilletButton>("OnClickConstantFilletButton");
  builder.EventHandler<&Widget::OnClicknValuesFilletButton>("OnClicknValuesFilletButton");
  builder.EventHandler<&Widget::OnClickPropagationCombo>("OnClickPropagationCombo");
  builder.EventHandler<&Widget::OnClickVariationModeCombo>("OnClickVariationModeCombo");
  builder.EventHandler<&Widget::OnClickConstantChordalButton>("OnClickConstantChordalButton");
  builder.EventHandler<&Widget::OnClickConstantRadiusButton>("OnClickConstantRadiusButton");
  builder.EventHandler<&Widget::OnClickVariableChordalButton>("OnClickVariableChordalButton");
  builder.EventHandler<&Widget::OnClickVariableRadiusButton>("OnClickVariableRadiusButton");
  builder.EventHandler<&Widget::OnSpineCircleCheckClick>("OnSpineCircleCheckClick");
  builder.EventHandler<&Widget::OnTrimRibbonCheckClick>("OnTrimRibbonCheckClick");
  builder.EventHandler<&Widget::OnInternalEdgeCheckClick>("OnInternalEdgeCheckClick");
  builder.EventHandler<&Widget::OnTracksEdgeCheckClick>("OnTracksEdgeCheckClick");
  builder.EventHandler<&Widget::OnRelativeSetbackCheckClick>("OnRelativeSetbackCheckClick");
  builder.EventHandler<&Widget::OnG1CheckBoxClick>("OnG1CheckBoxClick");
}

// Looks up the controls by their names in the template, after the base class has done its own
// part. The names must match the template exactly. Methods that use the pointers test them for
// null, so a template without some control loses that function and the rest of the panel goes on
// working. Nothing that reads a control pointer is useful before this has run.
void QARPrtEdgeFilletPanelVidWidget::TemplateDataUpdated() {
  QARPrtFilletPanelVidWidget::TemplateDataUpdated();
  variableButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "VariableFilletBtn");
  constantButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ConstantFilletBtn");
  nValuesButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "nValuesFilletBtn");
  // The n-values fillet is offered only under its switch.
  if (nValuesButton_) nValuesButton_->SetVisibleFlag(prt_Constant_By_Pieces ? 1 : 0);
  objectsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "EdgeFilletLabel");
  objectsSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "EdgeFilletSelector");
  radiusLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "EdgeFilletRadiusLabel");
  chordalLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "EdgeFilletChordalLabel");
  radiusControl_ = QARPrtVidNamedChild<QARVidCtl>(*this, "EdgeFilletRadiusParm");
  radiusButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "RadiusBtn");
  chordalButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ChordalBtn");
  controlTypeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "ControlTypeLabel");
  radiusVarButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "RadiusVarBtn");
  chordalVarButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ChordalVarBtn");
  currentRadiusLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "CurrentRadiusLabel");
  currentChordalLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "CurrentChordalLabel");
  currentRadiusControl_ = QARPrtVidNamedChild<QARVidCtl>(*this, "CurrentRadiusParm");
  nValuesRadiusLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "EdgeFilletRadiusNValueslabel");
  nValuesChordalLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "EdgeFilletChordalNValueslabel");
  propagationLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PropagModeLabel");
  propagationCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "PropagModeCombo");
  selectedFeaturesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SelectedFeatureLabel");
  selectedFeaturesSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "SelectedFeatureSelector");
  pointsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "VariablePointLabel");
  pointsSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "VariablePointSelector");
  variationLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "VariationModeLabel");
  variationCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "VariationModeCombo");
  optionsExpander_ = QARPrtVidNamedChild<QARVidCtlExpander>(*this, "OptionalParameters");
  partingLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PartingEltLabel");
  partingSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "PartingEltSelector");
  spineSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SpineCircleSelector");
  spineCircleCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "SpineCircleCheck");
  trimRibbonCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "TrimRibbonCheck");
  internalEdgeCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "InternalEdgeCheck");
  tracksCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "TracksCreationCheck");
  g1Check_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "G1_Ribbon");
  blendLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "BlendCornerLabel");
  blendSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "BlendCornerSelector");
  setbackLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "CurrentSetBackLabel");
  setbackControl_ = QARPrtVidNamedChild<QARVidCtl>(*this, "CurrentSetBackParm");
  relativeSetbackCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "RelativeSetbackCheck");
  supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SupportLabel");
  supportSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SupportSelector");
  trimCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "TrimSupportCheck");
  endsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "EndsFilletLabel");
  endsCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "EndsFilletCombo");
  limitingLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LimitingEltLabel");
  limitingSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "LimitingEltSelector");
  keepEdgeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "KeepEdgeLabel");
  keepEdgeSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(*this, "KeepEdgeSelector");
  conicControl_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ConicParmCtrl");
  conicCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "ConicParmCheck");
  parentsOnlyButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "FilletDisplayOnlyParentsBtn");
  // The check box stays a found child even when its switch is off: it is hidden, not forgotten,
  // because InitializeBlendCornerFrame gives up the whole blend corner frame if this pointer is
  // null.
  if (relativeSetbackCheck_ && !prt_RelativeSetback) relativeSetbackCheck_->SetVisibleFlag(0);
}

// Fills the panel from the feature, frame by frame. It relies on the pointers set by
// TemplateDataUpdated and on feature_ being set, since the frames read their starting values from
// it.
void QARPrtEdgeFilletPanelVidWidget::InitializeWidget() {
  InitializeVariableConstantButtons();
  InitializeSupportFrame();
  InitializeObjectsToFilletFrame();
  InitializeRadiusFrame();
  InitializePropagationLabel();
  InitializeSelectedFeaturesFrame();
  InitializeEndsFilletFrame();
  InitializeVariationPointFrame();
  InitializeVariationCombo();
  InitializeBlendCornerFrame();
  InitializeOptionalParametersExpander();
  InitializeLimitingElementFrame();
  InitializeKeepEdgeFrame();
  InitializePartingFrame();
  InitializeSpineCircleFrame();
  InitializeConicParameterFrame();
  InitializeOptionChecks();
  InitializeParentsOnlyFrame();
  // Comes last, so the starting values set by the frames above do not pass through the handlers
  // added here.
  AddEventHandlers();
}

// A fillet made by the variable-radius launcher answers the variable radius kind while it still
// stores the constant variation type, until the user chooses a kind: it is a variable fillet, whose
// rows, chordal choice and focus are those of the variable row.
int QARPrtEdgeFilletPanelVidWidget::VariationType() const {
  const QARIPrtEdgeFillet_var prt(feature_);
  const QARIEdgeFillet_var edge(feature_);
  // A feature that lacks either interface, or no feature at all, answers 0 instead of a type read
  // from the model.
  if (!prt || !edge) return 0;
  const int stored = prt->GetVariationType();
  // Only the stored constant type is open to correction. Stored constant with a variable radius
  // kind gives variable; stored constant with another kind stays constant; a stored n-values type
  // is returned as it is, whatever the radius kind says.
  return stored == kConstantVariation && edge->GetRadiusType() == kVariableVariation ? kVariableVariation : stored;
}

// ---- Frames ------------------------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::InitializeVariableConstantButtons() {
  // All three buttons are required here, while the icon refresh below needs only the variable and
  // constant ones and can therefore also serve a panel without the n-values button.
  if (!variableButton_ || !constantButton_ || !nValuesButton_) return;
  RefreshVariableConstantBtnIcon();
  SetTooltip(variableButton_, "Key_VariableBtn");
  SetTooltip(constantButton_, "Key_ConstantBtn");
  SetTooltip(nValuesButton_, "Key_nValuesBtn");
}

// Chooses the icons by the kind of body the fillet works on: one pair for a solid, one for a
// volume, and the starting pair for anything else. It reads the feature afresh at each call, so it
// can be called again when the feature changes.
void QARPrtEdgeFilletPanelVidWidget::RefreshVariableConstantBtnIcon() {
  if (!variableButton_ || !constantButton_) return;
  const char* variableIcon = "I_FilletVariable";
  const char* constantIcon = "I_FilletEdge";
  const QARIMf3DBehavior_var behavior(feature_);
  const QARIMf3DBehavior2_var behavior2(feature_);
  // Both interfaces are needed before either is asked. A feature that answers only one of them
  // keeps the starting icons.
  if (behavior && behavior2) {
    // The solid test goes first, so a feature that passes both tests gets the solid icons.
    if (behavior->IsASolid() == S_OK) {
      variableIcon = "I_FilletVarCub";
      constantIcon = "I_Fillet";
    } else if (behavior2->IsAVolume() == S_OK) {
      variableIcon = "I_FilletVariableVolume";
      constantIcon = "I_FilletEdgeVolume";
    }
  }
  variableButton_->SetIcon(variableIcon);
  constantButton_->SetIcon(constantIcon);
  // The n-values fillet has no icon of its own and takes the constant one, whichever pair was
  // chosen.
  if (nValuesButton_) nValuesButton_->SetIcon(constantIcon);
}

// Gives the parameter that the radius editors show: the fillet's own if it has one, else a new
// length parameter holding the fillet's current radius. The caller must have checked that feature_
// is an edge fillet, because the interface is used without a test. The result can be null.
QARIQvoParm_var QARPrtEdgeFilletPanelVidWidget::RadiusParameter() const {
  const QARIEdgeFillet_var edge(feature_);
  if (QARIQvoParm_var own = edge->GetRadiusParameter()) return own;
  const QARISpecObject_var spec(feature_);
  // The way to the factory is feature, container, part. A null at one step carries through to the
  // next, so the single test of the factory below covers them all.
  const QARIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  if (!factory) return nullptr;
  QARIQvoParm_var made = factory->CreateLength("Radius", kDefaultRadius);
  // The parameter starts at the default and then takes the fillet's radius. With GetRadius at 8 it
  // becomes 8. With GetRadius at 0 the radius comes from GetFilletRadius, or is 5.0 if the feature
  // lacks that interface.
  double radius = edge->GetRadius();
  if (radius <= 0.0) {
    const QARIPrtEdgeFillet_var prt(feature_);
    radius = prt ? prt->GetFilletRadius() : kDefaultRadius;
  }
  if (made) made->Valuate(radius);
  return made;
}

void QARPrtEdgeFilletPanelVidWidget::InitializeRadiusFrame() {
  // These controls are required together: if one is missing, neither the labels nor the editors of
  // this frame are set up, and the G1 check box gets no label either.
  if (!radiusLabel_ || !radiusControl_ || !chordalButton_ || !radiusButton_ || !controlTypeLabel_ ||
      !radiusVarButton_ || !chordalVarButton_)
    return;
  // The n-values labels take the same texts as those of the variable row, so a change to one of
  // these two catalog keys shows in both places.
  TitleLabelsFromCatalog({{radiusLabel_, "Key_RadiusParm"},
                          {chordalLabel_, "Key_ChordalParm"},
                          {controlTypeLabel_, "Key_ControlType"},
                          {currentRadiusLabel_, "Key_VarRadius"},
                          {nValuesRadiusLabel_, "Key_VarRadius"},
                          {currentChordalLabel_, "Key_VarLength"},
                          {nValuesChordalLabel_, "Key_VarLength"}},
                         kEdgeFilletPanelVidWidgetCatalog);
  if (QARIEdgeFillet_var(feature_)) {
    // Kept in a member because the editors are given a plain pointer: a parameter just made by
    // RadiusParameter would otherwise lose this reference when the method returns.
    radiusParameter_ = RadiusParameter();
    InitializeVidFrameParameter(this, radiusParameter_.get(), radiusControl_, "EdgeRadiusEditor",
                                QARQvo::QARQvoNoLabel);
    // The editor of the variable row is bound to the same parameter as the constant row's, so at
    // the start both show one value and an edit in either changes the same parameter.
    InitializeVidFrameParameter(this, radiusParameter_.get(), currentRadiusControl_, "EdgeCurrentRadiusEditor",
                                QARQvo::QARQvoNoLabel);
  }
  if (const QARIPrtEdgeFillet_var prt{feature_}) {
    // Stored mode 0 checks the radius button of both rows and mode 1 the chordal button of both;
    // another value leaves the buttons as they are. This numbering is the reverse of the one
    // GetVidChordalRadiusType returns, so the two must not be mixed.
    const int type = prt->GetChordal();
    if (type == 0) {
      radiusButton_->SetCheckState(QARVidChecked);
      radiusVarButton_->SetCheckState(QARVidChecked);
    } else if (type == 1) {
      chordalButton_->SetCheckState(QARVidChecked);
      chordalVarButton_->SetCheckState(QARVidChecked);
    }
  }
  SetTooltip(chordalButton_, "Key_ChordalToolTip");
  SetTooltip(chordalVarButton_, "Key_ChordalToolTip");
  SetTooltip(radiusButton_, "Key_RadiusToolTip");
  SetTooltip(radiusVarButton_, "Key_RadiusToolTip");
  InitializeCheckBoxLabelWithNLS(g1Check_, "Key_G1Ribbon", kEdgeFilletPanelVidWidgetCatalog);
}

void QARPrtEdgeFilletPanelVidWidget::InitializePropagationLabel() {
  InitializeLabelWithNLS(propagationLabel_, "Key_PropagMode", kEdgeFilletPanelVidWidgetCatalog);
}

void QARPrtEdgeFilletPanelVidWidget::InitializeVariationCombo() {
  if (!variationLabel_ || !variationCombo_) return;
  InitializeLabelWithNLS(variationLabel_, "Key_VariationMode", kEdgeFilletPanelVidWidgetCatalog);
  QARListValQARString keys;
  keys.Append("Key_Cubic");
  keys.Append("Key_Linear");
  InitializeComboWithNLS(variationCombo_, keys, kEdgeFilletPanelVidWidgetCatalog);
  const QARIEdgeFillet_var edge(feature_);
  // Law 1 selects the linear line. Any other law, or a feature that is not an edge fillet, selects
  // the cubic one.
  variationCombo_->SetSelectedIndex(edge && edge->GetVariationLaw() == 1 ? 1 : 0);
  SetTooltip(variationCombo_, "Key_VariationToolTip");
}

void QARPrtEdgeFilletPanelVidWidget::InitializeBlendCornerFrame() {
  // The corner selector, the setback editor and the relative setback box are set up as one unit:
  // if any of them or their labels is missing, none is initialized.
  if (!blendLabel_ || !blendSelector_ || !setbackLabel_ || !setbackControl_ || !relativeSetbackCheck_) return;
  InitializeLabelWithNLS(blendLabel_, "Key_BlendCorner", kEdgeFilletPanelVidWidgetCatalog);
  InitializeLabelWithNLS(setbackLabel_, "Key_CurrentSetBack", kEdgeFilletPanelVidWidgetCatalog);
  blendSelector_->SetFatherWidget(this);
  blendSelector_->SetColumnTitleOfSingleList(EdgeFilletWidgetText("Key_BlendTitle"));
  blendSelector_->InitializeAllTitlesOfColumnsInMultiTable();
  blendSelector_->SetMultiSelectorWithoutIndicator();
  InitializeCheckBoxLabelWithNLS(relativeSetbackCheck_, "Key_RelativeSetback", kEdgeFilletPanelVidWidgetCatalog);
  const QARIPrtEdgeFilletOptions_var options(feature_);
  // A feature without the options interface counts as having no relative setback, so the box is
  // unchecked and not left at the template's state.
  relativeSetbackCheck_->SetCheckState(options && options->GetRelativeSetbackMode() != 0 ? QARVidChecked
                                                                                         : QARVidUnchecked);
  const QARIPrtEdgeFillet_var prt(feature_);
  // Null when the feature does not answer QARIPrtEdgeFillet. The editor is still initialized, then
  // with no parameter behind it.
  setbackParameter_ = prt ? prt->GetSetbackParameter() : nullptr;
  InitializeVidFrameParameter(this, setbackParameter_.get(), setbackControl_, "SetBackEditor", QARQvo::QARQvoNoLabel);
  ShowFilletNoSelectionText(blendSelector_);
  // Done at the end, when the corner selector and the setback editor it concerns have been set up.
  UpdateVidBlendCtxMenuAndCurrentSetBack();
}

// Tells whether the fillet uses something that the expander would hide: limiting elements, a
// spine, a trimmed ribbon, edges to keep, a parting element, a conic section or the removal of
// sharp edges. Track creation and the G1 ribbon are not counted. Each interface is tested on its
// own, so a feature that answers only some of them is judged by those.
bool QARPrtEdgeFilletPanelVidWidget::HasOptions() const {
  const QARIFillet_var fillet(feature_);
  const QARIEdgeFillet_var edge(feature_);
  const QARIPrtEdgeFillet_var prt(feature_);
  if (fillet && fillet->GetLimitingElements().Size() > 0) return true;
  if (edge && (edge->GetSpine() || edge->GetTrimRibbon() == 1)) return true;
  return prt && (prt->GetKeepEdges().Size() > 0 || prt->GetPartingElement() || prt->GetConicMode() == 1 ||
                 prt->GetSharpEdgeRemovalMode() == 1);
}

void QARPrtEdgeFilletPanelVidWidget::InitializeOptionalParametersExpander() {
  if (!optionsExpander_) return;
  optionsExpander_->SetLabel(EdgeFilletWidgetText("Key_Title_Expander"));
  // The starting values matter if a call writes nothing: recording 0 means no recording session,
  // and stored 0 with found 1 reads as a stored choice of closed.
  int level = -1;
  unsigned char recording = 0;
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  int stored = 0;
  unsigned char found = 1;
  ReadPanelPreference(PreferenceRepository(), QARUnicodeString(kOptionsKey), stored, found);
  // A recording session below level 7, or no stored choice at all, opens it when there are options.
  const bool followsOptions = (recording && level < 7) || (stored == 0 && !found);
  // Recording at level 6 follows HasOptions even if 1 is stored. Recording at level 7, or no
  // recording, with 1 stored opens the expander; with 0 stored and found it stays closed although
  // the fillet has options. With 0 and not found it follows HasOptions.
  const bool expanded = followsOptions ? HasOptions() : stored == 1;
  optionsExpander_->SetExpandedFlag(expanded ? 1 : 0);
}

// Stores 1 for an open expander and 0 otherwise. A panel without the expander stores 0 too, which
// later reads as a choice of closed and not as a missing one.
void QARPrtEdgeFilletPanelVidWidget::SaveVidPreferences() {
  int value = optionsExpander_ && optionsExpander_->GetExpandedFlag() == 1 ? 1 : 0;
  WritePanelPreference(PreferenceRepository(), QARUnicodeString(kOptionsKey), value);
}

// Sets each box from its own interface. A mode counts as on only if it is exactly 1, and a missing
// interface leaves the box unchecked. Unlike the frames above, each box is handled alone, so a
// missing one does not affect the others.
void QARPrtEdgeFilletPanelVidWidget::InitializeOptionChecks() {
  const QARIEdgeFillet_var edge(feature_);
  const QARIPrtEdgeFillet_var prt(feature_);
  const QARIPrtEdgeFilletOptions_var options(feature_);
  if (trimRibbonCheck_) {
    InitializeCheckBoxLabelWithNLS(trimRibbonCheck_, "Key_TrimRibbon", kEdgeFilletPanelVidWidgetCatalog);
    SetCheckState(trimRibbonCheck_, edge && edge->GetTrimRibbon() == 1);
  }
  if (internalEdgeCheck_) {
    InitializeCheckBoxLabelWithNLS(internalEdgeCheck_, "Key_InternalEdge", kEdgeFilletPanelVidWidgetCatalog);
    SetCheckState(internalEdgeCheck_, prt && prt->GetSharpEdgeRemovalMode() == 1);
  }
  if (tracksCheck_) {
    InitializeCheckBoxLabelWithNLS(tracksCheck_, "Key_TracksCreation", kEdgeFilletPanelVidWidgetCatalog);
    SetCheckState(tracksCheck_, options && options->GetTrackActivation() == 1);
  }
}

// ---- Fillet type buttons ---------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::SetButtonCheckStateFlag(QARVidCtlButton* button, bool checked) {
  const int state = checked ? QARVidChecked : QARVidUnchecked;
  // Writes the state only if it differs, so a button already right is not set again, and accepts a
  // null button, which lets callers pass the optional n-values button untested.
  if (button && button->GetCheckState() != state) button->SetCheckState(state);
}

// Sets the state without comparing it first, which is the difference from SetButtonCheckStateFlag.
// Any value other than zero means checked.
void QARPrtEdgeFilletPanelVidWidget::SetCheckState(QARVidCtlButton* box, unsigned char state) {
  if (box) box->SetCheckState(state ? QARVidChecked : QARVidUnchecked);
}

// The constant and n-values types call this to bring the box back after the variable type has
// hidden it; with the switch off it stays hidden for them as well.
void QARPrtEdgeFilletPanelVidWidget::ShowG1RibbonBySwitch() { SetControlShown(g1Check_, prt_G1_Fillet != 0); }

// The click has already toggled the button when this runs, so a checked button means the user
// chose the variable type. The other two buttons are then unchecked, the controls for variation
// points and law are shown, and the command is told last, when the panel is consistent.
void QARPrtEdgeFilletPanelVidWidget::OnClickVariableFilletButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!variableButton_ || !constantButton_) return;
  SetControlShown(g1Check_, false);
  if (IsButtonChecked(variableButton_)) {
    SetButtonCheckStateFlag(nValuesButton_, false);
    SetButtonCheckStateFlag(constantButton_, false);
    SetControlShown(pointsSelector_, true);
    SetControlShown(variationCombo_, true);
    DispatchNew(QARPrtVidEdgeFilletVariableBtnClick());
  } else {
    // A click on the type already chosen has just unchecked it. Checking it again keeps one type
    // chosen, as radio buttons would, and no type event is sent because nothing changed.
    variableButton_->SetCheckState(QARVidChecked);
  }
  // If the parting element selector holds the focus, it gives it up and the edge editor event is
  // sent in its place. This runs for a repeated click too, and after the type event when there is
  // one.
  if (partingSelector_ && partingSelector_->GetHasFocus()) {
    partingSelector_->SetHasFocus(0);
    DispatchNew(QARPrtVidEdgeFilletEdgeEditorClick());
  }
}

// The counterpart of the variable button: it hides the points and the variation law, which mean
// something only for a variable radius, and then reports the new type.
void QARPrtEdgeFilletPanelVidWidget::OnClickConstantFilletButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!variableButton_ || !constantButton_) return;
  // The button was the chosen one and the click has unchecked it: it is checked again, and the
  // return avoids an event for an unchanged type.
  if (!IsButtonChecked(constantButton_)) {
    constantButton_->SetCheckState(QARVidChecked);
    return;
  }
  ShowG1RibbonBySwitch();
  SetButtonCheckStateFlag(nValuesButton_, false);
  variableButton_->SetCheckState(QARVidUnchecked);
  SetControlShown(pointsSelector_, false);
  SetControlShown(variationCombo_, false);
  DispatchNew(QARPrtVidEdgeFilletConstantBtnClick());
}

// Works like the constant button, with the n-values button as the one that stays checked. It needs
// all three buttons, while the other two handlers do without this one.
void QARPrtEdgeFilletPanelVidWidget::OnClicknValuesFilletButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!variableButton_ || !constantButton_ || !nValuesButton_) return;
  if (!IsButtonChecked(nValuesButton_)) {
    nValuesButton_->SetCheckState(QARVidChecked);
    return;
  }
  ShowG1RibbonBySwitch();
  SetButtonCheckStateFlag(variableButton_, false);
  SetButtonCheckStateFlag(constantButton_, false);
  SetControlShown(pointsSelector_, false);
  SetControlShown(variationCombo_, false);
  DispatchNew(QARPrtVidEdgeFilletnValuesBtnClick());
}

// Reads the type from the buttons, which can be ahead of the feature between a click and the
// moment the fillet is changed. Answers -1 if one of the buttons is missing or none is checked, so
// callers have to test for a negative type.
int QARPrtEdgeFilletPanelVidWidget::GetButtonVariationType() const {
  if (!variableButton_ || !constantButton_ || !nValuesButton_) return -1;
  if (IsButtonChecked(variableButton_)) return kVariableVariation;
  if (IsButtonChecked(constantButton_)) return kConstantVariation;
  if (IsButtonChecked(nValuesButton_)) return kNValuesVariation;
  return -1;
}

// Sets the three buttons to match a type without dispatching any of the type events. A type that
// is none of the three, or whose own button is missing, changes nothing.
void QARPrtEdgeFilletPanelVidWidget::SetButtonVariationType(int type) {
  if (type == kConstantVariation && constantButton_) {
    SetButtonCheckStateFlag(constantButton_, true);
    SetButtonCheckStateFlag(variableButton_, false);
    SetButtonCheckStateFlag(nValuesButton_, false);
    ShowG1RibbonBySwitch();
  } else if (type == kVariableVariation && variableButton_) {
    SetButtonCheckStateFlag(constantButton_, false);
    SetButtonCheckStateFlag(variableButton_, true);
    SetButtonCheckStateFlag(nValuesButton_, false);
  } else if (type == kNValuesVariation && nValuesButton_) {
    SetButtonCheckStateFlag(constantButton_, false);
    SetButtonCheckStateFlag(variableButton_, false);
    SetButtonCheckStateFlag(nValuesButton_, true);
    ShowG1RibbonBySwitch();
  }
}

// ---- Radius and chordal buttons --------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::FollowRadiusChordalClick(QARVidCtlButton* clicked, QARVidCtlButton* sameRowOther,
                                                              QARVidCtlButton* otherRowSame,
                                                              QARVidCtlButton* otherRowOther) {
  // With all four buttons known to exist, the row arguments can be used below without further
  // tests. The panel has two rows, constant and variable, each with a radius and a chordal button,
  // and both rows must show the same choice.
  if (!radiusButton_ || !chordalButton_ || !radiusVarButton_ || !chordalVarButton_) return;
  const bool checked = IsButtonChecked(clicked);
  // A radius button alone in its row (chordal lengths not offered) stays checked.
  const bool radius = clicked == radiusButton_ || clicked == radiusVarButton_;
  if (radius && sameRowOther->GetVisibleFlag() == 0) {
    // The click has unchecked the sole button of the row, so it is checked again. No event is
    // sent, as there is no other choice to switch to.
    if (!checked) clicked->SetCheckState(QARVidChecked);
    return;
  }
  // Example: checking the chordal button of the variable row unchecks that row's radius button,
  // checks the constant row's chordal button and unchecks its radius button. Clicking a button
  // that was checked unchecks it and does the reverse, so each click swaps the choice in both
  // rows.
  SetButtonCheckStateFlag(sameRowOther, !checked);
  SetButtonCheckStateFlag(otherRowSame, checked);
  SetButtonCheckStateFlag(otherRowOther, !checked);
  DispatchNew(QARPrtVidEdgeFilletChordalRadiusBtnClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnClickConstantChordalButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The order of the arguments carries the meaning in all four of these handlers: the clicked
  // button, its neighbour in the row, the same choice in the other row, and the opposite choice
  // there. Swapping two of them would break the agreement between the rows.
  FollowRadiusChordalClick(chordalButton_, radiusButton_, chordalVarButton_, radiusVarButton_);
}

void QARPrtEdgeFilletPanelVidWidget::OnClickConstantRadiusButton(QARBaseUnknown*, QARSYPEventArgs*) {
  FollowRadiusChordalClick(radiusButton_, chordalButton_, radiusVarButton_, chordalVarButton_);
}

void QARPrtEdgeFilletPanelVidWidget::OnClickVariableChordalButton(QARBaseUnknown*, QARSYPEventArgs*) {
  FollowRadiusChordalClick(chordalVarButton_, radiusVarButton_, chordalButton_, radiusButton_);
}

void QARPrtEdgeFilletPanelVidWidget::OnClickVariableRadiusButton(QARBaseUnknown*, QARSYPEventArgs*) {
  FollowRadiusChordalClick(radiusVarButton_, chordalVarButton_, radiusButton_, chordalButton_);
}

// Answers 0 for a chordal length and 1 for a radius, read from the row that belongs to the
// feature's type: the variable row for a variable fillet, the constant row for constant and
// n-values. An unknown type answers 1.
int QARPrtEdgeFilletPanelVidWidget::GetVidChordalRadiusType() const {
  const int type = VariationType();
  if (type == kVariableVariation) return IsButtonChecked(chordalVarButton_) ? 0 : 1;
  if (type == kConstantVariation || type == kNValuesVariation) return IsButtonChecked(chordalButton_) ? 0 : 1;
  return 1;
}

// Takes the numbering of GetVidChordalRadiusType, 1 for radius and 0 for chordal, and checks the
// matching button in both rows. Other values are ignored, and no event is dispatched.
void QARPrtEdgeFilletPanelVidWidget::SetVidChordalRadiusButtonFilletCheck(int type) {
  if (type == 1) {
    SetButtonCheckStateFlag(radiusButton_, true);
    SetButtonCheckStateFlag(radiusVarButton_, true);
  } else if (type == 0) {
    SetButtonCheckStateFlag(chordalButton_, true);
    SetButtonCheckStateFlag(chordalVarButton_, true);
  }
}

// ---- Combos and check boxes ------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::OnClickPropagationCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  const int index = propagationCombo_ ? propagationCombo_->GetSelectedIndex() : 0;
  // Choosing the line already known is not a change and sends nothing. The new index is stored
  // before the event goes out, so a second call for the same line stops here.
  if (index == propagationIndex_) return;
  propagationIndex_ = index;
  DispatchNew(QARPrtVidEdgeFilletComboPropagationClick());
}

void QARPrtEdgeFilletPanelVidWidget::OnClickVariationModeCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  const int index = variationCombo_ ? variationCombo_->GetSelectedIndex() : 0;
  // The same filter as for the propagation combo. InitializeVariationCombo does not store the line
  // it selects, so variationIndex_ tells the last choice handled here and not the line first
  // shown.
  if (index == variationIndex_) return;
  variationIndex_ = index;
  DispatchNew(QARPrtVidEdgeFilletComboVariationModeClick());
}

// The combo starts on the fillet's own law: reading the line shown, not only the user's last
// choice, gives the fillet's variation before the user touches the combo.
int QARPrtEdgeFilletPanelVidWidget::GetVidComboCurrentVariationMode() const {
  const int shown = variationCombo_ ? variationCombo_->GetSelectedIndex() : variationIndex_;
  // Reduces the index to the two laws: 1 is linear, and anything else, including -1 for no
  // selection, is cubic.
  return shown == 1 ? 1 : 0;
}

void QARPrtEdgeFilletPanelVidWidget::OnSpineCircleCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletSpineCircleCheckClick());
}
void QARPrtEdgeFilletPanelVidWidget::OnTrimRibbonCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletTrimRibbonCheckClick());
}
void QARPrtEdgeFilletPanelVidWidget::OnInternalEdgeCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletInternalEdgeCheckClick());
}
void QARPrtEdgeFilletPanelVidWidget::OnTracksEdgeCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletTracksEdgeCheckClick());
}
void QARPrtEdgeFilletPanelVidWidget::OnRelativeSetbackCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletRelativeSetbackCheckClick());
}
void QARPrtEdgeFilletPanelVidWidget::OnG1CheckBoxClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidEdgeFilletG1RibbonCheckClick());
}

long QARPrtEdgeFilletPanelVidWidget::GetbackModeVID(int& mode) const {
  // The mode is returned through the argument as 0 or 1. The return value is a status that is 0 in
  // every case, so it says nothing about the box.
  mode = IsButtonChecked(relativeSetbackCheck_) ? 1 : 0;
  return 0;
}

long QARPrtEdgeFilletPanelVidWidget::SetbackModeVID(int& mode) {
  // Any mode other than 0 checks the box, so a mode of 2 set here is read back as 1 by
  // GetbackModeVID.
  SetCheckState(relativeSetbackCheck_, mode != 0);
  return 0;
}

unsigned char QARPrtEdgeFilletPanelVidWidget::GetVidSharpEdgeRemovalVisibility() const {
  // A missing check box counts as not visible, so callers need not know whether the template has
  // it.
  return internalEdgeCheck_ && internalEdgeCheck_->GetVisibleFlag() ? 1 : 0;
}

void QARPrtEdgeFilletPanelVidWidget::SetVidSharpEdgeRemovalVisibility(unsigned char& visible) {
  SetControlShown(internalEdgeCheck_, visible != 0);
}

void QARPrtEdgeFilletPanelVidWidget::SetVisibilityOfTrimRibbonBtn(unsigned char visible) {
  SetControlShown(trimRibbonCheck_, visible != 0);
}

void QARPrtEdgeFilletPanelVidWidget::SetVidFilletTypeSensitivity(unsigned char& sensitive) {
  // The flag acts on the spine selector alone; the fillet type buttons keep their state and stay
  // usable.
  if (spineSelector_) spineSelector_->SetEnableFlag(sensitive ? 1 : 0);
}

void QARPrtEdgeFilletPanelVidWidget::SetVidPropagComboSensitivity(unsigned char sensitive) {
  if (propagationCombo_) propagationCombo_->SetEnableFlag(sensitive ? 1 : 0);
}

void QARPrtEdgeFilletPanelVidWidget::SetVidSelectedFeaturesFrameVisibility(unsigned char visible) {
  SetControlShown(selectedFeaturesSelector_, visible != 0);
}

// ---- Value editors ------------------------------------------------------------------------------------

double QARPrtEdgeFilletPanelVidWidget::GetVidCurrentValue() const {
  // Without the editor the answer is 0.0, which cannot be told from a real value of zero;
  // GetVidCurrentValueParm answers null in that case.
  return currentRadiusControl_ ? GetNumericalValueInVidFrameParameter(currentRadiusControl_) : 0.0;
}

QARIQvoParm_var QARPrtEdgeFilletPanelVidWidget::GetVidCurrentValueParm() const {
  return currentRadiusControl_ ? QARIQvoParm_var(GetQvoParameterInVidFrameParameter(currentRadiusControl_)) : nullptr;
}

QARIQvoParm_var QARPrtEdgeFilletPanelVidWidget::GetVidCurrentValueSetBackParm() const {
  // The parameter is asked from the editor and not taken from setbackParameter_, because
  // ModifyVidSetbackParm can put another parameter in the editor without updating that member.
  return setbackControl_ ? QARIQvoParm_var(GetQvoParameterInVidFrameParameter(setbackControl_)) : nullptr;
}

double QARPrtEdgeFilletPanelVidWidget::GetVidCurrentValueSetBackValue() const {
  return setbackControl_ ? GetNumericalValueInVidFrameParameter(setbackControl_) : 0.0;
}

void QARPrtEdgeFilletPanelVidWidget::ModifyVidRadiusParameter(QARIQvoParm_var& parameter) {
  // The buttons decide here, not the feature: right after a click they already show the type the
  // user chose, even if the fillet still stores the former one.
  const int type = GetButtonVariationType();
  // The variable type uses the current radius editor, the two others the main radius editor. A
  // type of -1, from a missing or unchecked set of buttons, selects no editor and the call does
  // nothing.
  QARVidCtl* frame = type == kVariableVariation ? currentRadiusControl_ : type >= 0 ? radiusControl_ : nullptr;
  if (frame) ReplaceParameterInVidFrameParameter(parameter.get(), frame, 0);
}

void QARPrtEdgeFilletPanelVidWidget::ModifyVidSetbackParm(QARIQvoParm_var& parameter) {
  if (setbackControl_) ReplaceParameterInVidFrameParameter(parameter.get(), setbackControl_, 0);
}

void QARPrtEdgeFilletPanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  // Here the feature decides through VariationType, unlike in ModifyVidRadiusParameter. A fillet
  // made as variable but still stored as constant therefore gets the focus in the variable row's
  // editor.
  QARVidCtl* frame = VariationType() == kVariableVariation ? currentRadiusControl_ : radiusControl_;
  if (frame) SetFocusInVidFrameParameter(frame, focus ? 1 : 0);
}

// ---- Notifications ------------------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  // The widget is given as the sender and father_ as the command that receives the notification.
  // Init sets father_ to null, so it has to be set before the relay has a command to address.
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

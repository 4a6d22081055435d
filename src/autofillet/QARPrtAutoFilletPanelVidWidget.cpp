// The automatic fillet's widget: its children, its start on the fillet, the events it raises for
// the command, and the help viewer with its expander.
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"

#include "autofillet/AutoFilletPanelVidWidgetCatalog.h"
#include "fillet/vid/HelpPictureExpanderTexts.h"
#include "framework/commands/HeldReference.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"

// Runs the widget form of the panel: it finds the template's children by name, fills them from the
// feature and connects their events to handlers. TemplateDataUpdated has to come before
// InitializeWidget and Initialize, which work on the child pointers it stores. Initialize then
// sets the check boxes, selection type and buttons from feature_, and RefreshUpdate brings the
// help picture in line with them. Child pointers may be null, so code that calls through them
// tests them first. The destructor ends the radius subscription and gives the feature back.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtAutoFilletPanelVidWidget)

QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidAutoFilletReverseButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidDisableOKPreview)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidEnableOKPreview)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidFacesToFilletSelectorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidFacesToRemove)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidFacesToReplace)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidFuncSurfSelectorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidPartElemSelectorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidRoundRadiusCheckBoxClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidSetAutoSlivers)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidSliversButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtAutoFilletPanelVidWidget, QARPrtVidSuppSurfSelectorClick)

namespace {

// SaveVidPreferences stores the expander's state under this repository and key; changing either
// one cuts the panel off from the state saved before.
constexpr const char* kRepository = "VelmorVid";
constexpr const char* kExpanderKey = "AutoFillet_HelpPictureExp";

}  // namespace

QARPrtAutoFilletPanelVidWidget::QARPrtAutoFilletPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
}

QARPrtAutoFilletPanelVidWidget::QARPrtAutoFilletPanelVidWidget() { Init(); }

// Both constructors call this, so the widget gets the same template and style however it is
// created.
void QARPrtAutoFilletPanelVidWidget::Init() {
  SetTemplateName("Default");
  SetCustomStyle("QARPrtAutoFilletPanelVidWidget.sypstyle", "Default", "");
}

// The parameters outlive the widget: the callbacks and ranges go with it (QARPrtAutoFilletRadii).
QARPrtAutoFilletPanelVidWidget::~QARPrtAutoFilletPanelVidWidget() {
  // The order matters: radii_ ends its subscription, whose callback captured this, while feature_
  // is still held; the reference goes last.
  radii_.Release();
  helpViewer_.Clear();
  LetGoReference(feature_);
}

void QARPrtAutoFilletPanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtAutoFilletPanelVidWidget>& builder) {
  using W = QARPrtAutoFilletPanelVidWidget;
  // These five handlers are reached by their string names and not through AddEventHandlers, so a
  // string has to stay the same even when its method is renamed.
  builder.EventHandler<&W::InvertMaterialSide>("InvertMaterialSide")
      .EventHandler<&W::ModifySelectionCtrl>("ModifySelectionCtrl")
      .EventHandler<&W::ChgRadius>("ChgRadius")
      .EventHandler<&W::ChgThresholdActivation>("ChgThresholdActivation")
      .EventHandler<&W::GetSliversAuto>("GetSliversAuto");
}

// The fields let their elements go; the widget itself then goes as every widget does.
void QARPrtAutoFilletPanelVidWidget::RequestDelayedDestruction() {
  // The support and parting fields hold a single element, the other three a list, hence the two
  // loops with different calls.
  for (QARKstVidSelector* selector : {supportSelector_, partingSelector_})
    if (selector) selector->RemoveElement();
  for (QARKstVidMultiSelector* selector : {facesToFilletSelector_, funcFacesSelector_, sliversSelector_})
    if (selector) selector->EmptyListObject();
  // The base call comes last, so the fields are emptied before the widget's own destruction is
  // requested.
  QARKstMasterPanelVidWidget::RequestDelayedDestruction();
}

// Looks up every child pointer again on each call, so none is left from an earlier template. It
// subscribes nothing; AddEventHandlers does that with the pointers found here.
void QARPrtAutoFilletPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SupportLabel");
  supportSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SupportSelector");
  invertMaterialBtn_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "InvertMaterialBtn");
  selectionTypeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabelSelectionType");
  selectionTypeCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "ComboSelectionType");
  viewer_ = QARPrtVidNamedChild<QARVidCtl2DViewer>(self, "HelpingPictureImageViewer");
  facesToFilletLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabelFacesToFillet");
  facesToFilletSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "SelectorFacesToFillet");
  funcFacesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabelFunctionalFaces");
  funcFacesSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "SelectorFunctionalFaces");
  filletRadiusLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabelFilletRadius");
  filletRadiusFrame_ = QARPrtVidNamedChild<QARVidCtl>(self, "FilletRadiusParmCtrl");
  radiusPicture_ = QARPrtVidNamedChild<QARVidGPSquare>(self, "LabImageFrm");
  roundRadiusCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "RoundRadiusChkBx");
  roundRadiusFrame_ = QARPrtVidNamedChild<QARVidCtl>(self, "RoundRadiusParmCtrl");
  curvatureRadiusCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "CurvatureRadiusChkBx");
  curvatureRadiusFrame_ = QARPrtVidNamedChild<QARVidCtl>(self, "CurvatureRadiusParmCtrl");
  expander_ = QARPrtVidNamedChild<QARVidCtlExpander>(self, "HelpingPictureExpander");
  sliversLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabeSliversCracks");
  sliversSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "SelectorSliversCracks");
  sliversButton_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "SliversCracksBtn");
  partingLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LabelPartingElement");
  partingSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SelectorPartingElement");
}

// A second call (the host feeds the widget again) releases the fillet it held.
void QARPrtAutoFilletPanelVidWidget::SetFeature(const QARISpecObject_var& feature) {
  // A null object leaves the fillet already held in place.
  if (!feature) return;
  // An object without the automatic fillet interface gives a null pointer here, and the held
  // fillet stays. Unlike SetAutoFillet, this does not touch type_.
  if (QARIPrtAutoFillet_var autoFillet{feature}) HoldReference(feature_, autoFillet.get());
}

HRESULT QARPrtAutoFilletPanelVidWidget::SetAutoFillet(QARIPrtAutoFillet* autoFillet) {
  // On failure type_ keeps its value. On success it takes the fillet's context type, which the
  // help viewer uses later.
  if (!HoldReference(feature_, autoFillet)) return E_FAIL;
  type_ = feature_->GetContextType();
  return S_OK;
}

// The handlers are added last, so what the frames change while they are being filled does not
// reach the handlers bound there.
void QARPrtAutoFilletPanelVidWidget::InitializeWidget() {
  InitializeSupportFrame();
  InitializeSelectTypeFrame();
  InitializeFilletRadiusFrame();
  InitializeOptionalParameters();
  InitializeHelpingPicFrame();
  AddEventHandlers();
}

void QARPrtAutoFilletPanelVidWidget::InitializeHelpingPicFrame() {
  ShowHelpPictureTexts(expander_, viewer_, kAutoFilletPanelVidWidgetCatalog);
  // type_ is read at this point, so SetAutoFillet has to run before InitializeWidget for the
  // viewer to start with the fillet's own context.
  helpViewer_.SetViewer(viewer_, type_);
}

// This panel keeps its expander's state whatever the host records.
void QARPrtAutoFilletPanelVidWidget::SaveVidPreferences() {
  QARPrtVidExpanderPreference::Save(this, expander_, kRepository, kExpanderKey);
}

void QARPrtAutoFilletPanelVidWidget::AddEventHandlers() {
  using W = QARPrtAutoFilletPanelVidWidget;
  // Skips a control that was not found in the template, so the calls below need no test of their
  // own.
  auto bind = [this](QARVidWidget* control, QARSYPEvent* event, QARPrtVidEventSubscription::Method<W> handler) {
    if (control) QARPrtVidEventSubscription::Subscribe(control, event, this, handler);
  };
  using S = QARKstVidSelector;
  // The remove and replace buttons of the support field lead to the same handler as a plain click,
  // so ModifySuppSurf has to cover all four events.
  for (QARSYPEvent* click :
       {S::QARKstClickOnSelectorEditor(), S::QARKstClickOnSelectorIndicator(),
        S::QARKstClickOnSelectorIndicatorRemoveButton(), S::QARKstClickOnSelectorIndicatorReplaceButton()})
    bind(supportSelector_, click, &W::ModifySuppSurf);
  // One row for each list, pairing the selector with its three handlers; a further list needs a
  // row here and nothing else in this method.
  struct List {
    QARKstVidMultiSelector* selector;
    QARPrtVidEventSubscription::Method<W> modify, remove, replace;
  };
  const List lists[] = {
      {facesToFilletSelector_, &W::ModifyFacesToFillet, &W::RemoveFacesToFillet, &W::ReplaceFacesToFillet},
      {funcFacesSelector_, &W::ModifyFuncSurf, &W::RemoveFuncSurf, &W::ReplaceFuncSurf},
      {sliversSelector_, &W::ModifySlivers, &W::RemoveSlivers, &W::ReplaceSlivers}};
  for (const List& list : lists)
    SubscribeMultiSelectorList(list.selector, this, list.modify, list.remove, list.replace);
  // Editor and indicator clicks share one handler, while the remove button has its own, unlike in
  // the support field.
  bind(partingSelector_, S::QARKstClickOnSelectorEditor(), &W::ModifyPartElem);
  bind(partingSelector_, S::QARKstClickOnSelectorIndicator(), &W::ModifyPartElem);
  bind(partingSelector_, S::QARKstClickOnSelectorIndicatorRemoveButton(), &W::RemovePartingElem);
  bind(viewer_, QARVidCtlViewerBase::GraphicWindowSwapEvt(), &W::OnHelpingPictureImageViewerChange);
  // A radius change from any source refreshes the threshold controls. The callback captures this
  // and is ended by radii_.Release() in the destructor.
  radii_.Subscribe([this] { UpdateThresholdAction(); });
}

HRESULT QARPrtAutoFilletPanelVidWidget::Initialize(int enable) {
  // Only the value 1 enables OK and Preview; any other value disables them.
  Raise(enable == 1 ? QARPrtVidEnableOKPreview() : QARPrtVidDisableOKPreview());
  if (feature_) {
    const int mode = feature_->GetSameRadius();
    // The check box means a radius of its own for the rounds, the reverse of GetSameRadius: 0
    // checks the box, another value clears it and shows the picture for equal radii.
    if (roundRadiusCheck_) roundRadiusCheck_->SetCheckState(mode == 0 ? 1 : 0);
    ShowRadiusPicture(mode != 0);
    QARListValQARISpecObject_var faces;
    feature_->GetFacesToFillet(faces);
    if (selectionTypeCombo_) {
      selectionTypeCombo_->SetSelectedIndex(faces.Size() > 0 ? 1 : 0);
      // Called directly with null arguments to apply the chosen line, so ModifySelectionCtrl must
      // not rely on its sender or event data.
      ModifySelectionCtrl(nullptr, nullptr);
    }
  }
  // Without a feature the threshold counts as inactive and the box is cleared; a value other than
  // 0 or 1 leaves the box as it is.
  const int active = feature_ ? feature_->GetThresholdActivation() : 0;
  if (curvatureRadiusCheck_ && (active == 0 || active == 1)) curvatureRadiusCheck_->SetCheckState(active);
  UpdateThresholdAction();
  if (sliversButton_) sliversButton_->SetEnableFlag(0);
  ManageInvertMaterialBtn();
  // The result is ignored on purpose: with the expander closed it is E_FAIL, and Initialize still
  // succeeds.
  RefreshUpdate();
  return S_OK;
}

void QARPrtAutoFilletPanelVidWidget::SetFocusInMainParameterEditor(bool focus) {
  // The fillet radius is this panel's main parameter, so the focus goes to its frame.
  if (filletRadiusFrame_) SetFocusInVidFrameParameter(filletRadiusFrame_, focus ? 1 : 0);
}

void QARPrtAutoFilletPanelVidWidget::GetSelectionType(int& type) const {
  // Without the combo type keeps the caller's value, whereas SelectedLine answers 0.
  if (selectionTypeCombo_) type = selectionTypeCombo_->GetSelectedIndex();
}

void QARPrtAutoFilletPanelVidWidget::GetFaceToRemove(QARISpecObject_var& face,
                                                     QARPrtAutoFilletPanelStateEnum& field) const {
  // Hands out the recorded pair without clearing it, so a second call gives the same face and
  // field until they are set again.
  face = lastFace_;
  field = lastField_;
}

int QARPrtAutoFilletPanelVidWidget::SelectedLine() const {
  return selectionTypeCombo_ ? selectionTypeCombo_->GetSelectedIndex() : 0;
}

HRESULT QARPrtAutoFilletPanelVidWidget::RefreshUpdate() {
  // E_FAIL here means that there is no picture to refresh: the expander is missing, hidden or
  // closed. The help viewer is then left untouched.
  if (!expander_ || expander_->GetVisibleFlag() != 1 || expander_->GetExpandedFlag() != 1) return E_FAIL;
  const int line = SelectedLine();
  // The threshold state is read from the feature, not from the check box, so a change must reach
  // the feature before this call.
  helpViewer_.Update(line, feature_ ? feature_->GetThresholdActivation() : 0, type_);
  auto empty = [](QARKstVidMultiSelector* selector) { return selector && selector->GetObjectList().Size() == 0; };
  helpViewer_.Refresh(line, empty(facesToFilletSelector_), empty(funcFacesSelector_), empty(sliversSelector_));
  return S_OK;
}

void QARPrtAutoFilletPanelVidWidget::OnHelpingPictureImageViewerChange(QARBaseUnknown*, QARSYPEventArgs*) {
  // The viewpoint is locked again after each swap of the graphic window.
  helpViewer_.LockViewpoint();
}

void QARPrtAutoFilletPanelVidWidget::Raise(QARSYPEvent* event) {
  // A null event is dropped, so callers may pass the result of an event accessor unchecked.
  if (event) DispatchNew(event);
}

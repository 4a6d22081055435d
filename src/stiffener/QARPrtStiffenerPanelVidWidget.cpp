// The widget of the stiffener widget panel: its children, the frames it fills from the stiffener,
// the setters its command calls and the named events of the user's actions.
#include "stiffener/QARPrtStiffenerPanelVidWidget.h"

#include "framework/sketchbased/ProfileSelectorContent.h"
#include "framework/vid/CheckButtonState.h"
#include "framework/vid/ProfileWidgetStart.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/features/stiffener.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtStiffenerPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtStiffenerPanelVidWidget, QARPrtStiffenerFromSideFromTopCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtStiffenerPanelVidWidget, QARPrtStiffenerOnProfileEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtStiffenerPanelVidWidget, QARPrtStiffenerOnNeutralCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtStiffenerPanelVidWidget, QARPrtStiffenerOnInvertThicknessButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtStiffenerPanelVidWidget, QARPrtStiffenerOnInvertDirectionButtonClick)

namespace {

using Widget = QARPrtStiffenerPanelVidWidget;

const char* const kStiffenerPanelVidWidgetCatalog = "QARPrtStiffenerPanelVidWidget";
const char* const kThickness1GridProperty = "Thickness1GridCst";

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kStiffenerPanelVidWidgetCatalog, key); }

// The first thickness spans one column beside the invert-thickness button, three without it.
QARVidLayGridConstraints thickness1Place(bool besideInvertButton) {
  return QARVidLayGridConstraints(2, 4, besideInvertButton ? 1 : 3, 1, 1, 1, 0, 0);
}

}  // namespace

QARPrtStiffenerPanelVidWidget::QARPrtStiffenerPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  StartProfileWidget(this, "QARPrtStiffenerPanelVidWidget.sypstyle");
}

QARPrtStiffenerPanelVidWidget::QARPrtStiffenerPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtStiffenerPanelVidWidget::~QARPrtStiffenerPanelVidWidget() {
  Init();
  feature_ = nullptr;
}

void QARPrtStiffenerPanelVidWidget::Init() {
  fromSide_ = fromTop_ = invertThickness_ = invertDirection_ = nullptr;
  profileLabel_ = thickness1Label_ = thickness2Label_ = nullptr;
  profileSelector_ = nullptr;
  checkNeutral_ = nullptr;
  thickness1Frame_ = thickness2Frame_ = nullptr;
  father_ = nullptr;
  thickness1GridCst_ = thickness1Place(true);
}

void QARPrtStiffenerPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  builder
      .GridConstraintsAccessors<&Widget::GetThickness1GridCst, &Widget::SetThickness1GridCst>(kThickness1GridProperty)
      .EventHandler<&Widget::OnClickFromSideButton>("OnClickFromSideButton")
      .EventHandler<&Widget::OnClickFromTopButton>("OnClickFromTopButton")
      .EventHandler<&Widget::OnClickNeutralCheck>("OnClickNeutralCheck")
      .EventHandler<&Widget::OnClickInvertThicknessButton>("OnClickInvertThicknessButton")
      .EventHandler<&Widget::OnClickInvertDirectionButton>("OnClickInvertDirectionButton");
}

void QARPrtStiffenerPanelVidWidget::TemplateDataUpdated() {
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  fromSide_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "FromSideStiffener");
  fromTop_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "FromTopStiffener");
  profileLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "StiffenerProfileLabel");
  profileSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "StiffenerProfileSelector");
  checkNeutral_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "StiffenerCheckNeutral");
  thickness1Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "StiffenerThickness1ParmCtrl");
  thickness2Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "StiffenerThickness2ParmCtrl");
  thickness1Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "StiffenerThickness1");
  thickness2Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "StiffenerThickness2");
  invertThickness_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "StiffenerInvertThick");
  invertDirection_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "StiffenerInvertDir");
}

void QARPrtStiffenerPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

void QARPrtStiffenerPanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------
void QARPrtStiffenerPanelVidWidget::InitializeWidget() {
  InitializeFromSideFromTopContext();
  InitializeProfileFrame();
  InitializeNeutralFiberFrame();
  InitializeThickness();
  ManageInverseThicknessVisibility();
  AddEventHandlers();
}

void QARPrtStiffenerPanelVidWidget::InitializeFromSideFromTopContext() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener || !fromSide_ || !fromTop_) return;
  const int mode = stiffener->IsFromTop();
  if (mode == 1) SetButtonChecked(fromTop_, true);
  if (mode == 0) SetButtonChecked(fromSide_, true);
}

void QARPrtStiffenerPanelVidWidget::InitializeProfileFrame() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener || !profileLabel_ || !profileSelector_) return;
  InitializeProfileSelector(this, profileLabel_, profileSelector_, message("ProfileLabel"));
  ShowProfileContent(*this, stiffener->GetProfile());
}

void QARPrtStiffenerPanelVidWidget::InitializeNeutralFiberFrame() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener || !checkNeutral_) return;
  checkNeutral_->SetLabel(message("NeutralChk"));
  SetButtonChecked(checkNeutral_, stiffener->IsNeutralFiber() != 0);
}

void QARPrtStiffenerPanelVidWidget::InitializeThickness() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener || !QARIPrtStiffener_var(feature_)) return;
  InitializeVidFrameParameter(this, stiffener->GetThinThickness(1).get(), thickness1Frame_, "Thick1CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, stiffener->GetThinThickness(2).get(), thickness2Frame_, "Thick2CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  if (thickness1Label_) thickness1Label_->SetText(message("Thickness1"));
  if (thickness2Label_) thickness2Label_->SetText(message("Thickness2"));
}

void QARPrtStiffenerPanelVidWidget::ManageInverseThicknessVisibility() {
  if (!fromTop_ || !checkNeutral_ || !invertThickness_) return;
  const bool visible = !IsButtonChecked(checkNeutral_) && !IsButtonChecked(fromTop_);
  invertThickness_->SetVisibleFlag(visible ? 1 : 0);
  const QARVidLayGridConstraints place = thickness1Place(visible);
  SetThickness1GridCst(&place);
}

void QARPrtStiffenerPanelVidWidget::AddEventHandlers() {
  if (!profileSelector_) return;
  SubscribeSelectorClicks(profileSelector_, this, &Widget::OnProfileEditorClick);
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtStiffenerPanelVidWidget::ManageSelectorFocus(const unsigned char& focus) {
  if (profileSelector_) profileSelector_->SetHasFocus(focus);
}

void QARPrtStiffenerPanelVidWidget::SetSelectorIndicatorVisibility(const unsigned char& visible) {
  if (profileSelector_) profileSelector_->SetIndicatorVisibility(visible);
}

void QARPrtStiffenerPanelVidWidget::SetFocusInMainParameterEditor(const unsigned char& focus) {
  SetFocusInVidFrameParameter(thickness1Frame_, focus);
}

void QARPrtStiffenerPanelVidWidget::SetProfileSelector(const QARISpecObject_var& element,
                                                       const QARISpecObject_var& flagObject) {
  ShowInProfileSelector(profileSelector_, element, flagObject);
}

void QARPrtStiffenerPanelVidWidget::SetThickness1GridCst(const QARVidLayGridConstraints* constraints) {
  QARPrtVidControlRules::ChangeGridProperty(this, thickness1GridCst_, constraints, kThickness1GridProperty);
}

void QARPrtStiffenerPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtStiffenerPanelVidWidget::ResendGoToProfileNotifStackCommand(QARCommand*, QARNotification*, void*) {
  QARPrtVidCommandStackRelay::SendGoToProfile(this, father_, ProfileOf<QARIStiffener>(feature_));
}

// ---------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------
void QARPrtStiffenerPanelVidWidget::OnClickFromSideButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!QARPrtVidControlRules::ClickExclusivePair(fromSide_, fromTop_)) return;
  ManageInverseThicknessVisibility();
  DispatchNew(QARPrtStiffenerFromSideFromTopCheckClick());
}

void QARPrtStiffenerPanelVidWidget::OnClickFromTopButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!QARPrtVidControlRules::ClickExclusivePair(fromTop_, fromSide_)) return;
  ManageInverseThicknessVisibility();
  DispatchNew(QARPrtStiffenerFromSideFromTopCheckClick());
}

void QARPrtStiffenerPanelVidWidget::OnProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtStiffenerOnProfileEditorClick());
}

// The button follows the box before the command hears of it.
void QARPrtStiffenerPanelVidWidget::OnClickNeutralCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageInverseThicknessVisibility();
  DispatchNew(QARPrtStiffenerOnNeutralCheckClick());
}

void QARPrtStiffenerPanelVidWidget::OnClickInvertThicknessButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtStiffenerOnInvertThicknessButtonClick());
}

void QARPrtStiffenerPanelVidWidget::OnClickInvertDirectionButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtStiffenerOnInvertDirectionButtonClick());
}

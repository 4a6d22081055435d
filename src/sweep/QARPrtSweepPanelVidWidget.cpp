// The widget of the rib and slot widget panel: its children, the frames it fills from the sweep,
// the setters its command calls and the named events of the user's actions.
#include "sweep/QARPrtSweepPanelVidWidget.h"

#include "framework/panels/SelectorContextItems.h"
#include "framework/sketchbased/ProfileSelectorContent.h"
#include "framework/vid/CheckButtonState.h"
#include "framework/vid/ProfileWidgetStart.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/sweep.h"
#include "qar/sketch.h"

// Shows a sweep's options in template-defined controls and turns the user's clicks into events,
// without writing the options to the sweep itself. TemplateDataUpdated binds the child pointers by
// name, SetFeature and SetFatherCommand store what the widget works from, and InitializeWidget
// then fills the frames in a fixed order. After that a click travels outwards as one of the named
// events, and new values come back through the setters and Update methods, which read the sweep
// again. All the methods share the child pointers and the feature handle, and children are tested
// for null before direct use because a template may lack them.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtSweepPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepProfileEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepCenterCurveEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepProfileControlEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepProfileControlClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepSimpleCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepThinCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepNeutralCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepMergeCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepMergeEndCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSweepPanelVidWidget, QARPrtSweepMoveToPathClick)

namespace {

using Widget = QARPrtSweepPanelVidWidget;
using Menu = QARGuiContextualMenuData;

const char* const kCatalog = "QARPrtSweepPanelVidWidget";
// InitializeComboProfileControlFrame restores the expander under this key and SaveVidPreferences
// saves it under the same one. Changing it makes the state saved so far unreachable.
const char* const kExpanderKey = "Sweep_ProfileControl";

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

}  // namespace

QARPrtSweepPanelVidWidget::QARPrtSweepPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // Init has to come before the start call: it nulls every child pointer, so running it afterwards
  // would wipe any child bound by then.
  Init();
  StartProfileWidget(this, "QARPrtSweepPanelVidWidget.sypstyle");
}

QARPrtSweepPanelVidWidget::QARPrtSweepPanelVidWidget() {
  // This form only names the template and clears the pointers. Unlike the other constructor it
  // does not call StartProfileWidget.
  SetTemplateName("Default");
  Init();
}

// Nothing is deleted here: the children and the father command are plain pointers that are just
// cleared. The feature handle needs its own line because Init leaves it alone.
QARPrtSweepPanelVidWidget::~QARPrtSweepPanelVidWidget() {
  Init();
  feature_ = nullptr;
}

// Both constructors and the destructor share this reset. It also clears the father command, so
// SetFatherCommand has to be called after construction for the relay methods to have a target.
void QARPrtSweepPanelVidWidget::Init() {
  simpleSweep_ = thickSweep_ = nullptr;
  profileLabel_ = centerCurveLabel_ = thin1Label_ = thin2Label_ = controlComboLabel_ = nullptr;
  controlDirLabel_ = controlSurfLabel_ = nullptr;
  profileSelector_ = centerCurveSelector_ = controlSelector_ = nullptr;
  thin1Frame_ = thin2Frame_ = nullptr;
  checkNeutral_ = checkMerge_ = checkMergeEnds_ = checkMoveToPath_ = nullptr;
  controlCombo_ = nullptr;
  controlExpander_ = nullptr;
  father_ = nullptr;
  thinSeparator_ = nullptr;
}

void QARPrtSweepPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  // Handlers are registered under string names, which the compiler cannot check against whatever
  // refers to them, so a renamed handler must keep its string or have it changed on both sides.
  // The three selector fields are not in this list; AddEventHandlers connects their clicks.
  builder.EventHandler<&Widget::OnClickThickButton>("OnClickThickButton")
      .EventHandler<&Widget::OnClickSimpleButton>("OnClickSimpleButton")
      .EventHandler<&Widget::OnClickNeutralCheck>("OnClickNeutralCheck")
      .EventHandler<&Widget::OnClickMergeCheck>("OnClickMergeCheck")
      .EventHandler<&Widget::OnClickMergeEndCheck>("OnClickMergeEndCheck")
      .EventHandler<&Widget::OnSweepControlComboClick>("OnSweepControlComboClick")
      .EventHandler<&Widget::OnClickMoveToPathCheck>("OnClickMoveToPathCheck");
}

void QARPrtSweepPanelVidWidget::TemplateDataUpdated() {
  // The base class handles the new template first, then the pointers are looked up again. Each
  // update replaces all of them, so a child pointer should not be kept elsewhere across a template
  // change.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  simpleSweep_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "SimpleSweep");
  thickSweep_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ThickSweep");
  profileLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SweepProfileLabel");
  profileSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SweepProfileSelector");
  centerCurveLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SweepCCVLabel");
  centerCurveSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SweepCCVSelector");
  // The two thickness frames are bound as the general control type because they serve as
  // containers: InitializeThinOptionFrame has a parameter editor set up in each.
  thin1Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "SweepThin1ParmCtrl");
  thin2Frame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "SweepThin2ParmCtrl");
  thin1Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SweepThinThickness1");
  thin2Label_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SweepThinThickness2");
  checkNeutral_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "SweepCheckNeutral");
  checkMerge_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "SweepCheckMerge");
  thinSeparator_ = QARPrtVidNamedChild<QARKstVidSeparator>(*this, "ThinSeparator");
  checkMergeEnds_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "SweepCheckMergeEnds");
  controlComboLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SweepControlComboLabel");
  controlCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "SweepControlCombo");
  controlExpander_ = QARPrtVidNamedChild<QARVidCtlExpander>(*this, "SweepControlExpander");
  controlDirLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SweepProfileControlSelDirLabel");
  controlSurfLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "SweepProfileControlSelSurfLabel");
  controlSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SweepProfileControlSelector");
  checkMoveToPath_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "SweepCheckMoveToPath");
}

// Only the handle is stored; no control is refreshed. InitializeWidget or the Update methods must
// run afterwards for the panel to show the new feature.
void QARPrtSweepPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

void QARPrtSweepPanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------
// The thin frame overrides the buttons the first step sets, and the profile-control field follows
// the line the combo frame selects.
void QARPrtSweepPanelVidWidget::InitializeWidget() {
  // Call this once the feature is set and the template's children are bound. Steps such as the
  // profile and centre-curve frames return silently when either is missing, and nothing here tries
  // them again.
  InitializeSimpleThinContext();
  InitializeProfileFrame();
  InitializeCCVFrame();
  InitializeThinOptionFrame();
  InitializeMergeEndOptionFrame();
  InitializeComboProfileControlFrame();
  InitializePullingSurfaceFrame();
  InitializeCheckMoveToFrame();
  AddEventHandlers();
}

void QARPrtSweepPanelVidWidget::InitializeSimpleThinContext() {
  if (!simpleSweep_) return;
  // The simple button starts checked whatever the sweep is; InitializeThinOptionFrame later moves
  // the check to the thick button for a thin sweep.
  SetButtonChecked(simpleSweep_, true);
  // The conversion to the slot interface yields null for a rib, which therefore keeps the icon the
  // button already has.
  if (QARISlot_var(feature_)) simpleSweep_->SetIcon("I_Slot.png");
}

void QARPrtSweepPanelVidWidget::InitializeProfileFrame() {
  // The conversion gives null when the feature is unset or is not a sweep, and the frame is then
  // left as the template made it. The other frames use the same test.
  QARISweep_var sweep(feature_);
  if (!sweep || !profileLabel_ || !profileSelector_) return;
  InitializeProfileSelector(this, profileLabel_, profileSelector_, message("ProfileLabel"));
  ShowProfileContent(*this, sweep->GetProfile());
}

void QARPrtSweepPanelVidWidget::InitializeCCVFrame() {
  QARISweep_var sweep(feature_);
  if (!sweep || !centerCurveLabel_ || !centerCurveSelector_) return;
  centerCurveLabel_->SetText(message("CCVLabel"));
  centerCurveSelector_->SetFlagLabel(message("CCVLabel"));
  centerCurveSelector_->SetFatherWidget(this);
  centerCurveSelector_->SetContextualMenu(QARPrtVidSelectorMenus::CenterCurveMenu());
  // A sweep still being defined may have no centre curve; the field then keeps its label and menu
  // but receives no element.
  if (QARISpecObject_var curve = sweep->GetCenterCurveElement()) SetCenterCurveSelector(curve);
}

void QARPrtSweepPanelVidWidget::InitializeThinOptionFrame() {
  QARISweep_var sweep(feature_);
  if (!sweep) return;
  // The editors are set up even when the sweep is not thin, so both thickness fields are ready if
  // the user switches to thick later.
  InitializeVidFrameParameter(this, sweep->GetThinThickness(1).get(), thin1Frame_, "Thin1CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, sweep->GetThinThickness(2).get(), thin2Frame_, "Thin2CtrlEditor",
                              QARQvo::QARQvoNoLabel);
  if (thin1Label_) thin1Label_->SetText(message("ThinThickness1"));
  if (thin2Label_) thin2Label_->SetText(message("ThinThickness2"));
  if (checkNeutral_) checkNeutral_->SetLabel(message("ChkNeutralLabel"));
  if (checkMerge_) checkMerge_->SetLabel(message("ChkMergeLabel"));
  // This text comes from another panel's catalog, so the message helper, which is tied to this
  // widget's own catalog, cannot be used for it.
  if (thinSeparator_)
    thinSeparator_->SetText(QARMsgCatalog::BuildMessage("QARPrtRevolPanelVidWidget", "KeyThinSeparator"));
  // A sweep that is not thin stops here: the simple button stays checked, and the neutral and
  // merge checks keep the state they had. For a thin sweep the four lines below set both checks
  // and swap the two buttons.
  if (!sweep->IsThin()) return;
  SetButtonChecked(checkNeutral_, sweep->IsNeutralFiber() != 0);
  SetButtonChecked(checkMerge_, sweep->IsMergeEnd() != 0);
  SetButtonChecked(simpleSweep_, false);
  SetButtonChecked(thickSweep_, true);
}

void QARPrtSweepPanelVidWidget::InitializeMergeEndOptionFrame() {
  if (!checkMergeEnds_ || !QARISweep_var(feature_)) return;
  // One check serves both features, and only its label differs: the slot test picks the slot text,
  // and any other sweep gets the rib text.
  checkMergeEnds_->SetLabel(message(QARISlot_var(feature_) ? "SlotMergeEnds" : "RibMergeEnds"));
  UpdateMergeSweepEnds();
}

void QARPrtSweepPanelVidWidget::InitializeComboProfileControlFrame() {
  QARISweep_var sweep(feature_);
  if (!sweep || !controlComboLabel_ || !controlCombo_ || !controlExpander_) return;
  controlComboLabel_->SetText(message("ComboControlLabel"));
  // Emptying the combo first keeps a second initialisation from leaving six lines instead of
  // three.
  controlCombo_->RemoveAllLines();
  for (const char* key : {"AngleCombo", "PullingCombo", "SurfaceCombo"}) controlCombo_->SetLine(message(key));
  // Pulling direction is tested first and wins. A sweep with a reference surface and no pulling
  // direction gives 1 only if the first test holds, otherwise 2; with neither, the result is 0,
  // keep angle.
  const int index = sweep->IsPullingDirection() ? 1 : sweep->GetReferenceSurface() ? 2 : 0;
  controlCombo_->SetSelectedIndex(index);
  QARPrtVidExpanderPreference::Restore(this, controlExpander_, QARPrtVidExpanderPreference::Repository(), kExpanderKey,
                                       index == 1 || index == 2);
}

void QARPrtSweepPanelVidWidget::InitializePullingSurfaceFrame() {
  if (!controlDirLabel_ || !controlSurfLabel_ || !controlSelector_) return;
  controlDirLabel_->SetText(message("ControlSelDirLabel"));
  controlSurfLabel_->SetText(message("ControlSelSurfLabel"));
  controlSelector_->SetFatherWidget(this);
  controlSelector_->SetFlagLabel(message("ControlSelSurfFlag"));
  UpdatePullingReferenceSelector();
}

void QARPrtSweepPanelVidWidget::InitializeCheckMoveToFrame() {
  // The move-to-path option is read through a different interface from the one the other frames
  // use. A feature that does not offer it leaves the check without label or state.
  QARIPrtSweep_var modeled(feature_);
  if (!modeled || !checkMoveToPath_) return;
  checkMoveToPath_->SetLabel(message("MoveToPathLabel"));
  SetButtonChecked(checkMoveToPath_, modeled->IsMoveProfileToPath() != 0);
}

void QARPrtSweepPanelVidWidget::AddEventHandlers() {
  // Only the selector fields are connected here. The buttons, checks and combo reach their
  // handlers through the names given in DescribeIntrospection.
  SubscribeSelectorClicks(profileSelector_, this, &Widget::OnProfileEditorClick);
  SubscribeSelectorClicks(centerCurveSelector_, this, &Widget::OnCenterCurveEditorClick);
  SubscribeSelectorClicks(controlSelector_, this, &Widget::OnProfileControlEditorClick);
}

void QARPrtSweepPanelVidWidget::SaveVidPreferences() {
  QARPrtVidExpanderPreference::Save(this, controlExpander_, QARPrtVidExpanderPreference::Repository(), kExpanderKey);
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtSweepPanelVidWidget::GetProfileControlComboIndex(int& index) const {
  // Without a combo the caller's variable is left untouched, so it should hold a sensible value
  // before the call.
  if (controlCombo_) index = controlCombo_->GetSelectedIndex();
}

void QARPrtSweepPanelVidWidget::GetMoveToPathCheckStatus(unsigned char& checked) const {
  // The conditional applies to the whole test, so a missing check box gives 0, as does any state
  // other than QARVidChecked.
  checked = checkMoveToPath_ && checkMoveToPath_->GetCheckState() == QARVidChecked ? 1 : 0;
}

QARKstVidSelector* QARPrtSweepPanelVidWidget::SelectorOf(int which) const {
  // These numbers are the ones the command passes: 1 profile, 2 centre curve, 3 profile-control
  // element. Any other number, such as 4, gives null, and ManageSelectorFocus then does nothing.
  return which == 1 ? profileSelector_ : which == 2 ? centerCurveSelector_ : which == 3 ? controlSelector_ : nullptr;
}

void QARPrtSweepPanelVidWidget::ManageSelectorFocus(const int& which, const unsigned char& focus) {
  if (QARKstVidSelector* selector = SelectorOf(which)) selector->SetHasFocus(focus);
}

void QARPrtSweepPanelVidWidget::SetSelectorIndicatorVisibility(const unsigned char& visible) {
  for (int which : {1, 2, 3})
    if (QARKstVidSelector* selector = SelectorOf(which)) selector->SetIndicatorVisibility(visible);
}

void QARPrtSweepPanelVidWidget::SetProfileSelector(const QARISpecObject_var& element,
                                                   const QARISpecObject_var& flagObject) {
  ShowInProfileSelector(profileSelector_, element, flagObject);
}

void QARPrtSweepPanelVidWidget::SetCenterCurveSelector(const QARISpecObject_var& element) {
  if (centerCurveSelector_) centerCurveSelector_->AddElement(element.get());
}

void QARPrtSweepPanelVidWidget::SetProfilControlSelector(const QARISpecObject_var& element) {
  if (controlSelector_) controlSelector_->AddElement(element.get());
}

// The sweep stores no flag that is read here; the check is worked out from the two end limits. It
// has to be called again when a limit, the profile or the centre curve changes.
void QARPrtSweepPanelVidWidget::UpdateMergeSweepEnds() {
  QARISweep_var sweep(feature_);
  QARIPrtSweep_var modeled(feature_);
  if (!sweep || !modeled || !checkMergeEnds_) return;
  QARIPrtProfile_var profile(sweep->GetProfile());
  QARIPrtCenterCurve_var curve(sweep->GetCenterCurve());
  // With the profile or the centre curve missing, the check keeps both its enabled flag and its
  // mark from before.
  if (!profile || !curve) return;
  // Having the two objects is not enough to enable the check: the profile must have its first
  // element and the curve its own element.
  checkMergeEnds_->SetEnableFlag(profile->GetElement(1) && curve->GetElement() ? 1 : 0);
  auto kindOf = [&](int end) {
    // An end without a limit object is given kind 0, which avoids calling through a null handle.
    QARIPrtLimit_var limit(modeled->GetEndLimit(end));
    return limit ? limit->GetLimitType() : 0;
  };
  // Both ends must be up to next. If end 1 is and end 2 has another kind, the check is shown
  // unmarked.
  SetButtonChecked(checkMergeEnds_, kindOf(1) == PrtLimitUpToNext && kindOf(2) == PrtLimitUpToNext);
}

void QARPrtSweepPanelVidWidget::UpdatePullingReferenceSelector() {
  QARISweep_var sweep(feature_);
  if (!sweep || !controlSelector_ || !controlCombo_) return;
  switch (controlCombo_->GetSelectedIndex()) {
    case 1:
      controlSelector_->SetContextualMenu(QARPrtVidSelectorMenus::DirectionMenu(false));
      controlSelector_->AddElement(sweep->GetPullingDirElement().get());
      break;
    case 2:
      // The menu for a surface is joined from three parts: operations, reference planes and
      // surface creation.
      controlSelector_->SetContextualMenu(
          ContextualItemsMenu("QARZVNOperationsCategory", {"QARZVNAssembleMenu", "QARZVNExtrapolMenu"}) |
          QARPrtVidSelectorMenus::ReferencePlanesMenu() | Menu("QARZVNSurfacesCategory", "QARZVNFillMenu"));
      controlSelector_->AddElement(sweep->GetReferenceSurface().get());
      break;
    default:
      break;
  }
}

void QARPrtSweepPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  // The relay sends on to the command stored by SetFatherCommand, not to the dialog that was
  // passed to the constructor.
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtSweepPanelVidWidget::ResendGoToProfileNotifStackCommand(QARCommand*, QARNotification*, void*) {
  // The incoming notification is not forwarded; a go-to-profile request is sent in its place, with
  // the profile read from the sweep at that moment.
  QARPrtVidCommandStackRelay::SendGoToProfile(this, father_, ProfileOf<QARISweep>(feature_));
}

// ---------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------
void QARPrtSweepPanelVidWidget::OnProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event carries no element or state. A receiver that needs a value asks for it, as with
  // GetProfileControlComboIndex and GetMoveToPathCheckStatus.
  DispatchNew(QARPrtSweepProfileEditorClick());
}

void QARPrtSweepPanelVidWidget::OnCenterCurveEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSweepCenterCurveEditorClick());
}

void QARPrtSweepPanelVidWidget::OnProfileControlEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSweepProfileControlEditorClick());
}

void QARPrtSweepPanelVidWidget::OnClickSimpleButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The clicked button is passed first and its partner second; OnClickThickButton passes them the
  // other way round. The event goes out only when the pair rule returns true.
  if (QARPrtVidControlRules::ClickExclusivePair(simpleSweep_, thickSweep_)) DispatchNew(QARPrtSweepSimpleCheckClick());
}

void QARPrtSweepPanelVidWidget::OnClickThickButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (QARPrtVidControlRules::ClickExclusivePair(thickSweep_, simpleSweep_)) DispatchNew(QARPrtSweepThinCheckClick());
}

void QARPrtSweepPanelVidWidget::OnClickNeutralCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSweepNeutralCheckClick());
}

void QARPrtSweepPanelVidWidget::OnClickMergeCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSweepMergeCheckClick());
}

void QARPrtSweepPanelVidWidget::OnClickMergeEndCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSweepMergeEndCheckClick());
}

// The command changes the sweep first; the element field then follows the new line.
void QARPrtSweepPanelVidWidget::OnSweepControlComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSweepProfileControlClick());
  UpdatePullingReferenceSelector();
}

void QARPrtSweepPanelVidWidget::OnClickMoveToPathCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSweepMoveToPathClick());
}

// The shell widget's frame: its children, its events, the order of its initialisation, the
// support field and the option handlers. The face lists are in the Faces file, the smoothing frame
// in the Smoothing file.
#include "shell/QARPrtShellPanelVidWidget.h"

#include "framework/vid/CheckButtonState.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/algoconfig.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "shell/ShellLevel.h"
#include "shell/ShellPanelVidWidgetCatalog.h"
#include "thickening/FaceFieldEvents.h"
#include "thickening/SmoothingWidgets.h"

// The constructors empty the widget, TemplateDataUpdated finds the child controls by name,
// InitializeWidget fills them from the shell held in feature_, and the handlers carry the user's
// choices back. The feature, the thickness parameters and the children have to be in place before
// InitializeWidget, because its steps read them and skip much of what is null. The propagation
// options are written straight into the shell, while clicks that concern the support or the
// ignored faces go out as events. Which selector has the focus is shared state: a click on one
// selector takes the focus from the others.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtShellPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QARFacesToRemoveEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QARFacesToRemoveEditorRemoveClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QARFacesToRemoveEditorReplaceClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QAROtherThicknessFacesEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QAROtherThicknessFacesEditorRemoveClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QARKstVidShellResetIgnoredFacesClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QARKstVidShellVolumeEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtShellPanelVidWidget, QARPrtVidShellRemoveRowInMultiTable)

namespace {

// Lowest shell level at which InitializeOptions loads the propagation of the faces to remove into
// its button. Level 100 leaves the button as the style made it; level 101 sets it, provided
// prt_shell_limited_opening is on as well.
constexpr int kLimitedOpeningLevel = 101;

int CheckState(bool on) { return on ? QARVidChecked : QARVidUnchecked; }

}  // namespace

QARPrtShellPanelVidWidget::QARPrtShellPanelVidWidget(QARCommand* dialog, const QARString& name, const int& context)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // Init leaves context_ alone, so the value given here lasts until TemplateDataUpdated uses it to
  // decide whether to look for the support controls.
  context_ = context;
  SetTemplateName("Default");
  Init();
}

// Without a context argument context_ keeps its default of 0, so a widget made this way does not
// look for the support controls.
QARPrtShellPanelVidWidget::QARPrtShellPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

// Init is reused here to let go of the feature, the parameters and the faces. The child controls
// are plain pointers that are merely cleared, not deleted.
QARPrtShellPanelVidWidget::~QARPrtShellPanelVidWidget() { Init(); }

// Shared by both constructors and the destructor, so it may only put members into their empty
// state and must not rely on a dialog, a style or a shell. A new pointer member belongs here too.
void QARPrtShellPanelVidWidget::Init() {
  fatherCommand_ = nullptr;
  feature_ = nullptr;
  facesToRemoveLabel_ = otherThicknessLabel_ = insideLabel_ = outsideLabel_ = nullptr;
  propagateFacesToRemoveLabel_ = smoothingLabel_ = maxDeviationLabel_ = supportLabel_ = nullptr;
  facesToRemove_ = otherThickness_ = nullptr;
  insideEditor_ = outsideEditor_ = maxDeviationEditor_ = nullptr;
  inside_ = outside_ = maxDeviation_ = nullptr;
  propagateFacesToRemove_ = propagateOtherFaces_ = nullptr;
  smoothing_ = nullptr;
  local_ = global_ = nullptr;
  constantThickness_ = resetIgnoredFaces_ = nullptr;
  support_ = nullptr;
  faceToRemove_ = faceToReplace_ = otherFaceToRemove_ = nullptr;
  // For these three, -1 means no row. Later code tests deletedRow_ and focusedRow_ with >= 0, so 0
  // would already count as a row.
  deletedRow_ = currentRow_ = focusedRow_ = -1;
  profileGridCst_ = QARVidLayGridConstraints(2, 8, 3, 1, 1, 1, 0, 0);
}

void QARPrtShellPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtShellPanelVidWidget>& builder) {
  using W = QARPrtShellPanelVidWidget;
  // The strings are the names by which a style refers to the property and the handlers. Renaming a
  // method leaves its string free to stay the same, and the string has to stay for existing styles
  // to keep working.
  builder.GridConstraintsAccessors<&W::GetProfileGridCst, &W::SetProfileGridCst>("ProfileGridCst")
      .EventHandler<&W::OnClickPropagateFacesToRemoveCheckBox>("OnClickPropagateFacesToRemoveCheckBox")
      .EventHandler<&W::OnSelectSmoothingModeCombo>("OnSelectSmoothingModeCombo")
      .EventHandler<&W::OnClickConstThicknessCheckBox>("OnClickConstThicknessCheckBox")
      .EventHandler<&W::OnClickLocalRegularizationRadioBtn>("OnClickLocalRegularizationRadioBtn")
      .EventHandler<&W::OnClickResetIgnoredfaces>("OnClickResetIgnoredfaces")
      .EventHandler<&W::OnClickPropOtherFaceSelBtn>("OnClickPropOtherFaceSelBtn");
}

// Fills the cached child pointers from the applied template. The names must match those in the
// style, and the later steps of InitializeWidget work on these pointers without searching again.
void QARPrtShellPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  facesToRemoveLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FacesToRemoveLabelSyp");
  facesToRemove_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "FacesToRemoveSelectorSyp");
  otherThicknessLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "OtherThicknessFacesLabelSyp");
  otherThickness_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "OtherThicknessFacesSelector");
  insideLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "InsideThicknessLabelSyp");
  insideEditor_ = QARPrtVidNamedChild<QARVidCtl>(self, "InsideThicknessCtrlSyp");
  outsideLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "OutsideThicknessLabelSyp");
  outsideEditor_ = QARPrtVidNamedChild<QARVidCtl>(self, "OutsideThicknessCtrlSyp");
  propagateFacesToRemove_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "PropagateFacesToRemoveChkBtnSyp");
  // The tuple is unpacked by position, so the order here has to follow the order in which
  // FindSmoothingFrame returns the controls. Several members share a type, and swapping local_ and
  // global_ would still compile.
  std::tie(smoothingLabel_, smoothing_, local_, global_, maxDeviationLabel_, maxDeviationEditor_, constantThickness_) =
      FindSmoothingFrame(self);
  // In context 0 both support pointers stay null, which is how InitializeSupport, AddEventHandlers
  // and the click handlers know that there is no support field.
  if (context_ != 0) {
    supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SupportLabel");
    support_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SupportSelector");
  }
  resetIgnoredFaces_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "CheckReset");
  propagateOtherFaces_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "PropagateOtherFacesChkBtnSyp");
}

// Fills the controls first and subscribes to their events afterwards, so the subscriptions made in
// AddEventHandlers do not react to the filling. UpdateDeviationFrame comes last because it also
// ends the initialising state.
void QARPrtShellPanelVidWidget::InitializeWidget() {
  InitializeSupport();
  InitializeFacesToRemoveMultiSelector();
  InitializeLabelWithNLS(insideLabel_, "InsideThickness", kShellPanelVidWidgetCatalog);
  // The parameter editors are set up only when a parameter was given, so the parameter setters
  // have to be called before this method.
  if (inside_)
    InitializeVidFrameParameter(this, inside_.get(), insideEditor_, "DefaultInsideThicknessCtrlEditor",
                                QARQvo::QARQvoNoLabel);
  InitializeLabelWithNLS(outsideLabel_, "OutsideThickness", kShellPanelVidWidgetCatalog);
  if (outside_)
    InitializeVidFrameParameter(this, outside_.get(), outsideEditor_, "DefaultOutsideThicknessCtrlEditor",
                                QARQvo::QARQvoNoLabel);
  InitializeOtherThicknessFacesMultiSelector();
  InitializeOptions();
  // While this is 1, OnSelectSmoothingModeCombo returns at once, so a selection made by the
  // program is not written into the shell as a user's choice. UpdateDeviationFrame sets it back to
  // 0 after showing the shell's values.
  initializing_ = 1;
  AddEventHandlers();
  UpdateDeviationFrame();
}

void QARPrtShellPanelVidWidget::InitializeSupport() {
  if (!supportLabel_ || !support_) return;
  supportLabel_->SetVisibleFlag(1);
  InitializeLabelWithNLS(supportLabel_, "SupportLabel", kShellPanelVidWidgetCatalog);
  support_->SetSelectorWithoutIndicator();
  support_->SetFatherWidget(this);
  support_->SetVisibleFlag(1);
  support_->SetFlagLabel(QARMsgCatalog::BuildMessage(kShellPanelVidWidgetCatalog, "SupportLabel"));
}

// The propagation options, the smoothing frame and the reset of the ignored faces, each as the
// shell and its modification level allow.
void QARPrtShellPanelVidWidget::InitializeOptions() {
  const QARIShell_var shell = Shell();
  const int level = ShellLevel(feature_);
  if (shell) {
    InitializeLabelWithNLS(propagateFacesToRemoveLabel_, "PropagateFacesToRemove", kShellPanelVidWidgetCatalog);
    // When the setting, the level or the button is lacking, the button's state is simply not
    // touched.
    if (prt_shell_limited_opening != 0 && level >= kLimitedOpeningLevel && propagateFacesToRemove_)
      propagateFacesToRemove_->SetCheckState(CheckState(shell->GetPropagateFacesToRemove() == 1));
  }
  InitializeComboSmoothingMode();
  ShowMaxDeviation(this, maxDeviationLabel_, maxDeviationEditor_, maxDeviation_, "MaxDeviationCtrlEditor",
                   kShellPanelVidWidgetCatalog);
  InitializeCheckBoxLabelWithNLS(constantThickness_, "ConstantThickness", kShellPanelVidWidgetCatalog);
  if (shell) {
    InitializeCheckBoxLabelWithNLS(resetIgnoredFaces_, "KeyCheckBox", kShellPanelVidWidgetCatalog);
    // The two lists of ignored faces are added together, so one face in either is enough to show
    // the check box. With 0 in both, its visibility is left as the style set it.
    const int ignored = shell->GetIgnoredFaces(1).Size() + shell->GetIgnoredFaces(2).Size();
    if (resetIgnoredFaces_ && ignored > 0) resetIgnoredFaces_->SetVisibleFlag(1);
  }
  if (level >= kOtherFacesPropagationLevel && shell) {
    const int propagate = shell->GetPropagateOtherFaces();
    const QARVidLayGridConstraints constraints(2, 8, 1, 1, 1, 1, 0, 0);
    // Only the third value differs from what Init stored, 1 in place of 3. Going through the
    // setter reports a property change instead of silently overwriting the member.
    SetProfileGridCst(&constraints);
    if (propagateOtherFaces_) {
      propagateOtherFaces_->SetVisibleFlag(1);
      propagateOtherFaces_->SetCheckState(CheckState(propagate != 0));
    }
  }
}

void QARPrtShellPanelVidWidget::AddEventHandlers() {
  using W = QARPrtShellPanelVidWidget;
  using S = QARPrtVidEventSubscription;
  SubscribeMultiSelectorList(facesToRemove_, this, &W::OnClickFacesToRemoveEditor, &W::OnClickFacesToRemoveRemoveButton,
                             &W::OnClickFacesToRemoveReplaceButton);
  SubscribeOtherThicknessTable(otherThickness_, this, &W::OnClickOtherThicknessFacesEditor,
                               &W::OnRemoveOtherFaceRowInMultiTable);
  // The support field exists only in a non-zero context, hence the test.
  if (support_)
    S::Subscribe(support_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this, &W::OnClickSupportSelectorEditor);
}

void QARPrtShellPanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  if (insideEditor_) SetFocusInVidFrameParameter(insideEditor_, focus);
}

void QARPrtShellPanelVidWidget::SetSupportSelectorContent(const QARISpecObject_var& support, int lock) {
  if (!support_) return;
  QARISpecObject_var element = support;
  // A slave geometry is replaced by its master element, so that the field shows the master. Any
  // other support is shown as it was given.
  if (const QARISlaveGeometry_var slave{support}) element = slave->GetMasterElement();
  // An empty field is enabled whatever lock says, so that a support can still be chosen. With an
  // element, a non-zero lock disables the field, and lock 0 leaves its enabled state unchanged.
  if (!element)
    support_->SetEnableFlag(1);
  else if (lock != 0)
    support_->SetEnableFlag(0);
  support_->AddElement(element.get());
}

int QARPrtShellPanelVidWidget::GetResetIgnoredFacesState() const { return IsButtonChecked(resetIgnoredFaces_) ? 1 : 0; }

int QARPrtShellPanelVidWidget::GetConstantThicknessState() const { return IsButtonChecked(constantThickness_) ? 1 : 0; }

// Sends the same event as a click on the list's editor, but without moving the focus between the
// selectors as the click handler does.
void QARPrtShellPanelVidWidget::KeepFacesToRemoveSelectionState() { DispatchNew(QARFacesToRemoveEditorClickEvent()); }

void QARPrtShellPanelVidWidget::KeepOtherFacesSelectionState() {
  DispatchNew(QAROtherThicknessFacesEditorClickEvent());
}

void QARPrtShellPanelVidWidget::SetProfileGridCst(const QARVidLayGridConstraints* constraints) {
  QARPrtVidControlRules::ChangeGridProperty(this, profileGridCst_, constraints, "ProfileGridCst");
}

// ---------------------------------------------------------------------------------------------
// Option handlers
// ---------------------------------------------------------------------------------------------
void QARPrtShellPanelVidWidget::NotifyFather() {
  if (fatherCommand_) SendNotification(this, fatherCommand_, new QARDlgChkBModifyNotification());
}

void QARPrtShellPanelVidWidget::OnClickPropagateFacesToRemoveCheckBox(QARBaseUnknown*, QARSYPEventArgs*) {
  // Without a shell or a button nothing is written, yet the father is still notified below. The
  // journal takes the value read back from the shell, not the button's state.
  if (const QARIShell_var shell = Shell(); shell && propagateFacesToRemove_) {
    shell->SetPropagateFacesToRemove(IsButtonChecked(propagateFacesToRemove_) ? 1 : 0);
    Journal("put_PropagateFacesToRemove", shell->GetPropagateFacesToRemove());
  }
  NotifyFather();
}

void QARPrtShellPanelVidWidget::OnClickPropOtherFaceSelBtn(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIShell_var shell = Shell();
  if (!shell || !propagateOtherFaces_) return;
  // Any state other than unchecked counts as on, so the shell receives only 0 or 1.
  shell->SetPropagateOtherFaces(propagateOtherFaces_->GetCheckState() != QARVidUnchecked ? 1 : 0);
  Journal("put_PropagateOtherFaces", shell->GetPropagateOtherFaces());
  NotifyFather();
}

void QARPrtShellPanelVidWidget::OnClickResetIgnoredfaces(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARKstVidShellResetIgnoredFacesClickEvent());
  // The box is disabled after the event has gone out, so a second click cannot send it again.
  // Nothing in this class enables it again.
  if (resetIgnoredFaces_) resetIgnoredFaces_->SetEnableFlag(0);
}

void QARPrtShellPanelVidWidget::OnClickSupportSelectorEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // The focus flags are settled before the event is dispatched, so a listener finds the support as
  // the one selector with the focus.
  if (support_) support_->SetHasFocus(1);
  if (facesToRemove_) facesToRemove_->SetHasFocus(0);
  if (otherThickness_) otherThickness_->SetHasFocus(0);
  DispatchNew(QARKstVidShellVolumeEditorClickEvent());
}

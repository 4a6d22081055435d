// The thick-surface widget's frame: its children, its events, the order of its initialisation, the
// object field, the propagation and the option handlers, and the smoothing frame. The table of the
// faces with offsets of their own is in the Faces file.
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"

#include "framework/vid/CheckButtonState.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "thickening/FaceFieldEvents.h"
#include "thickening/OptionJournal.h"
#include "thickening/SmoothingOptions.h"
#include "thickening/SmoothingWidgets.h"
#include "thicksurface/SubElementLevel.h"
#include "thicksurface/ThickSurfaceLevel.h"
#include "thicksurface/ThickSurfacePanelVidWidgetCatalog.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtThickSurfacePanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThickSurfacePanelVidWidget, QARObjectToOffsetEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThickSurfacePanelVidWidget, QARReverseDirectionButtonClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThickSurfacePanelVidWidget, QARPreviewBtnEnableEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThickSurfacePanelVidWidget, QAROtherThicknessFacesEditorClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThickSurfacePanelVidWidget, QAROtherThicknessFacesEditorRemoveClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThickSurfacePanelVidWidget, QARPrtVidOffsetRemoveRowInMultiTable)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThickSurfacePanelVidWidget, QARKstVidOtherFacesRemoveAllRowOfMultiTable)

namespace {

// The menu items for an empty object field. SetObjectToOffsetSelectorContent adds the selected
// element's items to them once an object is shown.
QARGuiContextualMenuData CreationItems() {
  return QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNAssembleMenu") |
         QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNExtractMenu") |
         QARGuiContextualMenuData("QARZVNOperationsCategory", "QARZVNTesselateMenu");
}

}  // namespace

QARPrtThickSurfacePanelVidWidget::QARPrtThickSurfacePanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  SetTemplateName("Default");
  Init();
  // Only a widget made with a dialog subscribes to this notification; the default constructor
  // below leaves it out.
  AddAnalyseNotificationCB(nullptr, QARKstClearSelectionNotificationCtx::ClassName(),
                           &QARPrtThickSurfacePanelVidWidget::OnClearSelectionNotification, nullptr);
}

QARPrtThickSurfacePanelVidWidget::QARPrtThickSurfacePanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

// Init deletes nothing: it drops the pointers to the child controls and releases the handles to
// the parameters and the feature.
QARPrtThickSurfacePanelVidWidget::~QARPrtThickSurfacePanelVidWidget() { Init(); }

// Brings every field back to its empty state for both constructors and the destructor. A new
// pointer member has to be added here as well, or it starts with an undefined value unless its
// declaration gives it one.
void QARPrtThickSurfacePanelVidWidget::Init() {
  objectLabel_ = firstLabel_ = secondLabel_ = smoothingLabel_ = maxDeviationLabel_ = otherThicknessLabel_ = nullptr;
  object_ = nullptr;
  reverse_ = propagateFaces_ = nullptr;
  firstEditor_ = secondEditor_ = maxDeviationEditor_ = nullptr;
  first_ = second_ = maxDeviation_ = nullptr;
  disableTangency_ = constantThickness_ = nullptr;
  smoothing_ = nullptr;
  local_ = global_ = nullptr;
  feature_ = nullptr;
  fatherCommand_ = nullptr;
  otherThickness_ = nullptr;
  // Rows of -1 mean that no row is current and none is being deleted.
  deletedRow_ = currentRow_ = -1;
  otherFaceToRemove_ = nullptr;
  // Zero marks that no smoothing selection has been handled yet, which OnSelectSmoothingModeCombo
  // reads.
  smoothingApplied_ = 0;
}

void QARPrtThickSurfacePanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtThickSurfacePanelVidWidget>& builder) {
  using W = QARPrtThickSurfacePanelVidWidget;
  // Registers these handlers under the given strings, which the compiler cannot check against the
  // method names. Clicks in the object field and the table are not registered here;
  // AddEventHandlers subscribes to them.
  builder.EventHandler<&W::OnClickReverseDirButton>("OnClickReverseDirButton")
      .EventHandler<&W::OnSelectSmoothingModeCombo>("OnSelectSmoothingModeCombo")
      .EventHandler<&W::OnClickConstThicknessCheckBox>("OnClickConstThicknessCheckBox")
      .EventHandler<&W::OnClickTangencyContiCheckBox>("OnClickTangencyContiCheckBox")
      .EventHandler<&W::OnClickLocalRegularizationRadioBtn>("OnClickLocalRegularizationRadioBtn")
      .EventHandler<&W::OnClickPropagateFacesToThickCheckBox>("OnClickPropagateFacesToThickCheckBox");
}

// Looks the controls up by name in the template and keeps the pointers. InitializeWidget works on
// these pointers, so this has to run before it, or it finds nothing to fill.
void QARPrtThickSurfacePanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  objectLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ObjectToOffsetLabelSyp");
  object_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "ObjectToOffsetSelectorSyp");
  reverse_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "ReverseDirection");
  firstLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "FirstOffsetLabelSyp");
  firstEditor_ = QARPrtVidNamedChild<QARVidCtl>(self, "FirstOffsetCtrlSyp");
  secondLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SecondOffsetLabelSyp");
  secondEditor_ = QARPrtVidNamedChild<QARVidCtl>(self, "SecondOffsetCtrlSyp");
  disableTangency_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "DisableTangencyContiChkBoxSyp");
  // The targets stand in the order in which FindSmoothingFrame returns the controls. Swapping two
  // of the same type would still compile and would leave each pointer on the other's control.
  std::tie(smoothingLabel_, smoothing_, local_, global_, maxDeviationLabel_, maxDeviationEditor_, constantThickness_) =
      FindSmoothingFrame(self);
  otherThicknessLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "OtherThicknessFacesLabelSyp");
  otherThickness_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "OtherThicknessFacesSelector");
  propagateFaces_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "PropagateFacesToThickChkBtnSyp");
}

int QARPrtThickSurfacePanelVidWidget::Level() const { return ThickSurfaceLevel(feature_); }

void QARPrtThickSurfacePanelVidWidget::InitializeWidget() {
  InitializeLabelWithNLS(objectLabel_, "ObjectToOffset", kThickSurfacePanelVidWidgetCatalog);
  if (object_) {
    object_->SetFatherWidget(this);
    object_->SetContextualMenu(CreationItems());
    object_->SetFlagLabel(QARMsgCatalog::BuildMessage(kThickSurfacePanelVidWidgetCatalog, "ObjectToOffset"));
    // The object field starts with the focus, so the first thing picked is meant for it.
    object_->SetHasFocus(1);
  }
  // A feature that already has an object to offset shows it at once, together with the menu for a
  // selected element.
  if (const QARIOffset_var offset = Offset()) SetObjectToOffsetSelectorContent(offset->GetObjectToOffset());
  InitializeLabelWithNLS(firstLabel_, "FirstOffset", kThickSurfacePanelVidWidgetCatalog);
  // An editor is set up only when its parameter has been given, so the parameter setters must be
  // called before this method.
  if (firstEditor_ && first_)
    InitializeVidFrameParameter(this, first_.get(), firstEditor_, "FirstOffsetCtrlEditor", QARQvo::QARQvoNoLabel);
  InitializeLabelWithNLS(secondLabel_, "SecondOffset", kThickSurfacePanelVidWidgetCatalog);
  if (secondEditor_ && second_)
    InitializeVidFrameParameter(this, second_.get(), secondEditor_, "SecondOffsetCtrlEditor", QARQvo::QARQvoNoLabel);
  InitializeCheckBoxLabelWithNLS(disableTangency_, "DisableTangencyContinuity", kThickSurfacePanelVidWidgetCatalog);
  InitializeSmoothingFrame();
  // A feature below this level gets neither the table nor the propagation box initialised.
  // AddEventHandlers makes the same test, and the two must agree, or a table would be shown
  // without its events or the reverse.
  if (feature_ && Level() >= kSubElementLevel) {
    InitializeOtherThicknessFacesMultiSelector();
    if (const QARIPrtOffset_var prt = PrtOffset(); prt && propagateFaces_) {
      // This call comes before the check state is set because it unchecks the box when there are
      // no faces. The feature's own propagation value is then written over that, so the box opens
      // with the stored value even while it is disabled.
      UpdatePropagateFacesCheckSensitivity();
      propagateFaces_->SetVisibleFlag(1);
      propagateFaces_->SetCheckState(prt->GetPropagation() == 1 ? QARVidChecked : QARVidUnchecked);
    }
  }
  AddEventHandlers();
  // The stored values are shown last, once InitializeSmoothingFrame has given the controls their
  // texts.
  UpdateDeviationFrame();
}

void QARPrtThickSurfacePanelVidWidget::AddEventHandlers() {
  using W = QARPrtThickSurfacePanelVidWidget;
  // The object field is subscribed at every level, and even without a feature, since it takes the
  // first pick; the table needs a feature of the right level.
  SubscribeSelectorClicks(object_, this, &W::OnClickObjectToOffsetEditor);
  if (!feature_ || Level() < kSubElementLevel) return;
  SubscribeOtherThicknessTable(otherThickness_, this, &W::OnClickOtherThicknessFacesEditor,
                               &W::OnRemoveOtherFaceRowInMultiTable);
}

void QARPrtThickSurfacePanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  // The first offset counts as the main parameter of this panel, so the focus asked for goes to
  // its editor.
  if (firstEditor_) SetFocusInVidFrameParameter(firstEditor_, focus);
}

void QARPrtThickSurfacePanelVidWidget::SetObjectToOffsetSelectorContent(const QARISpecObject_var& object) {
  if (!object_) return;
  object_->AddElement(object.get());
  // With an object the menu offers the creation items and those for the selected element; with a
  // null object only the creation items remain, as there is nothing for the others to act on.
  object_->SetContextualMenu(object ? CreationItems() | QARPrtVidSelectorMenus::SelectedElementMenu()
                                    : CreationItems());
}

void QARPrtThickSurfacePanelVidWidget::ManageSelectorFocus(int field) {
  // Field 1 is the object field and 2 the table of other faces; any other number changes nothing.
  // One field gets the focus and the other loses it, so that a pick has a single destination.
  if (field == 1) {
    if (object_) object_->SetHasFocus(1);
    if (otherThickness_) {
      otherThickness_->SetHasFocus(0);
      // The table's pop-up list is closed along with the loss of focus. Going to field 2 does not
      // open it again.
      otherThickness_->SetPopUpListVisibility(0);
    }
  } else if (field == 2) {
    if (object_) object_->SetHasFocus(0);
    if (otherThickness_) otherThickness_->SetHasFocus(1);
  }
}

int QARPrtThickSurfacePanelVidWidget::GetPropagateFacesToThickState() const {
  return IsButtonChecked(propagateFaces_) ? 1 : 0;
}

void QARPrtThickSurfacePanelVidWidget::UpdatePropagateFacesCheckSensitivity() {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!prt || !propagateFaces_) return;
  // Propagation concerns the faces with offsets of their own. With at least one, the box is only
  // enabled and keeps its check; with none, it is disabled and unchecked. The value stored in the
  // feature is not written in either case.
  if (prt->GetSubElementCount() >= 1) {
    if (!propagateFaces_->GetEnableFlag()) propagateFaces_->SetEnableFlag(1);
    return;
  }
  propagateFaces_->SetEnableFlag(0);
  propagateFaces_->SetCheckState(QARVidUnchecked);
}

void QARPrtThickSurfacePanelVidWidget::OnClickObjectToOffsetEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  if (object_) object_->SetHasFocus(1);
  if (otherThickness_) {
    otherThickness_->SetHasFocus(0);
    otherThickness_->SetPopUpListVisibility(0);
  }
  // The focus has already moved when the event goes out, so a listener finds the object field
  // active. The focus steps are the same as those of ManageSelectorFocus(1).
  DispatchNew(QARObjectToOffsetEditorClickEvent());
}

// ---------------------------------------------------------------------------------------------
// Option handlers
// ---------------------------------------------------------------------------------------------
// The options the widget writes into the feature are journaled as the classic panel journals
// them, so that a recorded macro gives the thick surface the options the user chose.
void QARPrtThickSurfacePanelVidWidget::Journal(const char* method, int value) const {
  JournalOption(feature_, OrvekThickSurface::ClassName(), OrvekThickSurface_var(feature_).get(), method, value);
}

void QARPrtThickSurfacePanelVidWidget::OnClickReverseDirButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // No offset is changed here; the listener of the event does the reversing.
  DispatchNew(QARReverseDirectionButtonClickEvent());
}

void QARPrtThickSurfacePanelVidWidget::OnClickTangencyContiCheckBox(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIOffset_var offset = Offset();
  if (!disableTangency_ || !offset) return;
  // A checked box writes 1, and UpdateDeviationFrame shows 1 as checked. The two places mirror
  // each other and have to be changed together.
  offset->SetTangencyContinuity(IsButtonChecked(disableTangency_) ? 1 : 0);
  // The journaled value is read back from the feature, so the macro records what the feature holds
  // after the change.
  Journal("put_TangencyContinuity", offset->GetTangencyContinuity());
  DispatchNew(QARPreviewBtnEnableEvent());
}

void QARPrtThickSurfacePanelVidWidget::OnClickPropagateFacesToThickCheckBox(QARBaseUnknown*, QARSYPEventArgs*) {
  if (const QARIPrtOffset_var prt = PrtOffset(); prt && propagateFaces_) {
    prt->SetPropagation(IsButtonChecked(propagateFaces_) ? 1 : 0);
    Journal("put_Propagation", prt->GetPropagation());
  }
  // The father command gets an ordinary check button notification instead of the preview event
  // used by the other options. It is sent even when the feature has no propagation to write.
  if (fatherCommand_) SendNotification(this, fatherCommand_, new QARDlgChkBModifyNotification());
}

void QARPrtThickSurfacePanelVidWidget::OnClickConstThicknessCheckBox(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIOffset_var offset = Offset();
  if (!constantThickness_ || !offset) return;
  GiveConstantThickness(offset, IsButtonChecked(constantThickness_) ? 1 : 0, JournalOfOptions());
  DispatchNew(QARPreviewBtnEnableEvent());
}

void QARPrtThickSurfacePanelVidWidget::OnClickLocalRegularizationRadioBtn(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIOffset_var offset = Offset();
  // local_ is dereferenced below, so the handler stops without it.
  if (!local_ || !offset) return;
  // The state of local_ alone stands for both radio buttons: no handler is registered for global_,
  // and a local_ that is not checked is read as the global choice.
  GiveRegularization(offset, LocalRegularization(*local_), JournalOfOptions());
  DispatchNew(QARPreviewBtnEnableEvent());
}

// ---------------------------------------------------------------------------------------------
// The smoothing frame
// ---------------------------------------------------------------------------------------------
void QARPrtThickSurfacePanelVidWidget::InitializeSmoothingFrame() {
  InitializeLabelWithNLS(smoothingLabel_, "SmoothingMode", kThickSurfacePanelVidWidgetCatalog);
  // The braces fill the members by position, so this order must match the one used in
  // UpdateDeviationFrame.
  SmoothingWidgets{smoothing_, local_, global_, maxDeviationEditor_, constantThickness_}.ShowTexts(
      kThickSurfacePanelVidWidgetCatalog);
  ShowMaxDeviation(this, maxDeviationLabel_, maxDeviationEditor_, maxDeviation_, "MaxDeviationCtrlEditor",
                   kThickSurfacePanelVidWidgetCatalog);
  InitializeCheckBoxLabelWithNLS(constantThickness_, "ConstantThickness", kThickSurfacePanelVidWidgetCatalog);
}

void QARPrtThickSurfacePanelVidWidget::UpdateDeviationFrame() {
  const QARIOffset_var offset = Offset();
  // Without a feature to read, the mode, the constant thickness and the regularisation are all
  // shown as 0, while the tangency box keeps the state it has.
  const int mode = offset ? offset->GetSmoothingMode() : 0;
  const int constant = offset ? offset->GetConstantThickness() : 0;
  const int regularization = offset ? offset->GetRegularization() : 0;
  if (offset && disableTangency_)
    disableTangency_->SetCheckState(offset->GetTangencyContinuity() == 1 ? QARVidChecked : QARVidUnchecked);
  // Mode, constant thickness and regularisation are passed together, so the controls are brought
  // up to date in one step from the feature's values and not from what the user last clicked.
  SmoothingWidgets{smoothing_, local_, global_, maxDeviationEditor_, constantThickness_}.Show(mode, constant,
                                                                                              regularization);
}

// The first selection handled writes at most the mode; every later one also aligns constant
// thickness and regularisation, leaving values already right as they are.
void QARPrtThickSurfacePanelVidWidget::OnSelectSmoothingModeCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!smoothing_) return;
  // The position in the combo is used directly as the smoothing mode, so the entries must stay in
  // the order of the mode numbers.
  const int index = smoothing_->GetSelectedIndex();
  if (const QARIOffset_var offset = Offset()) {
    // An equal mode is not written again, which also keeps a needless line out of the macro.
    if (offset->GetSmoothingMode() != index) {
      offset->SetSmoothingMode(index);
      Journal("put_SmoothingMode", offset->GetSmoothingMode());
    }
    // With index 0 a later selection gives constant thickness 0 and regularisation 0. With index 1
    // or 2 it gives constant thickness 1, and regularisation 1 when local_ is checked or 2 when it
    // is not. On the first selection these two keep the feature's values.
    if (smoothingApplied_ == 1) {
      const int constant = index == 0 ? 0 : 1;
      if (offset->GetConstantThickness() != constant) {
        offset->SetConstantThickness(constant);
        Journal("put_ConstantThickness", constant);
      }
      int regularization = offset->GetRegularization();
      if (index == 0) regularization = 0;
      // Without local_, or with an index above 2, the regularisation read from the feature is
      // kept.
      if ((index == 1 || index == 2) && local_) regularization = IsButtonChecked(local_) ? 1 : 2;
      if (offset->GetRegularization() != regularization) {
        offset->SetRegularization(regularization);
        Journal("put_Regularization", regularization);
      }
    }
  }
  // Shown again after all the writes, because a new mode may have changed constant thickness and
  // regularisation too.
  UpdateDeviationFrame();
  DispatchNew(QARPreviewBtnEnableEvent());
  // Set at the very end, so the selection being handled still counts as the first. It is set even
  // when the feature gave no offset to write to, and only Init puts it back to 0 in this code.
  smoothingApplied_ = 1;
}

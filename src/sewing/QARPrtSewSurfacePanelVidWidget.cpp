// The sew-surface widget: its children, their filling from the feature, the enabling rules between
// faces to remove, intersect body, simplify geometry and the support, its eight events and the
// operations the command calls.
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"

#include <initializer_list>

#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/SelectorClicks.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/sewing.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "surfacepanel/SelectorEvents.h"
#include "surfacepanel/SurfaceFieldMenus.h"

// These are the eight events the command subscribes to in its own table; the click methods below
// raise them with DispatchNew.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtSewSurfacePanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtSupportEltEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtObjToSewEltEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtFaceToRemoveEltEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtMultiSelectorReplaceButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtSimplifyGeometryCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtIntersectBodyCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtSewSurfacePanelVidWidget, QARPrtDeviationComboClick)

namespace {

const char* const kSewSurfacePanelVidWidgetCatalog = "QARPrtSewSurfacePanelVidWidget";

QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage(kSewSurfacePanelVidWidgetCatalog, key); }

// These two items are offered even when no face is listed; SetFacesContextualMenu puts the view
// items ahead of them once there is one.
QARGuiContextualMenuData FaceItems() {
  return QARGuiContextualMenuData("", "QAREKstVelmorClearAllCtxItem") |
         QARGuiContextualMenuData("", "QARPrtSewingTanPropCtxMenu");
}

void Show(QARVidWidget* widget) {
  if (widget) widget->SetVisibleFlag(1);
}

}  // namespace

QARPrtSewSurfacePanelVidWidget::QARPrtSewSurfacePanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  using W = QARPrtSewSurfacePanelVidWidget;
  // Init clears every child pointer before the template is named. It also clears the feature and
  // the father command, so both have to be given after construction.
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtSewSurfacePanelVidWidget.sypstyle", "Default", "");
  // Both notifications go to the same relay, which passes them on to the father command.
  AddAnalyseNotificationCB(nullptr, QARKstClearSelectionNotificationCtx::ClassName(), &W::ResendNotifStackCommand,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtRemoveFaceTanPropNotification::ClassName(), &W::ResendNotifStackCommand,
                           nullptr);
}

// This form sets no custom style and registers no notification callback, so an object made this
// way does not relay the two notifications.
QARPrtSewSurfacePanelVidWidget::QARPrtSewSurfacePanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtSewSurfacePanelVidWidget::~QARPrtSewSurfacePanelVidWidget() {
  // Only drops the pointers; no child is deleted here. The two remembered faces are not part of
  // Init and are cleared on their own.
  Init();
  faceToRemove_ = nullptr;
  faceToReplace_ = nullptr;
}

// Shared by the constructors and the destructor. Kind 0 stands for a support kind not yet read;
// InitializeWidget replaces it from the feature.
void QARPrtSewSurfacePanelVidWidget::Init() {
  supportLabel_ = objectLabel_ = facesLabel_ = deviationLabel_ = maxDeviationLabel_ = nullptr;
  supportSelector_ = objectSelector_ = nullptr;
  facesSelector_ = nullptr;
  intersectCheck_ = simplifyCheck_ = nullptr;
  deviationCombo_ = nullptr;
  maxDeviation_ = nullptr;
  fatherCommand_ = nullptr;
  supportKind_ = 0;
  feature_ = nullptr;
}

void QARPrtSewSurfacePanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtSewSurfacePanelVidWidget>& builder) {
  using W = QARPrtSewSurfacePanelVidWidget;
  // The two check boxes and the combo have their handlers registered by name here, while the
  // selectors are subscribed in code by AddEventHandlers.
  builder.EventHandler<&W::OnClickSimplifyGeometryCheck>("OnClickSimplifyGeometryCheck");
  builder.EventHandler<&W::OnClickIntersectBodyCheck>("OnClickIntersectBodyCheck");
  builder.EventHandler<&W::OnClickDeviationComboClick>("OnClickDeviationComboClick");
}

// The strings have to match the children's names in the template. A child can be absent, so the
// methods below test a pointer before calling anything on it.
void QARPrtSewSurfacePanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SewSurfaceVolumeLabel");
  supportSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SewSurfaceVolumeSelector");
  objectLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SewSurfaceObjToSewLabel");
  objectSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SewSurfaceObjToSewSelector");
  facesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SewSurfaceFaceToRemoveLabel");
  facesSelector_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "SewSurfaceFaceToRemoveSelector");
  intersectCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "SewSurfaceIntersectBodyCheck");
  simplifyCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "SewSurfaceSimplifyGeometryCheck");
  deviationLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SewSurfaceDeviationLabel");
  deviationCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "SewSurfaceDeviationCombo");
  maxDeviationLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SewSurfaceMaxDeviationLabel");
  maxDeviation_ = QARPrtVidNamedChild<QARVidCtl>(self, "SewSurfaceMaxDeviationSpinner");
}

// Expects the feature to be set and the children to be fetched already. The support kind is read
// first because the label texts, the fields shown and the later support display depend on it;
// without a sewing feature it is 0.
void QARPrtSewSurfacePanelVidWidget::InitializeWidget() {
  const QARIPrtSewing_var prt(feature_);
  supportKind_ = prt ? prt->GetSewingType() : 0;
  // The support and the faces with their options are shown only where the support kind has them.
  for (QARVidWidget* optional : std::initializer_list<QARVidWidget*>{supportLabel_, supportSelector_, facesLabel_,
                                                                     facesSelector_, intersectCheck_, simplifyCheck_})
    if (optional) optional->SetVisibleFlag(0);
  if (SupportShown()) InitializeVolumeSupportEltwidget();
  InitializeObjectToSewEltwidget();
  // Kind 1 has no faces to remove, so the face list and both check boxes stay hidden by the loop
  // above. Other kinds show them again, though the check boxes also need a feature that answers as
  // a sewing.
  if (supportKind_ != 1) {
    InitializeFaceToRemoveEltwidget();
    InitializeIntersectBodywidget();
    InitializeSimplifyGeometrywidget();
  }
  // The combo and the maximum deviation are set up for every support kind.
  InitializeDeviationCombowidget();
  InitializeMaxDeviationwidget();
  AddEventHandlers();
}

void QARPrtSewSurfacePanelVidWidget::InitializeVolumeSupportEltwidget() {
  // Label and selector go together: if one is missing from the template, the other stays hidden
  // too.
  if (!supportSelector_ || !supportLabel_) return;
  Show(supportSelector_);
  Show(supportLabel_);
  // Kind 4 takes the volume texts, and any other kind that shows a support takes the surface ones.
  const bool volume = supportKind_ == 4;
  InitializeLabelWithNLS(supportLabel_, volume ? "SupportLabel" : "SurfaceSupportLabel",
                         kSewSurfacePanelVidWidgetCatalog);
  supportSelector_->SetFlagLabel(Text(volume ? "SupportFlag" : "SurfaceSupportFlag"));
  supportSelector_->SetFatherWidget(this);
  // The support starts with the focus when it is shown; the object selector claims it only when it
  // is not, so the two do not compete.
  supportSelector_->SetHasFocus(1);
}

void QARPrtSewSurfacePanelVidWidget::InitializeObjectToSewEltwidget() {
  if (!objectSelector_) return;
  if (objectLabel_) InitializeLabelWithNLS(objectLabel_, "ObjectToSewLabel", kSewSurfacePanelVidWidgetCatalog);
  objectSelector_->SetFatherWidget(this);
  objectSelector_->SetContextualMenu(SurfaceFieldMenu(SurfaceFieldItems()));
  objectSelector_->SetFlagLabel(Text("ObjectToSewFlag"));
  if (!SupportShown()) objectSelector_->SetHasFocus(1);
}

void QARPrtSewSurfacePanelVidWidget::InitializeFaceToRemoveEltwidget() {
  if (!facesSelector_ || !facesLabel_) return;
  Show(facesSelector_);
  Show(facesLabel_);
  InitializeLabelWithNLS(facesLabel_, "FaceToRemoveLabel", kSewSurfacePanelVidWidgetCatalog);
  facesSelector_->SetFatherWidget(this);
  facesSelector_->SetFlagLabel(Text("FaceToRemoveFlag"));
  facesSelector_->SetMultiSelectorIndicatorLocation(1);
  // The face list never starts with the focus; it gains it through UpdateDisplay when the command
  // is in state 2.
  facesSelector_->SetHasFocus(0);
  SetFacesContextualMenu(FaceCount());
  facesSelector_->SetColumnTitleOfSingleList(Text("KeyFaceColumnTitle"));
  facesSelector_->InitializeAllTitlesOfColumnsInMultiTable();
}

// The menu depends on the number of faces, so it is set at start-up and again at each display
// update. With 0 faces it holds only the clear and tangency items; from 1 face on, the view items
// come first.
void QARPrtSewSurfacePanelVidWidget::SetFacesContextualMenu(int faceCount) {
  if (!facesSelector_) return;
  facesSelector_->SetContextualMenu(faceCount > 0 ? (SurfaceFieldViewItems() | FaceItems()) : FaceItems());
}

void QARPrtSewSurfacePanelVidWidget::InitializeIntersectBodywidget() {
  // The box stays hidden, as InitializeWidget left it, when the feature is not a sewing; the
  // simplify box follows the same rule.
  if (!intersectCheck_ || !QARISewing_var(feature_)) return;
  Show(intersectCheck_);
  InitializeCheckBoxLabelWithNLS(intersectCheck_, "IntersectBodyChk", kSewSurfacePanelVidWidgetCatalog);
}

void QARPrtSewSurfacePanelVidWidget::InitializeSimplifyGeometrywidget() {
  if (!simplifyCheck_ || !QARISewing_var(feature_)) return;
  Show(simplifyCheck_);
  InitializeCheckBoxLabelWithNLS(simplifyCheck_, "SimplifyGeomChk", kSewSurfacePanelVidWidgetCatalog);
}

void QARPrtSewSurfacePanelVidWidget::InitializeDeviationCombowidget() {
  const QARISewing_var sewing(feature_);
  if (!deviationCombo_ || !sewing) return;
  if (deviationLabel_) InitializeLabelWithNLS(deviationLabel_, "DeviationComboLabel", kSewSurfacePanelVidWidgetCatalog);
  const QARUnicodeString items[3] = {Text("None"), Text("Automatic"), Text("Manual")};
  // Clearing the lines first keeps a second initialization from listing the three items twice.
  deviationCombo_->RemoveAllLines();
  // The starting value holds if the call below does not write a mode.
  int mode = QARSewingDeviationAuto;
  sewing->GetDeviationMode(mode);
  for (const QARUnicodeString& item : items) deviationCombo_->SetLine(item, nullptr, -1, 0, "");
  if (mode >= 1) deviationCombo_->SetSelectedIndex(mode - 1);
  if (maxDeviation_) maxDeviation_->SetEnableFlag(mode == QARSewingDeviationManual ? 1 : 0);
}

void QARPrtSewSurfacePanelVidWidget::InitializeMaxDeviationwidget() {
  // Without a sewing feature the parameter is null and is handed on as such. The child's address
  // is passed, not its value, so the call can set maxDeviation_ itself.
  const QARISewing_var sewing(feature_);
  const QARIQvoParm_var parameter = sewing ? sewing->GetDeviationParm() : QARIQvoParm_var();
  // The command journals the maximum deviation itself (put_Deviation).
  InitializeVidFrameParameter(this, parameter.get(), &maxDeviation_, "Deviation",
                              QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoJournaling);
  if (maxDeviationLabel_)
    InitializeLabelWithNLS(maxDeviationLabel_, "MaxDeviationLabel", kSewSurfacePanelVidWidgetCatalog);
}

void QARPrtSewSurfacePanelVidWidget::AddEventHandlers() {
  using W = QARPrtSewSurfacePanelVidWidget;
  // The support's clicks are subscribed only where the support is shown; the handler tests the
  // same condition again.
  if (SupportShown()) SubscribeSelectorClicks(supportSelector_, this, &W::SupportEltEditorClick);
  SubscribeSelectorClicks(objectSelector_, this, &W::ObjectToSewEltEditorClick);
  // One call ties the list's three actions, the click, the remove button and the replace button,
  // to their methods.
  SubscribeMultiSelectorList(facesSelector_, this, &W::FaceToRemoveEltEditorClick, &W::OnClickMultiSelectorRemoveButton,
                             &W::OnClickMultiSelectorReplaceButton);
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------
void QARPrtSewSurfacePanelVidWidget::SupportEltEditorClick(QARBaseUnknown*, QARSYPEventArgs* args) {
  // The support is disabled while faces to remove are listed (see
  // UpdateMultiSelectorAndCheckBoxDisplay), so a click then changes no focus and raises no event.
  if (!supportSelector_ || supportSelector_->GetEnableFlag() != 1 || !SupportShown()) return;
  // A click on the selector's indicator leaves the other fields' focus alone; any other click
  // takes it from them. The event is raised in both cases.
  if (!IsSelectorIndicatorClick(args)) {
    if (facesSelector_) facesSelector_->SetHasFocus(0);
    if (objectSelector_) objectSelector_->SetHasFocus(0);
  }
  DispatchNew(QARPrtSupportEltEditorClick());
}

// Works as the support click does, but without an enabling test, since this selector is not
// disabled by the listed faces.
void QARPrtSewSurfacePanelVidWidget::ObjectToSewEltEditorClick(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (!IsSelectorIndicatorClick(args)) {
    if (facesSelector_) facesSelector_->SetHasFocus(0);
    if (supportSelector_) supportSelector_->SetHasFocus(0);
  }
  DispatchNew(QARPrtObjToSewEltEditorClick());
}

// Takes the focus from the two other fields whatever was clicked; the list's own focus comes from
// UpdateDisplay once the command changes state.
void QARPrtSewSurfacePanelVidWidget::FaceToRemoveEltEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (objectSelector_) objectSelector_->SetHasFocus(0);
  if (supportSelector_) supportSelector_->SetHasFocus(0);
  DispatchNew(QARPrtFaceToRemoveEltEditorClick());
}

void QARPrtSewSurfacePanelVidWidget::OnClickMultiSelectorRemoveButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!facesSelector_) return;
  // The face is stored before any event goes out, because the command asks the widget for it while
  // handling the remove event.
  faceToRemove_ = QARISpecObject_var(facesSelector_->GetFeatureToRemove());
  // The first event puts the command on the faces field, the second has it remove the face;
  // swapped, the removal would come before the change of field.
  DispatchNew(QARPrtFaceToRemoveEltEditorClick());
  DispatchNew(QARPrtMultiSelectorRemoveButtonClick());
}

void QARPrtSewSurfacePanelVidWidget::OnClickMultiSelectorReplaceButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!facesSelector_) return;
  // Same order as for the remove button: the face is stored, the faces field is chosen, and only
  // then does the command fetch the face to replace.
  faceToReplace_ = QARISpecObject_var(facesSelector_->GetFeatureToReplace());
  DispatchNew(QARPrtFaceToRemoveEltEditorClick());
  DispatchNew(QARPrtMultiSelectorReplaceButtonClick());
}

void QARPrtSewSurfacePanelVidWidget::OnClickIntersectBodyCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  const int faces = FaceCount();
  const unsigned char state = GetIntersectBodyState();
  // Simplify geometry is forced on and locked while intersect body is ticked or faces are listed.
  // Ticked with 0 faces gives checked and disabled; unticked with 2 faces gives the same; unticked
  // with 0 faces enables the box and leaves its tick as it was.
  if (simplifyCheck_) {
    if (state == 1 || faces > 0) simplifyCheck_->SetCheckState(QARVidChecked);
    simplifyCheck_->SetEnableFlag(state != 1 && faces == 0 ? 1 : 0);
  }
  // Raised last, because the command's handler reads both check boxes and has to find simplify
  // geometry already adjusted.
  DispatchNew(QARPrtIntersectBodyCheckClick());
}

// No rule is applied here: the command reads the new state through GetSimplifyGeometryState and
// writes it to the feature.
void QARPrtSewSurfacePanelVidWidget::OnClickSimplifyGeometryCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtSimplifyGeometryCheckClick());
}

void QARPrtSewSurfacePanelVidWidget::OnClickDeviationComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDeviationComboClick());
}

void QARPrtSewSurfacePanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, fatherCommand_, notification);
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
unsigned char QARPrtSewSurfacePanelVidWidget::GetIntersectBodyState() const {
  // A missing check box counts as unticked, so the command receives 0 and not a failure.
  return intersectCheck_ && intersectCheck_->GetCheckState() == QARVidChecked ? 1 : 0;
}

unsigned char QARPrtSewSurfacePanelVidWidget::GetSimplifyGeometryState() const {
  return simplifyCheck_ && simplifyCheck_->GetCheckState() == QARVidChecked ? 1 : 0;
}

void QARPrtSewSurfacePanelVidWidget::GetSelectedDeviation(int& index) const {
  index = deviationCombo_ ? deviationCombo_->GetSelectedIndex() : -1;
}

void QARPrtSewSurfacePanelVidWidget::SetSelectorIndicatorVisibility(unsigned char visible) {
  if (supportSelector_) supportSelector_->SetIndicatorVisibility(visible);
  if (objectSelector_) objectSelector_->SetIndicatorVisibility(visible);
  if (facesSelector_) facesSelector_->SetIndicatorVisibility(visible);
}

// Counts from the feature, not from the selector's rows, so the number is right even before the
// list has been filled; without a sewing feature it is 0.
int QARPrtSewSurfacePanelVidWidget::FaceCount() const {
  const QARIPrtSewing_var prt(feature_);
  return prt ? prt->GetFacesToRemove().Size() : 0;
}

// The contents are refreshed whatever the state; only the focus depends on it: 1 for the object to
// sew, 2 for the faces, 3 for the support. Another value, or a missing selector, leaves the focus
// where it is.
void QARPrtSewSurfacePanelVidWidget::UpdateDisplay(int state) {
  if (!feature_) return;
  UpdateObjectToSewDisplay();
  UpdateMultiSelectorAndCheckBoxDisplay();
  if (!objectSelector_ || !facesSelector_ || !supportSelector_) return;
  if (state < 1 || state > 3) return;
  objectSelector_->SetHasFocus(state == 1 ? 1 : 0);
  facesSelector_->SetHasFocus(state == 2 ? 1 : 0);
  supportSelector_->SetHasFocus(state == 3 ? 1 : 0);
}

void QARPrtSewSurfacePanelVidWidget::UpdateObjectToSewDisplay() {
  const QARISewing_var sewing(feature_);
  if (!objectSelector_ || !sewing) return;
  objectSelector_->AddElement(sewing->GetSurface().get());
}

void QARPrtSewSurfacePanelVidWidget::UpdateMultiSelectorAndCheckBoxDisplay() {
  const QARISewing_var sewing(feature_);
  if (!sewing) return;
  int faces = 0;
  if (facesSelector_) {
    const QARIPrtSewing_var prt(feature_);
    const QARListValQARISpecObject_var list = prt ? prt->GetFacesToRemove() : QARListValQARISpecObject_var();
    // The selector's list is set afresh from the feature, and the count taken from the same list
    // drives the menu, the support and the simplify box below, so they all agree.
    facesSelector_->SetObjectList(AsSelectorObjects(list));
    faces = list.Size();
    SetFacesContextualMenu(faces);
    if (SupportShown() && supportSelector_) {
      // The support cannot be changed while faces are listed: one face dims its text to 125 and
      // disables it, and an empty list brings back 255 and enables it.
      supportSelector_->SetSelectorTextOpacity(faces > 0 ? 125 : 255);
      supportSelector_->SetEnableFlag(faces > 0 ? 0 : 1);
    }
  }
  const int intersection = sewing->GetIntersectionMode();
  if (intersectCheck_) intersectCheck_->SetCheckState(intersection != 0 ? QARVidChecked : QARVidUnchecked);
  if (simplifyCheck_) {
    // Here the tick shows what the feature holds and is not forced as in
    // OnClickIntersectBodyCheck; the enabling rule is the same, so the box is free only with no
    // faces and no intersection.
    simplifyCheck_->SetCheckState(sewing->GetSimplifyMode() != 0 ? QARVidChecked : QARVidUnchecked);
    simplifyCheck_->SetEnableFlag(faces == 0 && intersection != 1 ? 1 : 0);
  }
  int mode = QARSewingDeviationAuto;
  sewing->GetDeviationMode(mode);
  // The value can be edited only in manual mode. It is set again here because the mode may have
  // changed since the combo was filled.
  if (maxDeviation_) maxDeviation_->SetEnableFlag(mode == QARSewingDeviationManual ? 1 : 0);
  if (SupportShown() && supportSelector_) UpdateSupportDisplay();
}

void QARPrtSewSurfacePanelVidWidget::UpdateSupportDisplay() {
  if (!SupportShown() || !supportSelector_) return;
  QARISpecObject_var support;
  // A volume support is the feature's input shape, while for other kinds it is the sewing's
  // surface support. If the feature lacks the interface needed, the support stays null.
  if (supportKind_ == 4) {
    if (const QARIShapeInOutAccess_var inOut{feature_}) support = inOut->GetInputShape();
  } else if (const QARISewing_var sewing{feature_}) {
    support = sewing->GetSurfaceSupport();
  }
  QARISpecObject_var shown = support;
  // For a slave geometry the field shows its master element, while the flag below still receives
  // the support itself.
  if (const QARISlaveGeometry_var slave{support.get()}) shown = slave->GetMasterElement();
  supportSelector_->AddElement(shown.get());
  // The flag is touched only when there is a support, whereas the field above is updated in either
  // case.
  if (support) supportSelector_->SetFlagObject(support.get());
}

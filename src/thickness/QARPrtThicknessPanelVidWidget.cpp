// The older thickness widget: its children, its default-thickness list and its multi-table of the
// faces with thicknesses of their own.
#include "thickness/QARPrtThicknessPanelVidWidget.h"

#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "thickening/FaceFieldEvents.h"

// Edits a thickness through two lists: faces that share the default value, and faces that each
// have a value of their own in a multi-selector's table. The default list is refilled as a whole
// from the feature, whereas the other table is changed row by row and ends with an empty row for
// the next face. Click handlers move the focus to their list, store the face concerned where there
// is one, and then dispatch events that carry no face themselves. TemplateDataUpdated binds the
// children first; InitializeWidget then fills them and subscribes the handlers.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtThicknessPanelVidWidget, QARPrtThicknessPanelVidBaseWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidWidget, QARPrtDefaultThicknessFacesEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidWidget, QARPrtDefaultMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidWidget, QARPrtDefaultMultiSelectorReplaceButtonClick)

QARPrtThicknessPanelVidWidget::QARPrtThicknessPanelVidWidget(QARCommand* dialog, const QARString& name,
                                                             const int& context)
    : QARPrtThicknessPanelVidBaseWidget(dialog, name, context) {
  Init();
  SetCustomStyle("QARPrtThicknessPanelVidWidget.sypstyle", "Default", "");
  AddAnalyseNotificationCB(nullptr, QARKstClearSelectionNotificationCtx::ClassName(),
                           &QARPrtThicknessPanelVidWidget::ResendNotifStackCommand, nullptr);
}

QARPrtThicknessPanelVidWidget::QARPrtThicknessPanelVidWidget() { Init(); }

// Init clears the pointers without deleting the children, and lets go of the default thickness and
// the two default faces.
QARPrtThicknessPanelVidWidget::~QARPrtThicknessPanelVidWidget() { Init(); }

void QARPrtThicknessPanelVidWidget::Init() {
  defaultThicknessLabel_ = defaultFacesLabel_ = otherFacesLabel_ = nullptr;
  defaultFaces_ = otherFaces_ = nullptr;
  defaultThicknessEditor_ = nullptr;
  defaultThickness_ = nullptr;
  defaultFaceToRemove_ = defaultFaceToReplace_ = nullptr;
}

void QARPrtThicknessPanelVidWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtThicknessPanelVidWidget>& builder) {
  using W = QARPrtThicknessPanelVidWidget;
  // All three handlers are inherited from the base class. The events of the two lists are
  // subscribed in AddEventHandlers instead.
  builder.EventHandler<&W::OnClickSmoothingModeCombo>("OnClickSmoothingModeCombo")
      .EventHandler<&W::OnClickRegularizationRadioBtn>("OnClickRegularizationRadioBtn")
      .EventHandler<&W::OnClickAssembleResultChkBtn>("OnClickAssembleResultChkBtn");
}

// Has to run before InitializeWidget: the initialisers skip children that are still null, and
// AddEventHandlers hands both lists on without testing them.
void QARPrtThicknessPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  defaultThicknessLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "DefaultThicknessLabel");
  defaultFacesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "DefaultThicknessFacesLabel");
  otherFacesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "OtherThicknessFacesLabel");
  BindSmoothingChildren();
  defaultFaces_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "DefaultThicknessFacesSelector");
  otherFaces_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "OtherThicknessFacesSelector");
  defaultThicknessEditor_ = QARPrtVidNamedChild<QARVidCtl>(self, "DefaultThicknessSpinner");
  BindContextChildren();
}

void QARPrtThicknessPanelVidWidget::InitializeWidget() {
  UpdateDeviationFrame();
  InitializeComboSmoothingMode();
  // Comes before the other list is set up, so the default list already has the focus when the
  // empty row is added there.
  InitializeDefaultThicknessFacesMultiSelector();
  InitializeOtherThicknessFacesMultiSelector();
  InitializeSpinners();
  if (context_ != 0) InitializeSupportSelector();
  InitializeRegularizationCaptions();
  // The button is bound outside the part context and carries its own caption, unlike the newer
  // widget, which uses a separate label.
  if (assembleResult_) {
    assembleResult_->SetLabel(Message("AssembleResult"));
    assembleResult_->SetVisibleFlag(1);
  }
  // Subscribed once both lists are filled, so that filling them does not run the handlers.
  AddEventHandlers();
}

void QARPrtThicknessPanelVidWidget::AddEventHandlers() {
  using W = QARPrtThicknessPanelVidWidget;
  // The default list reports removing and replacing through separate handlers, while the table
  // below reports a click and a removed row.
  SubscribeMultiSelectorList(defaultFaces_, this, &W::OnClickDefaultThicknessFacesEditor,
                             &W::OnClickDefaultMultiSelectorRemoveButton, &W::OnClickDefaultMultiSelectorReplaceButton);
  SubscribeOtherThicknessTable(otherFaces_, this, &W::OnClickOtherThicknessFacesEditor,
                               &W::OnRemoveOtherFaceRowInMultiTable);
}

void QARPrtThicknessPanelVidWidget::InitializeSpinners() {
  if (const QARIThick_var thick = Thick()) {
    maxDeviation_ = thick->GetMaximumDeviationParameter();
    QARISpecObject_var none;
    // Index 0 with a null face asks for the default thickness rather than that of a particular
    // face. The face argument is not read afterwards.
    thick->GetFaceAndThicknessParameter(0, none, defaultThickness_);
  }
  InitializeLabelWithNLS(defaultThicknessLabel_, "DefaultThicknessLabel", Catalog());
  // Without a parameter the editor stays unbound. The caption is a child of its own, so the frame
  // is asked for no label.
  if (defaultThickness_)
    InitializeVidFrameParameter(this, defaultThickness_.get(), defaultThicknessEditor_, "DefaultThicknessSpinner",
                                QARQvo::QARQvoNoLabel);
  InitializeMaxDeviationEditor();
}

// ---------------------------------------------------------------------------------------------
// The default-thickness faces
// ---------------------------------------------------------------------------------------------
void QARPrtThicknessPanelVidWidget::InitializeDefaultThicknessFacesMultiSelector() {
  if (!defaultFaces_) return;
  InitializeLabelWithNLS(defaultFacesLabel_, "DefaultThicknessFacesLabel", Catalog());
  defaultFaces_->SetFatherWidget(this);
  defaultFaces_->SetVisibleFlag(1);
  // The default list starts with the focus, so it is the first to be active when the widget opens.
  defaultFaces_->SetHasFocus(1);
  defaultFaces_->SetFlagLabel(Message("DefaultThicknessFacesLabel"));
  defaultFaces_->SetMultiSelectorIndicatorLocation(QARKstMultiSelectorIndicatorOnList);
  SetDefaultThicknessFacesMultiSelectorContent();
  defaultFaces_->SetColumnTitleOfSingleList(Message("OtherThicknessFacesCol"));
  defaultFaces_->InitializeAllTitlesOfColumnsInMultiTable();
}

// Passes the complete list each time, not the difference from what is shown. An empty list of
// faces therefore hands over an empty object list.
void QARPrtThicknessPanelVidWidget::SetDefaultThicknessItemList(QARListValQARISpecObject_var& faces) {
  if (!defaultFaces_) return;
  QARListValQARBaseUnknown_var objects;
  for (int i = 1; i <= faces.Size(); ++i) objects.Append(QARBaseUnknown_var(faces[i].get()));
  defaultFaces_->SetObjectList(objects);
}

void QARPrtThicknessPanelVidWidget::SetDefaultThicknessFacesMultiSelectorContent() {
  const QARIThick_var thick = Thick();
  if (!thick || !defaultFaces_) return;
  QARListValQARISpecObject_var faces = thick->GetFacesToThicken();
  SetDefaultThicknessItemList(faces);
  // The menu entries act on listed faces, so an empty list gets an empty menu. The choice is made
  // again on each refill.
  if (faces.Size() > 0)
    defaultFaces_->SetContextualMenu(QARPrtVidSelectorMenus::SelectedElementMenu() |
                                     QARPrtVidSelectorMenus::RemoveMenu());
  else
    defaultFaces_->SetContextualMenu(QARGuiContextualMenuData());
}

// Sends the same event as a click in the default list but, unlike the click handler, neither moves
// the focus nor forgets the face to replace.
void QARPrtThicknessPanelVidWidget::KeepDefaultFacesSelectionState() {
  DispatchNew(QARPrtDefaultThicknessFacesEditorClick());
}

// A mode other than 0 gives both lists the same focus, so focus 0 takes it from both. Mode 0 makes
// them exclusive: focus 1 activates the default list and closes the other's pop-up, while focus 0
// closes the default list's pop-up and activates the other.
void QARPrtThicknessPanelVidWidget::ManageSelectorFocus(unsigned char focus, const int& mode) {
  if (mode != 0) {
    if (defaultFaces_) defaultFaces_->SetHasFocus(focus);
    if (otherFaces_) otherFaces_->SetHasFocus(focus);
    return;
  }
  if (defaultFaces_) {
    defaultFaces_->SetHasFocus(focus);
    if (focus == 0) defaultFaces_->SetPopUpListVisibility(0);
  }
  if (otherFaces_) {
    otherFaces_->SetHasFocus(focus == 0 ? 1 : 0);
    if (focus != 0) otherFaces_->SetPopUpListVisibility(0);
  }
}

// Has the same effect as ManageSelectorFocus with focus 1 and mode 0. The handlers of the default
// list call it first, so their events go out with that list active.
void QARPrtThicknessPanelVidWidget::FocusDefaultList() {
  if (defaultFaces_) defaultFaces_->SetHasFocus(1);
  if (otherFaces_) {
    otherFaces_->SetHasFocus(0);
    otherFaces_->SetPopUpListVisibility(0);
  }
}

void QARPrtThicknessPanelVidWidget::OnClickDefaultThicknessFacesEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  FocusDefaultList();
  // A plain click is no request to replace, so a face left from an earlier replace must not reach
  // the listeners.
  defaultFaceToReplace_ = nullptr;
  DispatchNew(QARPrtDefaultThicknessFacesEditorClick());
}

void QARPrtThicknessPanelVidWidget::OnClickDefaultMultiSelectorRemoveButton(QARBaseUnknown*, QARSYPEventArgs*) {
  FocusDefaultList();
  if (!defaultFaces_) return;
  // Stored before the dispatches, as the events do not carry the face. The click event goes first,
  // then the one for the removal itself.
  defaultFaceToRemove_ = QARISpecObject_var(defaultFaces_->GetFeatureToRemove());
  DispatchNew(QARPrtDefaultThicknessFacesEditorClick());
  DispatchNew(QARPrtDefaultMultiSelectorRemoveButtonClick());
}

void QARPrtThicknessPanelVidWidget::OnClickDefaultMultiSelectorReplaceButton(QARBaseUnknown*, QARSYPEventArgs*) {
  FocusDefaultList();
  if (!defaultFaces_) return;
  // Follows the same order as the removal: the face is stored, the click is announced, then the
  // replacement.
  defaultFaceToReplace_ = QARISpecObject_var(defaultFaces_->GetFeatureToReplace());
  DispatchNew(QARPrtDefaultThicknessFacesEditorClick());
  DispatchNew(QARPrtDefaultMultiSelectorReplaceButtonClick());
}

// ---------------------------------------------------------------------------------------------
// The faces with thicknesses of their own
// ---------------------------------------------------------------------------------------------
OtherThicknessRows QARPrtThicknessPanelVidWidget::Rows() const {
  // A new view of the table is made on each call, so no row state is kept between calls. A missing
  // selector is passed on as a null table.
  return RowsOf(otherFaces_ ? otherFaces_->GetMultiTable() : nullptr);
}

void QARPrtThicknessPanelVidWidget::InitializeOtherThicknessFacesMultiSelector() {
  const QARIThick_var thick = Thick();
  if (!otherFacesLabel_ || !otherFaces_ || !thick) return;
  otherFaces_->SetFatherWidget(this);
  otherFaces_->SetNoSelectionText(Message("Key_NoMandatorySelector"), 255, 0, 0);
  InitializeLabelWithNLS(otherFacesLabel_, "OtherThicknessFacesLabel", Catalog());
  // Two rows are added to the visible ones: 3 faces give 23 * (5 + 2) = 161 and 8 faces give 23 *
  // (8 + 2) = 230. Above 10 faces the height is 161 again.
  const int height = kRowHeight * (VisibleRows(thick->GetOtherThicknessFacesCount()) + 2);
  otherFaces_->SetListSize(250, height);
  otherFaces_->SetPopUpListSize(260, height);
  // The last argument keeps the thickness editors from taking the focus, which belongs to the
  // default list at this point.
  FillOtherThicknessTable(otherFaces_->GetMultiTable(), 40, false);
  AddAnEmptyRowAtEndOfOtherFace();
  // The empty last row is not a face, so it is taken off: 3 faces make 4 rows, and 3 is passed.
  otherFaces_->RefreshMainSelectorInMultiTable(otherFaces_->GetNumberOfRowsInMultiTable() - 1);
}

void QARPrtThicknessPanelVidWidget::AddAnEmptyRowAtEndOfOtherFace() {
  if (!otherFaces_) return;
  QARKstVidSelector* cell = Rows().AddEmptyFaceCell();
  // Read after the empty face cell has been added, so the number is that of the new row.
  const int rows = otherFaces_->GetNumberOfRowsInMultiTable();
  AddTemporaryThicknessCell(otherFaces_->GetMultiTable());
  // The new row becomes current only while this list has the focus; otherwise filling it would
  // disturb work in the default list.
  if (otherFaces_->GetHasFocus() && cell) otherFaces_->SetCurrentItemInMultiTable(Rows().FaceCellAt(rows));
}

// Uses the selector without testing it, so a caller must have done so. The count includes the
// empty row.
void QARPrtThicknessPanelVidWidget::RefreshOtherMenu() {
  if (otherFaces_->GetNumberOfRowsInMultiTable() >= 1)
    otherFaces_->SetContextualMenu(QARGuiContextualMenuData("", "QAREKstVelmorClearAllCtxItem"));
  else
    otherFaces_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtThicknessPanelVidWidget::AddOtherFaceInMultiTable(QARISpecObject_var& face, QARIQvoParm_var& thickness) {
  if (!otherFaces_ || !face) return;
  bool appended = false;
  QARVidCtl* rebound = PutNextFace(otherFaces_->GetMultiTable(), face, appended);
  RefreshOtherMenu();
  // The empty row's cell was bound to a temporary thickness; from here on it edits the parameter
  // that belongs to the face.
  ReplaceParameterInVidFrameParameter(thickness.get(), rebound, 1);
  // Replacing a face leaves the number of faces as it was, so the main selector is refreshed only
  // when a row was appended.
  if (appended) otherFaces_->RefreshMainSelectorInMultiTable(otherFaces_->GetNumberOfRowsInMultiTable() - 1);
  if (!otherFaces_->GetPopUpListVisibility()) otherFaces_->SetPopUpListVisibility(1);
}

void QARPrtThicknessPanelVidWidget::RemoveOtherFaceInMultiTable(QARISpecObject_var& face) {
  if (!otherFaces_) return;
  RemoveRowOfFace(otherFaces_->GetMultiTable(), face);
  const QARIThick_var thick = Thick();
  // The count comes from the feature, not from the table, so the face should have left the feature
  // before this call. Without a thickness the count is 0.
  otherFaces_->RefreshMainSelectorInMultiTable(thick ? thick->GetOtherThicknessFacesCount() : 0);
  otherFaces_->SetCurrentItemInMultiTable(nullptr);
}

void QARPrtThicknessPanelVidWidget::OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!otherFaces_) return;
  deletedRow_ = otherFaces_->GetDeletedRowInMultiTable();
  const QARListValQARBaseUnknown_var deleted = otherFaces_->GetListOfDeletedItemContentInMultiTable();
  // Stops at the first deleted object that is a feature, so one face is reported for each removal.
  for (int i = 1; i <= deleted.Size(); ++i)
    if (QARISpecObject_var face{deleted[i].get()}) {
      otherFaceToRemove_ = face;
      break;
    }
  // Dispatched before the table is updated, which gives a listener the chance to take the face out
  // of the feature whose count RemoveOtherFaceInMultiTable then reads.
  DispatchNew(QARPrtVidOtherFaceRemoveRowInMultiTable());
  RemoveOtherFaceInMultiTable(otherFaceToRemove_);
}

void QARPrtThicknessPanelVidWidget::OnClickOtherThicknessFacesEditor(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (args && args->GetEvent() == QARKstVidMultiSelector::QARKstVidMultiSelectorOpenList())
    SetOtherFaceFocusInLastLineTable();
  if (defaultFaces_) {
    defaultFaces_->SetHasFocus(0);
    defaultFaces_->SetPopUpListVisibility(0);
  }
  if (!otherFaces_) return;
  otherFaces_->SetHasFocus(1);
  // A row the user has already chosen is kept; the empty row is the fallback.
  if (!otherFaces_->GetCurrentItemInMultiTable()) SetOtherFaceFocusInLastLineTable();
  DispatchNew(QARPrtOtherThicknessFacesEditorClick());
}

void QARPrtThicknessPanelVidWidget::SetOtherFaceFocusInLastLineTable() {
  // If the last row holds a face, the current item is left alone.
  if (otherFaces_ && Rows().IsLastRowEmpty())
    otherFaces_->SetCurrentItemInMultiTable(Rows().FaceCellAt(otherFaces_->GetNumberOfRowsInMultiTable()));
}

void QARPrtThicknessPanelVidWidget::SetOtherFacesSelectedLine(int& row) {
  if (!otherFaces_) return;
  otherFaces_->SetFocusOnRowInMultiTable(row);
  selectedRow_ = row;
}

double QARPrtThicknessPanelVidWidget::GetOtherFaceCurrentThickness() const {
  return Rows().ValueForNextFace(kThicknessColumn);
}

void QARPrtThicknessPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification*, void*) {
  // The clear request concerns the list in use, so these faces are left alone while this list does
  // not have the focus.
  if (!otherFaces_ || !otherFaces_->GetHasFocus()) return;
  otherFaces_->DeleteAllRowsOfMultiTable();
  otherFaces_->SetContextualMenu(QARGuiContextualMenuData());
  DispatchNew(QARKstVidOtherFacesRemoveAllRowOfMultiTable());
  AddAnEmptyRowAtEndOfOtherFace();
  // The table has one row again, but it is the empty one, so the number of faces passed is 0.
  otherFaces_->RefreshMainSelectorInMultiTable(0);
}

// The newer thickness widget: its children, its tangency-propagation option and its generic table
// of the faces with their own thicknesses, with the apply-to-all and apply-to-selected buttons.
#include "thickness/QARPrtThicknessPanelVidNewWidget.h"

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "thickness/QARPrtModifyThickCom.h"

// Shows the faces that have a thickness of their own in a generic table and keeps it in step with
// the thickness feature and the command that owns the widget. TemplateDataUpdated binds the
// children, then InitializeWidget fills them from the feature and subscribes the table's handlers.
// A click or a row removal first stores the face concerned in a base member and then dispatches an
// event, so a listener can read that face through the base getters. Faces come and go through the
// overrides that add and remove rows, which work with an empty last row reserved for the next
// face. Rows, selections and face lists all count from 1.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtThicknessPanelVidNewWidget, QARPrtThicknessPanelVidBaseWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidNewWidget, QARPrtPropagateButtonClick)

namespace {

// The click handler compares a cell's property with this name to tell a click on the row number
// from one on a face or thickness cell.
const char* const kIndexColumn = "Auto_Index";

}  // namespace

QARPrtThicknessPanelVidNewWidget::QARPrtThicknessPanelVidNewWidget(QARCommand* dialog, const QARString& name,
                                                                   const int& context)
    : QARPrtThicknessPanelVidBaseWidget(dialog, name, context) {
  Init();
  SetCustomStyle("QARPrtThicknessPanelVidNewWidget.sypstyle", "Default", "");
  AddAnalyseNotificationCB(nullptr, QARKstClearSelectionNotificationCtx::ClassName(),
                           &QARPrtThicknessPanelVidNewWidget::ResendNotifStackCommand, nullptr);
}

QARPrtThicknessPanelVidNewWidget::QARPrtThicknessPanelVidNewWidget() { Init(); }

// Deletes none of the children: Init merely clears the pointers and lets go of the item held in
// lastCurrentItem_.
QARPrtThicknessPanelVidNewWidget::~QARPrtThicknessPanelVidNewWidget() { Init(); }

void QARPrtThicknessPanelVidNewWidget::Init() {
  table_ = nullptr;
  propagate_ = applyToAll_ = applyToSelected_ = nullptr;
  propagateLabel_ = nullptr;
  lastCurrentItem_ = nullptr;
}

void QARPrtThicknessPanelVidNewWidget::DescribeIntrospection(
    QARPrtVidWidgetBuilder<QARPrtThicknessPanelVidNewWidget>& builder) {
  using W = QARPrtThicknessPanelVidNewWidget;
  // The first three handlers are inherited from the base class. The table's own events are not
  // registered by name here; AddEventHandlers subscribes to them in code.
  builder.EventHandler<&W::OnClickSmoothingModeCombo>("OnClickSmoothingModeCombo")
      .EventHandler<&W::OnClickRegularizationRadioBtn>("OnClickRegularizationRadioBtn")
      .EventHandler<&W::OnClickAssembleResultChkBtn>("OnClickAssembleResultChkBtn")
      .EventHandler<&W::OnClickPropFaceSelBtn>("OnClickPropFaceSelBtn")
      .EventHandler<&W::OnClickApplytToAllButton>("OnClickApplytToAllButton")
      .EventHandler<&W::OnClickApplytToSelectedButton>("OnClickApplytToSelectedButton");
}

// Must run before InitializeWidget, because the pointers bound here are what the later methods
// test before they touch a child.
void QARPrtThicknessPanelVidNewWidget::TemplateDataUpdated() {
  BindSmoothingChildren();
  const QARVidCtl& self = *this;
  table_ = QARPrtVidNamedChild<QARKstVidGenericTable>(self, "OtherThicknessFacesSelectorNew");
  propagate_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "PropagateFacesChkBtn");
  propagateLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "PropagateFacesLabel");
  applyToAll_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "ApplyToAllBtn");
  applyToSelected_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "ApplyToSelectedBtn");
  BindContextChildren();
  // Context 0 is the part, which has no assemble-result option. This label is bound here rather
  // than in the base because the older widget puts the caption on the button itself.
  if (context_ != 0) assembleResultLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "AssembleResultLabel");
}

void QARPrtThicknessPanelVidNewWidget::InitializeWidget() {
  if (const QARIThick_var thick = Thick(); thick && propagate_) {
    const int propagation = thick->GetPropagationMode();
    // A mode other than 0 or 1 has no matching state, so the button then keeps the state it had.
    if (propagation == 0 || propagation == 1)
      propagate_->SetCheckState(propagation == 1 ? QARVidChecked : QARVidUnchecked);
  }
  UpdateDeviationFrame();
  InitializeComboSmoothingMode();
  InitializeOtherThicknessFacesGenericTable();
  InitializeSpinners();
  if (context_ != 0) InitializeSupportSelector();
  InitializeRegularizationCaptions();
  if (applyToAll_) applyToAll_->SetLabel(Message("ApplyToAll"));
  if (applyToSelected_) applyToSelected_->SetLabel(Message("ApplyToSel"));
  InitializeLabelWithNLS(propagateLabel_, "TanProp", Catalog());
  InitializeLabelWithNLS(assembleResultLabel_, "AssembleResult", Catalog());
  if (assembleResult_ && assembleResultLabel_) {
    assembleResult_->SetVisibleFlag(1);
    assembleResultLabel_->SetVisibleFlag(1);
  }
  // Comes last, so that rows created while the table is being filled do not run handlers on a
  // widget that is still half set up.
  AddEventHandlers();
}

void QARPrtThicknessPanelVidNewWidget::InitializeSpinners() {
  // The parameter has to be fetched first, because InitializeMaxDeviationEditor binds the editor
  // to it.
  if (const QARIThick_var thick = Thick()) maxDeviation_ = thick->GetMaximumDeviationParameter();
  InitializeMaxDeviationEditor();
}

void QARPrtThicknessPanelVidNewWidget::AddEventHandlers() {
  if (!table_) return;
  using W = QARPrtThicknessPanelVidNewWidget;
  using T = QARKstVidGenericTable;
  // The three kinds of click share one handler. It asks the table for its current item instead of
  // looking at the sender, so it needs no knowledge of the cell type.
  for (QARSYPEvent* event : {T::QARKstVidGenericTableClickInselector(), T::QARKstVidGenericTableClickInSpinner(),
                             T::QARKstVidGenericTableClickInVidLabel()})
    QARPrtVidEventSubscription::Subscribe(table_, event, this, &W::OnClickOtherThicknessFacesEditor);
  QARPrtVidEventSubscription::Subscribe(table_, T::QARKstVidGenericTableRemoveRow(), this,
                                        &W::OnRemoveOtherFaceRowInMultiTable);
}

// Writes the button's state into the feature as 1 or 0. Any other state leaves the feature alone,
// yet the event is still dispatched. The journal receives the mode read back from the feature, not
// the one requested.
void QARPrtThicknessPanelVidNewWidget::OnClickPropFaceSelBtn(QARBaseUnknown*, QARSYPEventArgs*) {
  if (const QARIThick_var thick = Thick(); thick && propagate_) {
    const int state = propagate_->GetCheckState();
    if (state == QARVidChecked || state == QARVidUnchecked) {
      thick->SetPropagationMode(state == QARVidChecked ? 1 : 0);
      Journal("put_PropagationMode", thick->GetPropagationMode());
    }
  }
  DispatchNew(QARPrtPropagateButtonClick());
}

// ---------------------------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------------------------
OtherThicknessRows QARPrtThicknessPanelVidNewWidget::Rows() const { return RowsOf(table_); }

QARVidCtl* QARPrtThicknessPanelVidNewWidget::ThicknessCellAt(int row) const {
  return dynamic_cast<QARVidCtl*>(table_->GetItemAtRowWithProperty(row, kThicknessColumn));
}

void QARPrtThicknessPanelVidNewWidget::EnableApplyButtons(bool on) {
  for (QARVidCtlButton* button : {applyToAll_, applyToSelected_})
    if (button) button->SetEnableFlag(on ? 1 : 0);
}

void QARPrtThicknessPanelVidNewWidget::InitializeOtherThicknessFacesGenericTable() {
  const QARIThick_var thick = Thick();
  if (!table_ || !thick) return;
  table_->SetFatherWidget(this);
  // Several rows are selected together for apply-to-selected.
  table_->SetAllowMultiSelection(1);
  // The height follows the number of faces between 6 and 10 and is five rows otherwise: 3 faces
  // give 23 * 5 = 115, 8 faces give 23 * 8 = 184, and 12 faces give 115 again.
  table_->SetWidgetListSize(
      QARMathPoint2Df{250.f, static_cast<float>(kRowHeight * VisibleRows(thick->GetOtherThicknessFacesCount()))});
  FillOtherThicknessTable(table_, 20, true);
  table_->AddCommentInAutoIndexCell("*");
  const int rows = table_->GetNumberOfRows();
  // Counted before the empty row is appended below, so that row cannot pass for a face. The test
  // that follows can enable the apply buttons but does not disable them.
  const int selected = table_->GetSelected().Size() - (Rows().IsLastEmptyRowCurrent() ? 1 : 0);
  if (rows >= 1 && selected >= 1) EnableApplyButtons(true);
  AddAnEmptyRowAtEndOfOtherFace();
}

// The focus is reset before the new face cell takes it, so the empty row becomes the place for the
// next face. The face cell comes before the thickness cell, which belongs to the row just created.
void QARPrtThicknessPanelVidNewWidget::AddAnEmptyRowAtEndOfOtherFace() {
  if (!table_) return;
  table_->ResetFocus();
  if (QARKstVidSelector* cell = Rows().AddEmptyFaceCell()) cell->SetHasFocus(1);
  AddTemporaryThicknessCell(table_);
}

void QARPrtThicknessPanelVidNewWidget::AddOtherFaceInMultiTable(QARISpecObject_var& face, QARIQvoParm_var& thickness) {
  if (!table_ || !face) return;
  bool appended = false;
  // The face either displaces the one in a filled row or goes into the empty last row. In both
  // cases the cell returned must be bound to the face's real thickness parameter; without a cell
  // there is nothing to bind.
  if (QARVidCtl* rebound = PutNextFace(table_, face, appended)) {
    ReplaceParameterInVidFrameParameter(thickness.get(), rebound, 1);
    SetFocusInVidFrameParameter(rebound, 1);
  }
  int rows = table_->GetNumberOfRows();
  // Taken before the append below, because AddAnEmptyRowAtEndOfOtherFace resets the focus on which
  // this count depends.
  int selected = SelectedFilledRows();
  // Replacing a face leaves the empty row in place, whereas filling it uses it up. The test avoids
  // a second empty row when one is already there.
  if (!Rows().IsLastRowEmpty()) {
    AddAnEmptyRowAtEndOfOtherFace();
    rows = table_->GetNumberOfRows();
  }
  EnableApplyButtons(rows >= 1 && selected >= 1);
  table_->UpdateCommentInAutoIndexCell();
}

void QARPrtThicknessPanelVidNewWidget::RemoveOtherFaceInMultiTable(QARISpecObject_var& face) {
  if (!table_) return;
  RemoveRowOfFace(table_, face);
  // With no current item, SourceRow can find a source for an apply only among the selected rows.
  table_->SetCurrentItem(nullptr);
}

void QARPrtThicknessPanelVidNewWidget::OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!table_) return;
  // Stored before RemoveOtherFaceInMultiTable is called, since the row the user deleted has
  // already left the table and must not be removed a second time.
  deletedRow_ = table_->GetDeletedRow();
  const QARListValQARBaseUnknown_var deleted = table_->GetListOfDeletedItemContent();
  for (int i = 1; i <= deleted.Size(); ++i) {
    QARISpecObject_var face(deleted[i].get());
    // The deleted contents may include objects that are not features; these give a null face and
    // are passed over.
    if (!face) continue;
    // Set before the dispatch, because the event itself carries no face and a listener reads it
    // through GetOtherFaceToRemove. Several deleted rows therefore give one event per face.
    otherFaceToRemove_ = face;
    DispatchNew(QARPrtVidOtherFaceRemoveRowInMultiTable());
    RemoveOtherFaceInMultiTable(face);
  }
  table_->UpdateCommentInAutoIndexCell();
  const int rows = table_->GetNumberOfRows();
  int selected = SelectedFilledRows();
  // Without an empty row at the end, the last filled row becomes the current one. It then counts
  // as one selected row, which enables the apply buttons.
  if (!Rows().IsLastRowEmpty() && rows >= 1) {
    table_->SetCurrentItem(Rows().FaceCellAt(rows));
    table_->SetFocusOnRow(rows);
    selected = 1;
    deletedRow_ = -1;
  }
  EnableApplyButtons(rows >= 1 && selected >= 1);
  table_->UpdateCommentInAutoIndexCell();
}

// Clears the cells first and then lights the requested one, so the order matters when row is among
// those cleared. The loop runs over the feature's faces: with 3 faces it clears rows 1 to 3, and
// row may also be 4, the empty row.
void QARPrtThicknessPanelVidNewWidget::ShowRowIndicator(int row) {
  const QARIThick_var thick = Thick();
  const int count = thick ? thick->GetOtherThicknessFacesCount() : 0;
  for (int i = 1; i <= count; ++i)
    if (QARKstVidSelector* cell = Rows().FaceCellAt(i)) {
      cell->SetIndicatorVisibility(0);
      cell->SetHasFocus(0);
      if (cell->GetFeatureInSelector()) cell->ManageHighlightObject(0);
    }
  if (QARKstVidSelector* cell = Rows().FaceCellAt(row)) {
    cell->SetIndicatorVisibility(1);
    cell->SetHasFocus(1);
  }
}

void QARPrtThicknessPanelVidNewWidget::OnClickOtherThicknessFacesEditor(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (args && args->GetEvent() == QARKstVidGenericTable::QARKstVidGenericTableClickInVidLabel() &&
      Rows().IsLastRowEmpty())
    table_->SetFocusOnRow(table_->GetNumberOfRows());
  if (!table_) return;
  QARString property;
  int row = -1;
  if (QARVidWidget* current = table_->GetCurrentItem()) {
    table_->GetPropertyAndRowOfItem(current, property, row);
    if (property == kIndexColumn) table_->SetFocusOnRow(row);
    // The empty last row has no face to take a thickness from, so the apply buttons are disabled
    // while it is current.
    EnableApplyButtons(!(row == table_->GetNumberOfRows() && Rows().IsLastRowEmpty()));
    if (row >= 1) ShowRowIndicator(row);
    otherFaceToReplace_ = nullptr;
    if (const QARIThick_var thick = Thick()) {
      const QARListValQARISpecObject_var faces = thick->GetOtherThicknessFaces();
      // Relies on the table rows being in the same order as the feature's faces. With 3 faces, row
      // 2 marks the second face for replacement, while the empty row 4 leaves the member null and
      // the next face is added.
      if (row >= 1 && row <= faces.Size()) otherFaceToReplace_ = faces[row];
    }
    lastCurrentItem_ = QARBaseUnknown_var(current);
  } else if (auto* kept = dynamic_cast<QARVidWidget*>(lastCurrentItem_.get())) {
    // The click left no current item, so the one remembered from an earlier click is restored. The
    // face to replace stays as it was.
    table_->SetCurrentItem(kept);
    if (table_->GetPropertyAndRowOfItem(kept, property, row)) {
      if (property == kIndexColumn) table_->SetFocusOnRow(row);
      if (row >= 1) ShowRowIndicator(row);
    }
  }
  DispatchNew(QARPrtOtherThicknessFacesEditorClick());
  table_->UpdateCommentInAutoIndexCell();
}

void QARPrtThicknessPanelVidNewWidget::SetOtherFaceFocusInLastLineTable() {
  if (table_ && Rows().IsLastRowEmpty()) table_->SetFocusOnRow(table_->GetNumberOfRows());
}

void QARPrtThicknessPanelVidNewWidget::SetOtherFacesSelectedLine(int& row) {
  if (!table_) return;
  table_->SetFocusOnRow(row);
  selectedRow_ = row;
}

double QARPrtThicknessPanelVidNewWidget::GetOtherFaceCurrentThickness() const {
  return Rows().ValueForNextFace(kThicknessColumn);
}

// The event stands for all the faces at once, so otherFaceToRemove_ is not set. The empty row
// comes back after the dispatch, ready for a new selection.
void QARPrtThicknessPanelVidNewWidget::ResendNotifStackCommand(QARCommand*, QARNotification*, void*) {
  if (!table_) return;
  table_->DeleteAllRows();
  DispatchNew(QARKstVidOtherFacesRemoveAllRowOfMultiTable());
  AddAnEmptyRowAtEndOfOtherFace();
}

// ---------------------------------------------------------------------------------------------
// Apply to all, apply to the selected rows
// ---------------------------------------------------------------------------------------------
int QARPrtThicknessPanelVidNewWidget::SelectedFilledRows() const {
  const QARRawCollint selected = table_->GetSelected();
  int count = selected.Size();
  // With 3 faces and the empty row 4, a selection of 2 and 4 has size 2; its last entry equals the
  // last row, so the count is 1.
  if (Rows().IsLastRowEmpty() && count > 0 && selected[count] == Rows().Rows()) --count;
  return count;
}

int QARPrtThicknessPanelVidNewWidget::SourceRow() const {
  const QARRawCollint selected = table_->GetSelected();
  if (selected.Size() > 0) return selected[1];
  QARString property;
  int row = -1;
  // Callers take any row below 1 as having no source cell, so -1 is a normal answer here.
  if (!table_->GetCurrentItem() || !table_->GetPropertyAndRowOfItem(table_->GetCurrentItem(), property, row)) return -1;
  return row;
}

void QARPrtThicknessPanelVidNewWidget::OnClickApplytToAllButton(QARBaseUnknown*, QARSYPEventArgs*) {
  QARListValQARISpecObject_var targets;
  QARRawCollint rows;
  QARBaseUnknown_var source;
  int sourceRow = -1;
  if (const QARIThick_var thick = Thick(); thick && table_) {
    sourceRow = SourceRow();
    const QARKstVidSelector* cell = sourceRow >= 1 ? Rows().FaceCellAt(sourceRow) : nullptr;
    source = QARBaseUnknown_var(cell ? cell->GetFeatureInSelector() : nullptr);
    // The empty row's cell holds no feature, so choosing it as the source ends the operation
    // before the command is called.
    if (!source) return;
    // The list comes from the feature and includes the source face itself. The rows argument stays
    // empty, as no particular rows are meant.
    targets = thick->GetOtherThicknessFaces();
  }
  if (auto* command = dynamic_cast<QARPrtModifyThickCom*>(fatherCommand_))
    command->ApplyParmToFaces(targets, rows, source, sourceRow);
}

void QARPrtThicknessPanelVidNewWidget::OnClickApplytToSelectedButton(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIThick_var thick = Thick();
  if (!thick || !table_) return;
  const int sourceRow = SourceRow();
  const QARKstVidSelector* sourceCell = sourceRow >= 1 ? Rows().FaceCellAt(sourceRow) : nullptr;
  QARBaseUnknown_var source(sourceCell ? sourceCell->GetFeatureInSelector() : nullptr);
  QARRawCollint rows = table_->GetSelected();
  // Puts the targets in table order. The source row was read from its own copy of the selection
  // and is not affected by the sort.
  rows.Sort();
  QARListValQARISpecObject_var targets;
  // A row without a feature gives no target but stays in rows: selecting 1, 3 and the empty row 4
  // passes two targets and three rows.
  for (int i = 1; i <= rows.Size(); ++i)
    if (const QARKstVidSelector* cell = Rows().FaceCellAt(rows[i]); cell && cell->GetFeatureInSelector())
      targets.Append(QARISpecObject_var(cell->GetFeatureInSelector()));
  if (auto* command = dynamic_cast<QARPrtModifyThickCom*>(fatherCommand_))
    command->ApplyParmToFaces(targets, rows, source, sourceRow);
}

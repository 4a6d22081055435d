// The limited-face table of the remove-face widget: one row per limited face (face to limit,
// limiting element, invert button) and an empty last row in which the next one is entered; the
// picks the limited-face sub-command hands it, the clicks that steer that sub-command, and the
// check of the faces under a new limiting element.
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/settings.h"
#include "qar/sypevents.h"
#include "removeface/limited/FacesUnderLimitingElement.h"
#include "removeface/limited/LimitedFaceMenus.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"
#include "removeface/vid/RemoveFaceWidgetTexts.h"

namespace {

using removeface_vid::kCatalog;
using removeface_vid::Message;

// The same column names are used to add cells, to find them again and to recognise a clicked
// column. A string changed in one place alone would make CellAt find nothing.
constexpr const char* kIndex = "Auto_Index";
constexpr const char* kFace = "Face_To_Limit";
constexpr const char* kLimiting = "Limiting_Element";
constexpr const char* kInvert = "Invert_Direction";
constexpr int kRowHeight = 23;

// Past ten limited faces the table keeps its five rows and scrolls.
int VisibleRows(int limitedFaces) { return limitedFaces >= 6 && limitedFaces <= 10 ? limitedFaces : 5; }
// Height for the visible rows plus two more: 3 limited faces give (5 + 2) * 23 = 161, 7 give (7 +
// 2) * 23 = 207, and 12 fall back to 161.
int TableHeight(int limitedFaces) { return (VisibleRows(limitedFaces) + 2) * kRowHeight; }

// faces with face put at position (from 1; past the end, last).
QARListValQARISpecObject_var InsertedAt(const QARListValQARISpecObject_var& faces, int position,
                                        const QARISpecObject_var& face) {
  // With faces A, B, C, position 2 gives A, X, B, C and position 4 gives A, B, C, X. A position
  // below 1 matches neither test, so the result is a plain copy without face.
  QARListValQARISpecObject_var result;
  for (int i = 1; i <= faces.Size(); ++i) {
    if (i == position) result.Append(face);
    result.Append(faces[i]);
  }
  if (position > faces.Size()) result.Append(face);
  return result;
}

}  // namespace

// This test picks the table and the order in which a row is entered. It says nothing about whether
// limitTable_ exists, so it can hold while LimitTable() returns null.
bool QARPrtCreateRemoveFacePanelVidWidget::TableLayoutWanted() const {
  return variant_ != 0 && prt_removeface_new_ui != 0;
}

bool QARPrtCreateRemoveFacePanelVidWidget::IsTableLayout() const { return TableLayoutWanted() && limitTable_; }

// A non-null result also proves that faceToLimitSelector_ is set. Callers rely on this when they
// test the table and then use the selector without a test of its own.
QARKstVidGenericTable* QARPrtCreateRemoveFacePanelVidWidget::LimitTable() const {
  if (!faceToLimitSelector_) return nullptr;
  if (TableLayoutWanted()) return limitTable_;
  return faceToLimitSelector_->GetMultiTable();
}

// Must name the same cell that AskForFirstCell asks for; otherwise the pick would arrive while the
// other column is current and be ignored by the setters.
const char* QARPrtCreateRemoveFacePanelVidWidget::FirstColumnOfNewRow() const {
  return TableLayoutWanted() ? kLimiting : kFace;
}

// The caller owns the new notification and passes it to SendToLimitedFaceCommand, which sends or
// releases it.
QARNotification* QARPrtCreateRemoveFacePanelVidWidget::AskForFirstCell() const {
  if (TableLayoutWanted()) return new QARPrtSelectLimitingSupportNotif;
  return new QARPrtSelectLimitingFaceNotif;
}

// Takes over the notification in both cases: it is sent when a sub-command runs and released here
// when none does. Callers can therefore pass a freshly created one without checking, and must not
// use it afterwards.
void QARPrtCreateRemoveFacePanelVidWidget::SendToLimitedFaceCommand(QARNotification* notification) {
  if (GetLimitedFaceCommand())
    SendNotification(GetLimitedFaceCommand(), notification);
  else
    notification->Release();
}

// Rows count from 1. The result is null without a table and also when the item at that place is
// not a selector, as for the invert button.
QARKstVidSelector* QARPrtCreateRemoveFacePanelVidWidget::CellAt(int row, const char* column) const {
  QARKstVidGenericTable* table = LimitTable();
  return table ? dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(row, column)) : nullptr;
}

// A missing cell and an empty cell both come back as a null handle. Use CellAt where the two must
// be told apart.
QARISpecObject_var QARPrtCreateRemoveFacePanelVidWidget::ContentAt(int row, const char* column) const {
  const QARKstVidSelector* cell = CellAt(row, column);
  return QARISpecObject_var(cell ? cell->GetFeatureInSelector() : nullptr);
}

// ---------------------------------------------------------------------------------------------
// Building and rebuilding
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::InitializeLimitFacewidget() {
  // Needs the selector, the label and the remove-face feature together; when one is missing
  // nothing is shown or built.
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!faceToLimitSelector_ || !facesToLimitLabel_ || !removeFace) return;
  facesToLimitLabel_->SetVisibleFlag(1);
  faceToLimitSelector_->SetVisibleFlag(1);
  InitializeLabelWithNLS(facesToLimitLabel_, "FacesToLimitLabel", kCatalog);
  faceToLimitSelector_->SetNoSelectionText(Message("Key_NoMandatorySelector"), 255, 0, 0);
  QARListValQARIPrtLimitedFace_var limitedFaces;
  removeFace->GetLimitedFaces(limitedFaces);
  const int height = TableHeight(limitedFaces.Size());
  faceToLimitSelector_->SetFatherWidget(this);
  // The two layouts declare the same four columns but swap the two selector columns.
  // GetListLimitFaces depends on that order when it reads the contents of a deleted row.
  if (TableLayoutWanted()) {
    if (!limitTable_) return;
    limitTable_->SetVisibleFlag(1);
    limitTable_->SetFatherWidget(this);
    limitTable_->SetWidgetListSize(QARMathPoint2Df{300.f, static_cast<float>(height)});
    limitTable_->AddAutoIndexColumn(Message("AutoTitle"), 20);
    limitTable_->AddColumnForSelector(Message("LimitintElement"), kLimiting, 90);
    limitTable_->AddColumnForSelector(Message("FaceToLimit"), kFace, 90);
    limitTable_->AddColumnForButton(Message("InverseButton"), kInvert, 40);
    limitTable_->InitializeAllTitlesOfColumns();
    limitTable_->InitializeMainListHeaderTollTip(kIndex, Message("Auto_Index_ToolTip"));
    limitTable_->InitializeMainListHeaderTollTip(kLimiting, Message("Limiting_Element_ToolTip"));
    limitTable_->InitializeMainListHeaderTollTip(kFace, Message("Face_To_Limit_ToolTip"));
    limitTable_->InitializeMainListHeaderTollTip(kInvert, Message("Invert_Direction_ToolTip"));
    // Linked once its columns are complete; from here on the selector works with this table
    // instead of its own multi-table.
    faceToLimitSelector_->SetAssociatedGenericTable(limitTable_);
  } else {
    faceToLimitSelector_->SetPopUpListSize(310, height);
    faceToLimitSelector_->SetListSize(300, height);
    faceToLimitSelector_->AddAutoIndexColumn(Message("AutoTitle"), 20);
    faceToLimitSelector_->AddColumnForSelector(Message("FaceToLimit"), kFace, 90);
    faceToLimitSelector_->AddColumnForSelector(Message("LimitintElement"), kLimiting, 90);
    faceToLimitSelector_->AddColumnForButton(Message("InverseButton"), kInvert, 40);
  }
  // Filling comes last because AddRowCells adds each cell by column name, so the columns have to
  // exist already.
  UpdateLimitedFaceTable(limitedFaces);
}

// Rebuilds the table from the given list instead of patching it, so cells held from before the
// call must not be used after it.
void QARPrtCreateRemoveFacePanelVidWidget::UpdateLimitedFaceTable(
    const QARListValQARIPrtLimitedFace_var& limitedFaces) {
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  table->DeleteAllRows();
  for (int i = 1; i <= limitedFaces.Size(); ++i) {
    const QARIPrtLimitedFace_var& limited = limitedFaces[i];
    // A null entry gets no row, so the table can hold fewer filled rows than the list has entries.
    if (!limited) continue;
    QARISpecObject_var face, limiting;
    limited->GetFace(face);
    limited->GetLimitingElement(limiting);
    AddRowCells(face, limiting, false);
  }
  AddAnEmptyRowAtEnd();
  // The empty last row is not counted: three limited faces make four rows, and the selector is
  // given 3.
  RefreshMainSelector(table->GetNumberOfRows() - 1);
  CreateLimFaceContextualMenu();
}

// Adds one cell to each selector column and a button, which together form one new row. Null
// handles for face and limiting give the empty entry row.
void QARPrtCreateRemoveFacePanelVidWidget::AddRowCells(const QARISpecObject_var& face,
                                                       const QARISpecObject_var& limiting, bool indicatorShown) {
  using W = QARPrtCreateRemoveFacePanelVidWidget;
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  struct CellSpec {
    const char* column;
    QARGuiContextualMenuData menu;
    const char* flagKey;
    const QARISpecObject_var& content;
  };
  // The specs hold references to the two parameters, which outlive the loop. The order of the
  // specs does not set the column order, since each cell is added by column name.
  for (const CellSpec& spec :
       {CellSpec{kFace, QARGuiContextualMenuData(), "FlagFaceToLimit", face},
        CellSpec{kLimiting, LimitedFaceMenus::LimitingElementMenu(), "FlagLimiting", limiting}}) {
    auto* cell = dynamic_cast<QARKstVidSelector*>(table->AddSelectorInColumn(spec.column));
    if (!cell) continue;
    cell->SetContextualMenu(spec.menu);
    cell->SetButtonVisibility(0);
    cell->SetFlagLabel(Message(spec.flagKey));
    cell->SetIndicatorStyle(QARKstFeatureIndicatorFlag);
    cell->AddElement(spec.content.get());
    cell->SetIndicatorVisibility(indicatorShown ? 1 : 0);
    // Cells are created anew with each row, so the subscription is made per cell here and not once
    // in AddLimitedFaceEventHandlers.
    QARPrtVidEventSubscription::Subscribe(cell, QARKstVidSelector::QARKstClickOnSelectorIndicator(), this,
                                          &W::OnFaceToLimitOrLimitingElementIndicatorClick);
  }
  if (auto* button = dynamic_cast<QARVidCtlButton*>(table->AddButtonInColumn(kInvert)))
    button->SetIcon("I_Kst_Reverse_Dir.png");
}

// Without focus on the selector the row is merely added. With focus its first cell also becomes
// current and the sub-command is asked for the matching pick, so entry goes on without another
// click.
void QARPrtCreateRemoveFacePanelVidWidget::AddAnEmptyRowAtEnd() {
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  AddRowCells(QARISpecObject_var(), QARISpecObject_var(), true);
  if (!faceToLimitSelector_->GetHasFocus()) return;
  const int rows = table->GetNumberOfRows();
  table->SetCurrentItem(table->GetItemAtRowWithProperty(rows, FirstColumnOfNewRow()));
  // Set before ManageDisplayOfIndicators, which compares each row with it; in the other order the
  // indicators of the former row would stay visible.
  selectedRow_ = rows;
  SendToLimitedFaceCommand(AskForFirstCell());
  ManageDisplayOfIndicators();
}

void QARPrtCreateRemoveFacePanelVidWidget::RefreshMainSelector(int count) {
  if (faceToLimitSelector_) faceToLimitSelector_->RefreshMainSelectorInMultiTable(count);
}

// Must be called again after each change in the number of rows. Two rows mean at least one besides
// the entry row, so a table with nothing but the entry row offers no clear-all item.
void QARPrtCreateRemoveFacePanelVidWidget::CreateLimFaceContextualMenu() {
  const QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  faceToLimitSelector_->ResetContextualMenu();
  if (table->GetNumberOfRows() >= 2)
    faceToLimitSelector_->SetContextualMenu(QARGuiContextualMenuData("", "QAREKstVelmorClearAllCtxItem"));
}

// Empties the table alone and leaves the feature as it is. Its counterpart ClearAllLimitedFace
// does the reverse: it raises the event and touches no row.
void QARPrtCreateRemoveFacePanelVidWidget::ClearRowsInLimitFaceTable() {
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  table->DeleteAllRows();
  faceToLimitSelector_->SetContextualMenu(QARGuiContextualMenuData());
  AddAnEmptyRowAtEnd();
  RefreshMainSelector(0);
  CreateLimFaceContextualMenu();
}

void QARPrtCreateRemoveFacePanelVidWidget::ClearAllLimitedFace() { DispatchNew(QARKstVidRemoveAllRowOfMultiTable()); }

void QARPrtCreateRemoveFacePanelVidWidget::OnRemoveAllRows() { DispatchNew(QARKstVidRemoveAllRowOfMultiTable()); }

// Hands the focus back to the faces to remove. With its focus cleared, the limited-face selector
// no longer makes AddAnEmptyRowAtEnd start an entry.
void QARPrtCreateRemoveFacePanelVidWidget::ClearSelectLimitingFace() {
  if (faceToLimitSelector_) faceToLimitSelector_->SetHasFocus(0);
  if (removeSelector_) removeSelector_->SetHasFocus(1);
  if (limitTable_) limitTable_->ResetFocus();
}

// ---------------------------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::GetLimitFaceAtRow(int row, QARISpecObject_var& face) const {
  // When the row has no such cell, face keeps the value it came with; when the cell exists but is
  // empty, face becomes null. Callers should pass in a null handle if they can't tell these apart.
  if (const QARKstVidSelector* cell = CellAt(row, kFace)) face = QARISpecObject_var(cell->GetFeatureInSelector());
}

void QARPrtCreateRemoveFacePanelVidWidget::GetLimitingElementAtRow(int row, QARISpecObject_var& element) const {
  if (const QARKstVidSelector* cell = CellAt(row, kLimiting))
    element = QARISpecObject_var(cell->GetFeatureInSelector());
}

// Appends to faces without clearing it first. Empty cells are skipped, so the entry row adds
// nothing.
void QARPrtCreateRemoveFacePanelVidWidget::GetListLimitFaces(QARListValQARISpecObject_var& faces, int position) const {
  const QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  for (int row = 1; row <= table->GetNumberOfRows(); ++row)
    if (const QARISpecObject_var face = ContentAt(row, kFace)) faces.Append(face);
  // The deleted face is put back just when the caller asks for the very row that was deleted last.
  // With A and C left and B deleted from row 2, position 2 gives A, B, C, while position 0 gives
  // A, C.
  if (position < 1 || position != deletedRow_) return;
  // The table keeps a deleted row's objects in column order: the limiting element comes first
  // in the table layout.
  const int entry = TableLayoutWanted() ? 2 : 1;
  // The stored contents may be shorter than the entry wanted, for instance before a first
  // deletion; the list then stays as read from the table.
  if (deletedRowContents_.Size() < entry) return;
  const QARISpecObject_var deleted(deletedRowContents_[entry].get());
  if (!deleted) return;
  faces = InsertedAt(faces, position, deleted);
}

// Counts rows, not contents: a table that holds just its empty entry row is not reported as empty,
// while a missing table is.
bool QARPrtCreateRemoveFacePanelVidWidget::IsFacesToLimitTableEmpty() const {
  const QARKstVidGenericTable* table = LimitTable();
  return !table || table->GetNumberOfRows() == 0;
}

// The face cell has to exist and be empty. A limiting cell that doesn't exist counts as empty, one
// with an element makes the answer false.
bool QARPrtCreateRemoveFacePanelVidWidget::IsLastEmptyRowOtherFaceTableExist() const {
  const QARKstVidGenericTable* table = LimitTable();
  if (!table) return false;
  const int last = table->GetNumberOfRows();
  const QARKstVidSelector* face = CellAt(last, kFace);
  const QARKstVidSelector* limiting = CellAt(last, kLimiting);
  return face && !face->GetFeatureInSelector() && (!limiting || !limiting->GetFeatureInSelector());
}

// ---------------------------------------------------------------------------------------------
// The picks of the limited-face sub-command
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::SetLimitingFace(const QARISpecObject_var& face) {
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  // What was found under an earlier limiting element no longer applies once a new pick arrives.
  intersectingFace_ = nullptr;
  intersectingFaces_ = QARListValQARISpecObject_var();
  // RowIsFullFilled raises the pending flag, so the last row is looked at once after each
  // completed row. Between two such checks lastRowEmpty_ keeps its value.
  if (lastRowCheckPending_ != 0) {
    lastRowEmpty_ = IsLastEmptyRowOtherFaceTableExist();
    lastRowCheckPending_ = 0;
  }
  QARVidWidget* current = table->GetCurrentItem();
  // A pick needs a cell to go into. A row is added when the table has none, or when the last row
  // isn't known to be empty and no cell is current.
  if (table->GetNumberOfRows() == 0 || (!lastRowEmpty_ && !current)) {
    AddAnEmptyRowAtEnd();
    // Read again because AddAnEmptyRowAtEnd makes the new cell current if the selector has the
    // focus. If it has not, current can still be null and the pick is dropped below.
    current = table->GetCurrentItem();
  }
  QARString column;
  int row = 0;
  if (!current || !table->GetPropertyAndRowOfItem(current, column, row)) return;
  selectedRow_ = row;
  // The row is remembered even when the pick is not for this column; the cell's content changes
  // only if a face cell is current.
  if (column != kFace) return;
  if (auto* cell = dynamic_cast<QARKstVidSelector*>(current)) cell->AddElement(face.get());
  const QARISpecObject_var limiting = ContentAt(row, kLimiting);
  // The limiting element is asked for next unless the row is complete; in the multi-table the last
  // row asks for it again.
  const bool complete = limiting && (TableLayoutWanted() || row != table->GetNumberOfRows());
  // Replacing the face in row 2 of 3 beside an existing limiting element lands here.
  // RowIsFullFilled then adds no row, as row 2 is not the last.
  if (complete) {
    RowIsFullFilled(row);
  } else {
    // The limiting cell becomes current before the notification goes out, because
    // SetLimitingFaceSupport stores its pick in the current cell and ignores it in another column.
    if (QARKstVidSelector* limitingCell = CellAt(row, kLimiting)) {
      limitingCell->SetHasFocus(1);
      table->SetCurrentItem(limitingCell);
    }
    if (auto* cell = dynamic_cast<QARKstVidSelector*>(current)) cell->SetHasFocus(0);
    SendToLimitedFaceCommand(new QARPrtSelectLimitingSupportNotif);
  }
  // In the multi-table with the new interface the list is opened, so that the cell to fill next is
  // visible.
  if (variant_ == 0 && prt_removeface_new_ui != 0 && faceToLimitSelector_->GetPopUpListVisibility() == 0)
    faceToLimitSelector_->SetPopUpListVisibility(1);
}

// The mirror of SetLimitingFace for the other column: it stores the element, then either completes
// the row or moves on to the face cell.
void QARPrtCreateRemoveFacePanelVidWidget::SetLimitingFaceSupport(const QARISpecObject_var& element) {
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  if (table->GetNumberOfRows() == 0) AddAnEmptyRowAtEnd();
  // Cleared before CheckIntersection, which leaves early without an element or a suitable father
  // command and would otherwise keep the results of the element before.
  intersectingFace_ = nullptr;
  intersectingFaces_ = QARListValQARISpecObject_var();
  QARVidWidget* current = table->GetCurrentItem();
  QARString column;
  int row = 0;
  if (!current || !table->GetPropertyAndRowOfItem(current, column, row)) return;
  selectedRow_ = row;
  if (column != kLimiting) return;
  if (auto* cell = dynamic_cast<QARKstVidSelector*>(current)) cell->AddElement(element.get());
  if (TableLayoutWanted()) CheckIntersection(element);
  // Unlike in SetLimitingFace, a filled partner cell is enough here in both layouts, also in the
  // last row.
  if (ContentAt(row, kFace)) {
    RowIsFullFilled(row);
    return;
  }
  // The face is still missing, so its cell becomes current first and the sub-command is asked for
  // a face afterwards.
  if (QARKstVidSelector* faceCell = CellAt(row, kFace)) {
    faceCell->SetHasFocus(1);
    table->SetCurrentItem(faceCell);
  }
  if (auto* cell = dynamic_cast<QARKstVidSelector*>(current)) cell->SetHasFocus(0);
  SendToLimitedFaceCommand(new QARPrtSelectLimitingFaceNotif);
}

// Stores what lies under element for later use: a single face and a list of several are kept
// apart. Relies on the caller having reset both.
void QARPrtCreateRemoveFacePanelVidWidget::CheckIntersection(const QARISpecObject_var& element) {
  auto* father = dynamic_cast<QARPrtModifyCmd*>(fatherCommand_);
  if (!element || !father) return;
  const FacesUnderLimitingElement found(father, feature_, element);
  intersectingFace_ = found.GetSingleFace();
  intersectingFaces_ = found.GetSeveralFaces();
  found.ShowSeveral();
}

// Does nothing for a row above the last one: editing an older row completes no new entry and must
// not add a second empty row.
void QARPrtCreateRemoveFacePanelVidWidget::RowIsFullFilled(int row) {
  QARKstVidGenericTable* table = LimitTable();
  if (!table || row != table->GetNumberOfRows()) return;
  // The completed row is no longer empty, and the pending flag makes the next SetLimitingFace
  // examine the row added below.
  lastRowEmpty_ = false;
  lastRowCheckPending_ = 1;
  // Dispatched while the completed row is still the last one; the new entry row follows.
  DispatchNew(QARKstVidFullFilledNewRowInMultiTable());
  AddAnEmptyRowAtEnd();
  RefreshMainSelector(table->GetNumberOfRows() - 1);
  CreateLimFaceContextualMenu();
}

// Depends on selectedRow_, so callers set that first. If it matches no row, the indicators of the
// whole table are hidden.
void QARPrtCreateRemoveFacePanelVidWidget::ManageDisplayOfIndicators() {
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  for (int row = 1; row <= table->GetNumberOfRows(); ++row)
    for (const char* column : {kFace, kLimiting})
      if (QARKstVidSelector* cell = CellAt(row, column)) cell->SetIndicatorVisibility(row == selectedRow_ ? 1 : 0);
}

void QARPrtCreateRemoveFacePanelVidWidget::ExitFromLimitedFaceCommand() {
  limitedFaceCommand_ = QARBaseUnknown_WR();
  if (faceToLimitSelector_) {
    // The table layout just loses its focus; the multi-table also has a pop-up list that must be
    // closed.
    if (TableLayoutWanted()) {
      if (limitTable_) limitTable_->ResetFocus();
    } else {
      faceToLimitSelector_->SetPopUpListVisibility(0);
      faceToLimitSelector_->ResetFocusInMultiTable();
    }
  }
  DispatchNew(QARPrtExitLimitedFaceCmdEvent());
  rowRemoved_ = false;
}

// ---------------------------------------------------------------------------------------------
// The user's clicks in the table
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRemoveFacePanelVidWidget::AddLimitedFaceEventHandlers() {
  using W = QARPrtCreateRemoveFacePanelVidWidget;
  using M = QARKstVidMultiSelector;
  using T = QARKstVidGenericTable;
  Subscribe(faceToLimitSelector_, M::QARVidClickOnMultiSelectorEditor(), &W::OnFaceToLimitOrLimitingElementEditorClick);
  // Decided by the table's existence, not by TableLayoutWanted. With a table, clicks and row
  // removals come from limitTable_ and the early return skips the multi-table events; without one,
  // the selector itself raises them all.
  if (limitTable_) {
    Subscribe(faceToLimitSelector_, M::QARKstVidMultiSelectorOpenList(), &W::OnLockUnlockVerticalResize);
    Subscribe(faceToLimitSelector_, M::QARKstVidMultiSelectorCloseList(), &W::OnLockUnlockVerticalResize);
    Subscribe(limitTable_, T::QARKstVidGenericTableClickInselector(), &W::OnFaceToLimitOrLimitingElementEditorClick);
    // Selector and label clicks share a handler, which finds out the column from the table's
    // current item.
    Subscribe(limitTable_, T::QARKstVidGenericTableClickInVidLabel(), &W::OnFaceToLimitOrLimitingElementEditorClick);
    Subscribe(limitTable_, T::QARKstVidGenericTableClickInButton(), &W::OnReverseDirectionButtonClick);
    Subscribe(limitTable_, T::QARKstVidGenericTableRemoveRow(), &W::OnRemoveRowInMultiTable);
    return;
  }
  // Opening the list counts as a click in the editor here, so it too starts the sub-command.
  Subscribe(faceToLimitSelector_, M::QARKstVidMultiSelectorOpenList(), &W::OnFaceToLimitOrLimitingElementEditorClick);
  Subscribe(faceToLimitSelector_, M::QARKstVidClickOnMultiSelectorLabelInMultiTable(),
            &W::OnFaceToLimitOrLimitingElementEditorClick);
  Subscribe(faceToLimitSelector_, M::QARKstVidClickOnMultiSelectorButtonInMultiTable(),
            &W::OnReverseDirectionButtonClick);
  Subscribe(faceToLimitSelector_, M::QARKstVidMultiSelectorRemoveRowInMultiTable(), &W::OnRemoveRowInMultiTable);
}

void QARPrtCreateRemoveFacePanelVidWidget::OnFaceToLimitOrLimitingElementEditorClick(QARBaseUnknown*,
                                                                                     QARSYPEventArgs*) {
  QARKstVidGenericTable* table = LimitTable();
  if (!faceToLimitSelector_) return;
  ManageSelectorFocus(3);
  if (!table) return;
  // The first click starts the sub-command, and entry begins in the last row whichever cell was
  // clicked. The event goes out before the request, since SendToLimitedFaceCommand needs a running
  // sub-command to deliver it.
  if (!GetLimitedFaceCommand()) {
    DispatchNew(QARKstVidCreateLimitObjectCmd());
    QARVidWidget* first = table->GetItemAtRowWithProperty(table->GetNumberOfRows(), FirstColumnOfNewRow());
    table->SetCurrentItem(first);
    if (auto* cell = dynamic_cast<QARKstVidSelector*>(first)) cell->SetHasFocus(1);
    SendToLimitedFaceCommand(AskForFirstCell());
    return;
  }
  QARVidWidget* current = table->GetCurrentItem();
  QARString column;
  int row = 0;
  // Remembers the last cell that was current, so that a click which leaves the table without a
  // current item returns to it.
  if (current) {
    lastCurrentItem_ = QARBaseUnknown_var(current);
  } else if (auto* last = dynamic_cast<QARVidWidget*>(lastCurrentItem_.get())) {
    table->SetCurrentItem(last);
    current = table->GetCurrentItem();
  }
  if (current && table->GetPropertyAndRowOfItem(current, column, row)) selectedRow_ = row;
  // A click on the index selects the whole row: cell focus is dropped first, then the row takes
  // it.
  if (column == kIndex) {
    table->ResetFocus();
    table->SetFocusOnRow(selectedRow_);
  }
  if (auto* cell = dynamic_cast<QARKstVidSelector*>(current)) cell->SetHasFocus(1);
  // Each selector column asks for its own kind of pick; the index raises an event instead. With no
  // current item column stays empty and nothing is sent.
  if (column == kFace)
    SendToLimitedFaceCommand(new QARPrtSelectLimitingFaceNotif);
  else if (column == kLimiting)
    SendToLimitedFaceCommand(new QARPrtSelectLimitingSupportNotif);
  else if (column == kIndex)
    DispatchNew(QARKstVidSelectRowInMultiTable());
  ManageDisplayOfIndicators();
}

void QARPrtCreateRemoveFacePanelVidWidget::OnFaceToLimitOrLimitingElementIndicatorClick(QARBaseUnknown*,
                                                                                        QARSYPEventArgs*) {
  // Just starts the sub-command when none runs; the current cell and the selected row are left
  // alone.
  if (!GetLimitedFaceCommand()) DispatchNew(QARKstVidCreateLimitObjectCmd());
}

void QARPrtCreateRemoveFacePanelVidWidget::OnReverseDirectionButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARKstVidGenericTable* table = LimitTable();
  if (!table) return;
  // The limited-face selector takes the focus from the three others, so a direction can be
  // inverted while another field is active.
  faceToLimitSelector_->SetHasFocus(1);
  for (QARKstVidSelectorBase* other :
       std::initializer_list<QARKstVidSelectorBase*>{removeSelector_, supportSelector_, keepSelector_})
    if (other) other->SetHasFocus(0);
  QARString column;
  int row = 0;
  // The row of the clicked button is read before the table's focus is reset below.
  if (QARVidWidget* current = table->GetCurrentItem(); current && table->GetPropertyAndRowOfItem(current, column, row))
    selectedRow_ = row;
  table->ResetFocus();
  ManageDisplayOfIndicators();
  // Started first so that the reversal has a receiver; without one the notification would be
  // released unsent.
  if (!GetLimitedFaceCommand()) DispatchNew(QARKstVidCreateLimitObjectCmd());
  SendToLimitedFaceCommand(new QARPrtReverseOrientationNotif);
}

// The row-removed flag stays as it is: the remove-face command, once it takes over again, would
// take a set flag for a removal still to do and remove the selected limited face a second time.
void QARPrtCreateRemoveFacePanelVidWidget::OnRemoveRowInMultiTable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!faceToLimitSelector_ || (TableLayoutWanted() && !limitTable_)) return;
  QARKstVidGenericTable* table = LimitTable();
  if (!GetLimitedFaceCommand()) DispatchNew(QARKstVidCreateLimitObjectCmd());
  // Kept before the event is dispatched, so that GetListLimitFaces can already put the removed
  // face back for a caller that passes this row.
  deletedRow_ = table->GetDeletedRow();
  deletedRowContents_ = table->GetListOfDeletedItemContent();
  DispatchNew(QARKstVidRemoveFaceRemoveRowInMultiTable());
  int count = 0;
  // The count comes from the feature, not from the rows; without a feature it stays 0.
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetLimitedFaceCount(count);
  RefreshMainSelector(count);
  const int rows = table->GetNumberOfRows();
  selectedRow_ = rows;
  if (rows > 0) {
    QARKstVidSelector* face = CellAt(rows, kFace);
    QARKstVidSelector* limiting = CellAt(rows, kLimiting);
    // A last row with a face but no limiting element is unfinished, so entry resumes at the
    // missing cell. In the other cases its face cell becomes current and a face is asked for.
    if (face && face->GetFeatureInSelector() && limiting && !limiting->GetFeatureInSelector()) {
      table->SetCurrentItem(limiting);
      limiting->SetHasFocus(1);
      SendToLimitedFaceCommand(new QARPrtSelectLimitingSupportNotif);
    } else if (face) {
      table->SetCurrentItem(face);
      SendToLimitedFaceCommand(new QARPrtSelectLimitingFaceNotif);
    }
  }
  CreateLimFaceContextualMenu();
}

void QARPrtCreateRemoveFacePanelVidWidget::OnLockUnlockVerticalResize(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (!ownerDialog_) return;
  // One handler serves both events and tells them apart by type. The dialog gives up its compact
  // size while the list is open and takes it back on closing; other events change nothing.
  if (IsEventSentTypeOf(args, "QARKstVidMultiSelectorOpenList")) {
    ownerDialog_->SetVerticallyCompactFlag(0);
    ownerDialog_->SetHorizontallyCompactFlag(0);
  } else if (IsEventSentTypeOf(args, "QARKstVidMultiSelectorCloseList")) {
    ownerDialog_->SetVerticallyCompactFlag(1);
    ownerDialog_->SetHorizontallyCompactFlag(1);
  }
}

// The thick-surface widget's table of the faces with offsets of their own: one row per face with
// its two offset editors, and an empty last row bound to two temporary parameters that hold the
// offsets of the next face.
#include <string>

#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "thickening/FaceFieldEvents.h"
#include "thicksurface/ObjectToOffsetFaces.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"
#include "thicksurface/ThickSurfacePanelVidWidgetCatalog.h"

namespace {

// Column identifiers of the table, not its visible titles. The columns are created, the cells
// looked up and the next face's values read by these same strings.
const char* const kTopColumn = "Offset_Top";
const char* const kBottomColumn = "Offset_Bot";
constexpr int kEnabledOpacity = 255;
constexpr int kDisabledOpacity = 125;

QARUnicodeString Message(const char* key) {
  return QARMsgCatalog::BuildMessage(kThickSurfacePanelVidWidgetCatalog, key);
}

}  // namespace

// Each call wraps the control's present table anew, so a caller never works on a table kept from
// before. Without the control the wrapper gets a null table.
OtherThicknessRows QARPrtThickSurfacePanelVidWidget::Rows() const {
  return OtherThicknessRows(otherThickness_ ? otherThickness_->GetMultiTable() : nullptr, Message("FaceTitle"));
}

// The order matters: the columns first, then the faces stored in the feature, then the empty row.
// The menu is set last because it is chosen from the finished rows.
void QARPrtThickSurfacePanelVidWidget::InitializeOtherThicknessFacesMultiSelector() {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!otherThickness_ || !prt) return;
  UpdateOtherFacesTableSensitivity();
  InitializeLabelWithNLS(otherThicknessLabel_, "OtherThicknessFaces", kThickSurfacePanelVidWidgetCatalog);
  if (otherThicknessLabel_) otherThicknessLabel_->SetVisibleFlag(1);
  otherThickness_->SetVisibleFlag(1);
  otherThickness_->SetFatherWidget(this);
  Rows().AddColumns(Message("AutoTitle"), 40,
                    {{Message("InternalParmTitle"), kTopColumn}, {Message("ExternalParmTitle"), kBottomColumn}});
  // The rows come from the feature's own list. With three faces stored, rows 1 to 3 are filled,
  // the empty row becomes row 4 and the refresh below is given 3.
  Rows().AddFilledRows(
      prt->GetSubElementCount(),
      [&prt](int row, QARISpecObject_var& face, QARIQvoParm_var& first, QARIQvoParm_var& second) {
        prt->GetSubElement(row, face, first, second);
      },
      [this](QARIQvoParm* first, QARIQvoParm* second, int row) { AddOffsetCells(first, second, row); });
  otherThickness_->SetContextualMenuStyle(1);
  AddAnEmptyRowAtEndOfOtherFace();
  otherThickness_->RefreshMainSelectorInMultiTable(otherThickness_->GetNumberOfRowsInMultiTable() - 1);
  SetOtherFacesContextualMenu();
}

void QARPrtThickSurfacePanelVidWidget::AddOffsetCells(QARIQvoParm* first, QARIQvoParm* second, int row) {
  const OtherThicknessRows rows = Rows();
  rows.AddThicknessCell(this, kTopColumn, first, "TopParam_", row);
  rows.AddThicknessCell(this, kBottomColumn, second, "BotParam_", row);
}

void QARPrtThickSurfacePanelVidWidget::AddAnEmptyRowAtEndOfOtherFace() {
  if (!otherThickness_) return;
  // The face cell creates the row, so the count read next already includes it and is the number
  // the two offset cells need.
  Rows().AddEmptyFaceCell();
  const int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  // Each empty row gets new parameters of its own, starting at 0.001 for the top offset and 0 for
  // the bottom one.
  const auto top = QARIQvoParm_var::Adopt(QARCreateParameter("TempTopParm", QARParmLength, 0.001));
  const auto bottom = QARIQvoParm_var::Adopt(QARCreateParameter("TempBotParm", QARParmLength, 0.0));
  AddOffsetCells(top.get(), bottom.get(), rows);
}

void QARPrtThickSurfacePanelVidWidget::SetOtherFacesContextualMenu() {
  if (!otherThickness_) return;
  int filled = otherThickness_->GetNumberOfRowsInMultiTable();
  // The waiting row does not count as a face: a table of one empty row gives 0 and an empty menu,
  // one of three rows with the last empty gives 2 and the clear-all item.
  if (Rows().IsLastRowEmpty()) --filled;
  otherThickness_->ResetContextualMenu();
  otherThickness_->SetContextualMenu(filled >= 1 ? QARGuiContextualMenuData("", "QAREKstVelmorClearAllCtxItem")
                                                 : QARGuiContextualMenuData());
}

// Puts the face either in the current row, when that row is already filled, or in the empty last
// row. Rows count from 1 and the count includes the empty row: with four rows, a current row 2 is
// replaced, while a current row 4, or no current row, fills row 4 and appends row 5.
void QARPrtThickSurfacePanelVidWidget::AddOtherFaceInMultiTable(QARISpecObject_var face, QARIQvoParm_var first,
                                                                QARIQvoParm_var second) {
  if (!otherThickness_ || !face) return;
  if (otherThickness_->GetNumberOfRowsInMultiTable() == 0) AddAnEmptyRowAtEndOfOtherFace();
  const int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  int row = 0;
  QARKstVidSelector* current = Rows().CurrentFaceCell(row);
  if (current && row < rows) {
    // The face of a filled row is displaced: the command withdraws it.
    otherFaceToRemove_ = QARISpecObject_var(current->GetFeatureInSelector());
    // The indicator belongs to the last filled row alone, which is rows - 1 while the empty row
    // follows.
    Rows().ShowFace(row, face, row == rows - 1);
    DispatchNew(QAROtherThicknessFacesEditorRemoveClickEvent());
    for (auto [column, parameter] : {std::pair{kTopColumn, first.get()}, std::pair{kBottomColumn, second.get()}})
      ReplaceParameterInVidFrameParameter(parameter, dynamic_cast<QARVidCtl*>(Rows().CellAt(row, column)), 0);
  } else {
    if (current) {
      // Nothing is displaced here, so a face left from an earlier removal is cleared before the
      // command is told.
      otherFaceToRemove_ = nullptr;
      DispatchNew(QAROtherThicknessFacesEditorRemoveClickEvent());
    }
    Rows().ShowFace(rows, face, true);
    // The previous last filled row gives up its indicator. For the first face this asks for row 0,
    // and a null answer is skipped.
    if (QARKstVidSelector* before = Rows().FaceCellAt(rows - 1)) before->SetIndicatorVisibility(0);
    // The editors were bound to the temporary parameters; from here they edit the offsets of the
    // face itself.
    for (auto [column, parameter] : {std::pair{kTopColumn, first.get()}, std::pair{kBottomColumn, second.get()}})
      ReplaceParameterInVidFrameParameter(parameter, dynamic_cast<QARVidCtl*>(Rows().CellAt(rows, column)), 0);
    AddAnEmptyRowAtEndOfOtherFace();
    otherThickness_->RefreshMainSelectorInMultiTable(otherThickness_->GetNumberOfRowsInMultiTable() - 1);
    // The empty row that follows waits for the next face.
    if (current) SetOtherFaceFocusInLastLineTable();
  }
  SetOtherFacesContextualMenu();
}

// Serves two cases. With deletedRow_ set, the control has already taken the row out and only the
// indicator needs care; otherwise the row is searched by its face and removed here.
void QARPrtThickSurfacePanelVidWidget::RemoveOtherFaceInMultiTable(QARISpecObject_var face) {
  if (!otherThickness_ || !face) return;
  const int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  int show = -1;
  if (deletedRow_ >= 0) {
    // The count is the one after the removal. If row 3 of four went, three rows remain, 3 equals
    // the count and row 2 is now the last filled one.
    if (deletedRow_ == rows) show = rows - 1;
  } else if (const int r = Rows().RowOfFace(face); r > 0) {
    // The control numbers rows from 0 for this call, while RowOfFace numbers them from 1. Here the
    // count still includes the removed row, hence rows - 2 below.
    otherThickness_->RemoveRowInMultiTable(r - 1);
    if (r == rows - 1) show = rows - 2;
  }
  if (show > 0)
    if (QARKstVidSelector* cell = Rows().FaceCellAt(show)) cell->SetIndicatorVisibility(1);
  // Without this reset the next removal asked by the command would be taken for one the control
  // had already made.
  deletedRow_ = -1;
  const QARIPrtOffset_var prt = PrtOffset();
  otherThickness_->RefreshMainSelectorInMultiTable(prt ? prt->GetSubElementCount() : 0);
  const int last = otherThickness_->GetNumberOfRowsInMultiTable();
  otherThickness_->SetCurrentItemInMultiTable(last > 0 ? Rows().FaceCellAt(last) : nullptr);
  // The clear-all item goes with the table's last face.
  SetOtherFacesContextualMenu();
}

// Empties the table without dispatching an event, unlike OnClearSelectionNotification, which also
// tells the command.
void QARPrtThickSurfacePanelVidWidget::RemoveAllRowsOfOtherFacesTable() {
  if (!otherThickness_) return;
  otherThickness_->DeleteAllRowsOfMultiTable();
  otherThickness_->SetContextualMenu(QARGuiContextualMenuData());
  AddAnEmptyRowAtEndOfOtherFace();
  otherThickness_->RefreshMainSelectorInMultiTable(0);
}

void QARPrtThickSurfacePanelVidWidget::OnClearSelectionNotification(QARCommand*, QARNotification*, void*) {
  // A clear of the selection concerns the table only while the table has the focus.
  if (!otherThickness_ || !otherThickness_->GetHasFocus()) return;
  otherThickness_->DeleteAllRowsOfMultiTable();
  otherThickness_->SetContextualMenu(QARGuiContextualMenuData());
  DispatchNew(QARKstVidOtherFacesRemoveAllRowOfMultiTable());
  AddAnEmptyRowAtEndOfOtherFace();
  otherThickness_->RefreshMainSelectorInMultiTable(0);
}

void QARPrtThickSurfacePanelVidWidget::OnClickOtherThicknessFacesEditor(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (!otherThickness_) return;
  if (args && args->GetEvent() == QARKstVidMultiSelector::QARKstVidMultiSelectorOpenList())
    SetOtherFaceFocusInLastLineTable();
  if (object_) object_->SetHasFocus(0);
  otherThickness_->SetHasFocus(1);
  // The row is read again from the current item, as the user may have clicked another row. It
  // stays -1 if the control does not write it.
  currentRow_ = -1;
  if (QARVidWidget* current = otherThickness_->GetCurrentItemInMultiTable()) {
    QARString property;
    otherThickness_->GetPropertyAndRowOfItemInMultiTable(current, property, currentRow_);
  } else {
    SetOtherFaceFocusInLastLineTable();
  }
  DispatchNew(QAROtherThicknessFacesEditorClickEvent());
}

void QARPrtThickSurfacePanelVidWidget::SetOtherFaceFocusInLastLineTable() {
  if (!otherThickness_) return;
  const int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  currentRow_ = rows;
  otherThickness_->SetCurrentItemInMultiTable(rows > 0 ? Rows().FaceCellAt(rows) : nullptr);
}

void QARPrtThickSurfacePanelVidWidget::OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!otherThickness_) return;
  // Fills both the row number and the face. The command is told next, so that the feature's list
  // can be updated before the table is refreshed from its count.
  TakeRemovedRow(*otherThickness_, deletedRow_, otherFaceToRemove_);
  DispatchNew(QARPrtVidOffsetRemoveRowInMultiTable());
  RemoveOtherFaceInMultiTable(otherFaceToRemove_);
  SetOtherFacesContextualMenu();
}

void QARPrtThickSurfacePanelVidWidget::GetOtherFaceCurrentThickness(double& first, double& second) const {
  // These values are the answer when there is no table; otherwise both are replaced by those
  // entered in the row for the next face.
  first = 1.0;
  second = 0.0;
  if (!otherThickness_) return;
  first = Rows().ValueForNextFace(kTopColumn);
  second = Rows().ValueForNextFace(kBottomColumn);
}

// Faces of their own only on an object of two faces or more.
void QARPrtThickSurfacePanelVidWidget::UpdateOtherFacesTableSensitivity() {
  if (!otherThickness_) return;
  const QARIOffset_var offset = Offset();
  // A missing feature or an object of a single face leaves the table dimmed, disabled and
  // impossible to open.
  const bool enabled = offset && ObjectToOffsetFaces::Count(offset->GetObjectToOffset()) >= 2;
  otherThickness_->SetTextOpacity(enabled ? kEnabledOpacity : kDisabledOpacity);
  otherThickness_->SetEnableFlag(enabled ? 1 : 0);
  otherThickness_->SetOpenCloseButtonAvailability(enabled ? 1 : 0);
}

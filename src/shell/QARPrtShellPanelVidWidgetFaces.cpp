// The shell widget's two face lists: the faces to remove, and the table of the faces with
// thicknesses of their own, whose last row stays empty, bound to two temporary parameters that
// hold the thicknesses of the next face.
#include <string>

#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/catalogs.h"
#include "shell/QARPrtShellPanelVidWidget.h"
#include "shell/ShellPanelVidWidgetCatalog.h"
#include "thickening/FaceFieldEvents.h"

namespace {

// Both lists are filled from the shell at initialisation, and later user actions are stored in
// members and announced by events, which lets a listener fetch the face concerned through the
// getters. The table counts its rows from 1 and normally ends in an empty row, so the number of
// filled rows is the row count less one. Adding a face either fills that empty row and appends
// another, or displaces the face of a filled row. Removal works in two ways, depending on whether
// deletedRow_ already names a row. The table methods share otherThickness_, whose current item and
// focus steer where the next face goes.
const char* const kInsideColumn = "Thickness_In";
const char* const kOutsideColumn = "Thickness_Out";
// Height of one line of the pop-up list, used to turn a number of lines into a list size.
constexpr int kRowHeight = 23;

QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage(kShellPanelVidWidgetCatalog, key); }

}  // namespace

void QARPrtShellPanelVidWidget::InitializeFacesToRemoveMultiSelector() {
  const QARIShell_var shell = Shell();
  if (!facesToRemove_ || !shell) return;
  InitializeLabelWithNLS(facesToRemoveLabel_, "FacesToRemove", kShellPanelVidWidgetCatalog);
  facesToRemove_->SetFatherWidget(this);
  // The faces to remove start with the focus; the handlers of the other selectors take it away
  // when they are clicked.
  facesToRemove_->SetHasFocus(1);
  facesToRemove_->SetFlagLabel(Message("FacesToRemove"));
  facesToRemove_->SetMultiSelectorIndicatorLocation(QARKstMultiSelectorIndicatorOnList);
  QARListValQARISpecObject_var faces = shell->GetFacesToRemove();
  SetFacesToRemoveMultiSelectorContent(&faces);
  facesToRemove_->SetColumnTitleOfSingleList(Message("FaceTitle"));
  facesToRemove_->InitializeAllTitlesOfColumnsInMultiTable();
}

// Replaces the whole content of the list. A null list changes nothing, whereas an empty one clears
// the display and the contextual menu.
void QARPrtShellPanelVidWidget::SetFacesToRemoveMultiSelectorContent(QARListValQARISpecObject_var* faces) {
  if (!facesToRemove_ || !faces) return;
  QARListValQARBaseUnknown_var objects;
  // These lists count from 1, so the loop runs up to and including Size().
  for (int i = 1; i <= faces->Size(); ++i) objects.Append(QARBaseUnknown_var((*faces)[i].get()));
  facesToRemove_->SetObjectList(objects);
  if (faces->Size() > 0)
    facesToRemove_->SetContextualMenu(QARPrtVidSelectorMenus::SelectedElementMenu() |
                                      QARPrtVidSelectorMenus::RemoveMenu());
  else
    facesToRemove_->SetContextualMenu(QARGuiContextualMenuData());
}

void QARPrtShellPanelVidWidget::OnClickFacesToRemoveEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  if (support_) support_->SetHasFocus(0);
  if (facesToRemove_) facesToRemove_->SetHasFocus(1);
  if (otherThickness_) {
    otherThickness_->SetHasFocus(0);
    otherThickness_->SetPopUpListVisibility(0);
  }
  // A plain click ends any pending replacement. Without this, GetFeatureToReplace would still hand
  // out the face of an earlier replace click.
  faceToReplace_ = nullptr;
  DispatchNew(QARFacesToRemoveEditorClickEvent());
}

void QARPrtShellPanelVidWidget::OnClickFacesToRemoveRemoveButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The face is stored before the events go out, because a listener reads it through
  // GetFeatureToRemove. The click event is sent ahead of the remove event, so the list is
  // announced as the active one first.
  if (facesToRemove_) faceToRemove_ = QARISpecObject_var(facesToRemove_->GetFeatureToRemove());
  DispatchNew(QARFacesToRemoveEditorClickEvent());
  DispatchNew(QARFacesToRemoveEditorRemoveClickEvent());
}

void QARPrtShellPanelVidWidget::OnClickFacesToRemoveReplaceButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // Same order as for removal: store the face, announce the list, then ask for the replacement.
  // Calling OnClickFacesToRemoveEditor here instead would clear faceToReplace_.
  if (facesToRemove_) faceToReplace_ = QARISpecObject_var(facesToRemove_->GetFeatureToReplace());
  DispatchNew(QARFacesToRemoveEditorClickEvent());
  DispatchNew(QARFacesToRemoveEditorReplaceClickEvent());
}

// ---------------------------------------------------------------------------------------------
// The table of the faces with other thicknesses
// ---------------------------------------------------------------------------------------------
OtherThicknessRows QARPrtShellPanelVidWidget::Rows() const {
  return OtherThicknessRows(otherThickness_ ? otherThickness_->GetMultiTable() : nullptr, Message("FaceTitle"));
}

void QARPrtShellPanelVidWidget::InitializeOtherThicknessFacesMultiSelector() {
  const QARIShell_var shell = Shell();
  if (!otherThickness_ || !shell) return;
  const int count = shell->GetOtherThicknessFacesCount();
  InitializeLabelWithNLS(otherThicknessLabel_, "OtherThicknessFaces", kShellPanelVidWidgetCatalog);
  otherThickness_->SetMultiSelectorIndicatorLocation(QARKstMultiSelectorIndicatorOnList);
  otherThickness_->SetFatherWidget(this);
  otherThickness_->SetNoSelectionText(Message("Key_NoMandatorySelector"), 255, 0, 0);
  // The list is sized for 6 to 10 faces exactly and for 5 in all other cases, with two lines added
  // below. For 7 faces the height is (7 + 2) * 23 = 207; for 3 or 12 faces it is (5 + 2) * 23 =
  // 161.
  const int lines = count >= 6 && count <= 10 ? count : 5;
  const int height = (lines + 2) * kRowHeight;
  otherThickness_->SetPopUpListSize(330, height);
  otherThickness_->SetListSize(320, height);
  Rows().AddColumns(Message("AutoTitle"), 20,
                    {{Message("InternalParmTitle"), kInsideColumn}, {Message("ExternalParmTitle"), kOutsideColumn}});
  Rows().AddFilledRows(
      count,
      [&shell](int row, QARISpecObject_var& face, QARIQvoParm_var& inside, QARIQvoParm_var& outside) {
        shell->GetFaceAndThicknessParameters(row, face, inside, outside);
      },
      [this](QARIQvoParm* inside, QARIQvoParm* outside, int row) {
        AddThicknessCells(inside, outside, "ExtParam_", row);
      });
  AddAnEmptyRowAtEndOfOtherFace();
  // The empty row was just appended and is not counted as filled: with 3 faces the table has 4
  // rows and 3 is passed.
  RefreshTable(otherThickness_->GetNumberOfRowsInMultiTable() - 1);
}

// Gives one row its two thickness cells. The inside prefix is fixed, while the outside one is
// chosen by the caller: "ExtParam_" for rows filled from the shell, "OutParam_" for the empty row.
void QARPrtShellPanelVidWidget::AddThicknessCells(QARIQvoParm* inside, QARIQvoParm* outside, const char* outsidePrefix,
                                                  int row) {
  const OtherThicknessRows rows = Rows();
  rows.AddThicknessCell(this, kInsideColumn, inside, "IntParam_", row);
  rows.AddThicknessCell(this, kOutsideColumn, outside, outsidePrefix, row);
}

void QARPrtShellPanelVidWidget::AddAnEmptyRowAtEndOfOtherFace() {
  if (!otherThickness_) return;
  QARKstVidSelector* cell = Rows().AddEmptyFaceCell();
  // Read after the face cell was added, so this is the number of the new last row, where the
  // thickness cells have to go.
  const int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  // Adopt takes over the reference that the creation returned, so the two temporary parameters are
  // not kept alive by this function once it ends.
  const auto inside = QARIQvoParm_var::Adopt(QARCreateParameter("TempInParm", QARParmLength, 0.001));
  const auto outside = QARIQvoParm_var::Adopt(QARCreateParameter("TempOutParm", QARParmLength, 0.0));
  AddThicknessCells(inside.get(), outside.get(), "OutParam_", rows);
  // With the focus on the table, the new empty cell becomes the current item, ready to receive the
  // next face.
  if (otherThickness_->GetHasFocus() && cell) otherThickness_->SetCurrentItemInMultiTable(cell);
}

void QARPrtShellPanelVidWidget::SetOtherFacesContextualMenu(int count) {
  // A negative count is ignored, 0 takes the menu away, and any positive count offers removal.
  if (!otherThickness_ || count < 0) return;
  if (count == 0) {
    otherThickness_->SetContextualMenu(QARGuiContextualMenuData());
    otherThickness_->SetContextualMenuStyle(1);
  } else {
    otherThickness_->SetContextualMenu(QARPrtVidSelectorMenus::RemoveMenu());
  }
}

// Expects otherThickness_ to be non-null, which its callers check, and the number of filled rows
// without the empty one.
void QARPrtShellPanelVidWidget::RefreshTable(int filled) {
  otherThickness_->RefreshMainSelectorInMultiTable(filled);
  SetOtherFacesContextualMenu(filled);
}

void QARPrtShellPanelVidWidget::AddOtherFaceInMultiTable(QARISpecObject_var face, QARIQvoParm_var inside,
                                                         QARIQvoParm_var outside) {
  if (!otherThickness_ || !face) return;
  // Rows count from 1, so asking for row 0 leaves no row with an indicator.
  Rows().ShowOnlyIndicatorOf(0);
  // Undoes the focus that SetOtherFacesSelectedLine gave to a row, before the table's state is
  // examined.
  if (focusedRow_ >= 0) {
    otherThickness_->ResetFocusInMultiTable();
    focusedRow_ = -1;
  }
  int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  const bool lastEmpty = Rows().IsLastRowEmpty();
  QARVidWidget* current = otherThickness_->GetCurrentItemInMultiTable();
  // Ensures there is somewhere to put the face: either the table has no row at all, or its last
  // row is filled and no current item points to a row to replace.
  if (rows == 0 || (!lastEmpty && !current)) {
    AddAnEmptyRowAtEndOfOtherFace();
    rows = otherThickness_->GetNumberOfRowsInMultiTable();
  }
  SetOtherFacesContextualMenu(rows);
  QARISpecObject_var displaced;
  if (const int row = Rows().RowToReplace(displaced); row > 0) {
    // The face of a filled row is displaced: the command withdraws it.
    otherFaceToRemove_ = displaced;
    // otherFaceToRemove_ is already set and the new face already shown when the event goes out, so
    // a listener can fetch the displaced face. The cells are bound to the new parameters only
    // afterwards.
    Rows().ShowFace(row, face, true);
    DispatchNew(QAROtherThicknessFacesEditorRemoveClickEvent());
    for (auto [column, parameter] : {std::pair{kInsideColumn, inside.get()}, std::pair{kOutsideColumn, outside.get()}})
      ReplaceParameterInVidFrameParameter(
          parameter, dynamic_cast<QARVidCtl*>(otherThickness_->GetItemAtRowWithPropertyInMultiTable(row, column)), 0);
  } else {
    // The face goes into the empty last row. With 3 filled rows and an empty one, it lands in row
    // 4, row 3 loses its indicator, a fifth row is appended and RefreshTable receives 4.
    rows = otherThickness_->GetNumberOfRowsInMultiTable();
    Rows().ShowFace(rows, face, true);
    // In a table of one row this asks for row 0, hence the test of the cell.
    if (QARKstVidSelector* before = Rows().FaceCellAt(rows - 1)) before->SetIndicatorVisibility(0);
    // The cells stop showing the temporary parameters of the empty row and take those given for
    // this face. This must come before the next empty row is added, since rows still names the row
    // just filled.
    for (auto [column, parameter] : {std::pair{kInsideColumn, inside.get()}, std::pair{kOutsideColumn, outside.get()}})
      ReplaceParameterInVidFrameParameter(
          parameter, dynamic_cast<QARVidCtl*>(otherThickness_->GetItemAtRowWithPropertyInMultiTable(rows, column)), 1);
    AddAnEmptyRowAtEndOfOtherFace();
    RefreshTable(otherThickness_->GetNumberOfRowsInMultiTable() - 1);
  }
  if (!otherThickness_->GetPopUpListVisibility()) otherThickness_->SetPopUpListVisibility(1);
}

void QARPrtShellPanelVidWidget::RemoveOtherFaceInMultiTable(QARISpecObject_var face) {
  if (!otherThickness_) return;
  const bool lastEmpty = Rows().IsLastRowEmpty();
  const int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  int show = -1;
  // A deletedRow_ set by OnRemoveOtherFaceRowInMultiTable means that no row is taken out here and
  // only the indicator is settled. With 3 rows, the last empty, a deletedRow_ of 3 gives show = 2,
  // the last filled row.
  if (deletedRow_ >= 0) {
    if ((lastEmpty && deletedRow_ == rows) || (!lastEmpty && deletedRow_ == rows + 1))
      show = lastEmpty ? rows - 1 : rows;
  } else if (const int r = Rows().RowOfFace(face); r > 0) {
    // Removal counts from 0 while RowOfFace counts from 1. The variable rows still holds the count
    // before removal: with 4 rows, the last empty, removing row 3 gives show = 2.
    otherThickness_->RemoveRowInMultiTable(r - 1);
    if ((lastEmpty && r == rows - 1) || (!lastEmpty && r == rows)) show = lastEmpty ? rows - 2 : rows - 1;
  }
  // When the only filled row goes, show comes out as 0, and no indicator is set.
  if (show > 0) {
    if (auto* cell = dynamic_cast<QARKstVidSelector*>(
            otherThickness_->GetItemAtRowWithPropertyInMultiTable(show, OtherThicknessRows::kFaceColumn)))
      cell->SetIndicatorVisibility(1);
  }
  // Must be reset once used, or the next call would skip the search for its face and leave the row
  // in the table.
  deletedRow_ = -1;
  RefreshTable(otherThickness_->GetNumberOfRowsInMultiTable() - (lastEmpty ? 1 : 0));
  otherThickness_->SetCurrentItemInMultiTable(nullptr);
}

void QARPrtShellPanelVidWidget::OnClickOtherThicknessFacesEditor(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (!otherThickness_) return;
  // Opening the list points the current item at the empty last row, if there is one, so the code
  // below then handles that row as the current one.
  if (args && args->GetEvent() == QARKstVidMultiSelector::QARKstVidMultiSelectorOpenList())
    SetOtherFaceFocusInLastLineTable();
  if (support_) support_->SetHasFocus(0);
  if (facesToRemove_) {
    facesToRemove_->SetHasFocus(0);
    facesToRemove_->SetPopUpListVisibility(0);
  }
  otherThickness_->SetHasFocus(1);
  currentRow_ = -1;
  QARVidWidget* current = otherThickness_->GetCurrentItemInMultiTable();
  if (!current) {
    SetOtherFaceFocusInLastLineTable();
  } else {
    QARString property;
    // Stores the row of the current item in currentRow_, which was set to -1 just before so that
    // no earlier row remains. All indicators are then cleared before this row's own is shown.
    otherThickness_->GetPropertyAndRowOfItemInMultiTable(current, property, currentRow_);
    Rows().ShowOnlyIndicatorOf(0);
    if (auto* cell = dynamic_cast<QARKstVidSelector*>(current)) cell->SetIndicatorVisibility(1);
  }
  DispatchNew(QAROtherThicknessFacesEditorClickEvent());
}

// Expects a non-null otherThickness_. currentRow_ becomes the last row in any case, but the
// current item moves there only if that row is empty, so a filled row is not selected for
// replacement.
void QARPrtShellPanelVidWidget::SetOtherFaceFocusInLastLineTable() {
  const int rows = otherThickness_->GetNumberOfRowsInMultiTable();
  currentRow_ = rows;
  if (Rows().IsLastRowEmpty())
    otherThickness_->SetCurrentItemInMultiTable(
        otherThickness_->GetItemAtRowWithPropertyInMultiTable(rows, OtherThicknessRows::kFaceColumn));
}

void QARPrtShellPanelVidWidget::OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!otherThickness_) return;
  // The removed row and its face are recorded before the event is sent.
  // RemoveOtherFaceInMultiTable later uses deletedRow_ and resets it.
  TakeRemovedRow(*otherThickness_, deletedRow_, otherFaceToRemove_);
  DispatchNew(QARPrtVidShellRemoveRowInMultiTable());
}

void QARPrtShellPanelVidWidget::GetOtherFaceCurrentThickness(double& inside, double& outside) const {
  // Takes both values from the table's cells, so the thicknesses entered for the next face can be
  // read before that face is added.
  inside = Rows().ValueForNextFace(kInsideColumn);
  outside = Rows().ValueForNextFace(kOutsideColumn);
}

void QARPrtShellPanelVidWidget::SetOtherFacesSelectedLine(int& row) {
  if (!otherThickness_) return;
  otherThickness_->SetFocusOnRowInMultiTable(row);
  // Remembered so that AddOtherFaceInMultiTable knows it has a row focus to undo; the row itself
  // is not changed.
  focusedRow_ = row;
}

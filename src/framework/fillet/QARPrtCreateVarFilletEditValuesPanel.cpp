// The values panel of a variable-radius edge fillet: its rows, the current point and its value
// editor, and the choices it sends to the values command.
#include "framework/fillet/QARPrtCreateVarFilletEditValuesPanel.h"

#include <string>

#include "framework/fillet/BlendCornerServices.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draftfillet.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

// Shows the variation points of an edge fillet as rows of number, point and value, with an editor
// for the value of the current point. Rows are counted from 1, as in the feature's lists, while
// lines of the list control are counted from 0, so each access to the control converts. Selecting
// a single row goes through MakeCurrent, which changes the shown point, the parameter, the editor
// and the star in the number column together. The editor is bound to one parameter and is
// therefore replaced, not updated, when the row changes. A subscription to that parameter rewrites
// the row's value when it changes. Applying values to other points is left to the command, which
// is told by notification.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateVarFilletEditValuesPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40000;
constexpr QARDlgStyle kDefaultButton = 1024;
constexpr unsigned kEditorStyle = QARQvo::QARQvoWithSpinner | QARQvo::QARQvoNoLabel;
constexpr int kColumns = 3;
constexpr int kVisibleLines = 12;
// Indexed by column, like the default titles and the column constants, so the three must keep one
// order.
constexpr int kColumnWidths[kColumns] = {3, 10, 6};
constexpr const char* kColumnDefaults[kColumns] = {"No.", "Point on Edge", "Parameters"};
constexpr int kNumberColumn = 0;
constexpr int kPointColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kReferredPointKind = 2;
const char* const kNoText = "...";
constexpr int kReplace = 0;  // a positioned item replaces the line's text

QARUnicodeString NameOf(const QARISpecObject_var& object) {
  return object ? object->GetDisplayName() : QARUnicodeString();
}

QARUnicodeString Number(int row) { return QARUnicodeString(std::to_string(row)); }

}  // namespace

QARPrtCreateVarFilletEditValuesPanel::QARPrtCreateVarFilletEditValuesPanel(const QARString& name, int withMore,
                                                                           const QARISpecObject_var& fillet)
    : QARPrtDialog(name, kPanelStyle, withMore, 0), fillet_(fillet) {
  SetTitle(Text("FilletValues", "Fillet values"));
  SetDefaultButton(kDefaultButton);
}

QARPrtCreateVarFilletEditValuesPanel::~QARPrtCreateVarFilletEditValuesPanel() {
  // Goes first because the subscribed callback holds this panel's address and must not run once
  // the panel is being torn down.
  subscription_.RemoveAll();
  currentParameter_ = nullptr;
  fillet_ = nullptr;
}

QARString QARPrtCreateVarFilletEditValuesPanel::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtCreateVarFilletEditValuesPanel";
  if (index == 1) return "QARPrtDialog";
  return QARDialog::GetResourceFilename(index - 2);
}

QARUnicodeString QARPrtCreateVarFilletEditValuesPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

int QARPrtCreateVarFilletEditValuesPanel::PointCount() const {
  QARIEdgeFillet_var fillet(fillet_);
  // Zero for a feature that is not an edge fillet, so the loops over rows do nothing.
  return fillet ? fillet->GetVariationPoints().Size() : 0;
}

QARISpecObject_var QARPrtCreateVarFilletEditValuesPanel::PointOfRow(int row) const {
  QARIEdgeFillet_var fillet(fillet_);
  if (!fillet) return nullptr;
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  // A row outside the list, such as 0 when no row is current, gives null.
  return points.IsValidPosition(row) ? points[row] : nullptr;
}

QARIQvoParm_var QARPrtCreateVarFilletEditValuesPanel::ParameterOfRow(int row) const {
  QARIEdgeFillet_var fillet(fillet_);
  // The range is checked against the feature at each call and not against a stored count, so a row
  // whose point has gone gives null.
  return fillet && row >= 1 && row <= PointCount() ? fillet->GetPointValueParameter(row) : nullptr;
}

void QARPrtCreateVarFilletEditValuesPanel::Build() {
  // Must come before MakeValueEditor, which binds the editor to this parameter and creates none
  // when it is null.
  if (PointCount() >= 1) currentParameter_ = ParameterOfRow(1);

  mainFrame_ = GetMainFrame();
  currentFrame_ = new QARDlgFrame(mainFrame_, "FraCurrent");
  pointsFrame_ = new QARDlgFrame(mainFrame_, "FraPoints");
  setValuesFrame_ = new QARDlgFrame(mainFrame_, "FraSetValues");
  currentPointLabel_ = new QARDlgLabel(currentFrame_, "LabCurrentPoint");
  currentValueLabel_ = new QARDlgLabel(currentFrame_, "LabCurrentValue");
  currentPoint_ = new QARZVNUISelector(currentFrame_, "SelCurrentPoint");
  spareLabel_ = new QARDlgLabel(currentFrame_, "DummyLab1");
  MakeValueEditor();

  pointList_ = new QARZVNUIMultiList(pointsFrame_, "PointsMultiList");
  pointList_->SetContextualItem("QARPrtFilletReframeBlendCtxMenu", "");
  multiList_ = pointList_->GetMultiList();
  QARUnicodeString titles[kColumns];
  // The titles come from the keys ColumnLst0 to ColumnLst2, with the default of the same column as
  // a fallback.
  for (int column = 0; column < kColumns; ++column)
    titles[column] = Text(("ColumnLst" + std::to_string(column)).c_str(), kColumnDefaults[column]);
  multiList_->SetColumnTitles(kColumns, titles);
  for (int column = 0; column < kColumns; ++column) multiList_->SetColumnTextWidth(column, kColumnWidths[column]);
  multiList_->SetVisibleLineCount(kVisibleLines);
  multiList_->SetVisibleColumnCount(kColumns);

  setAll_ = new QARDlgPushButton(setValuesFrame_, "SetAllPB");
  setSelected_ = new QARDlgPushButton(setValuesFrame_, "SetSelectedPB");

  mainFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {currentFrame_, pointsFrame_, setValuesFrame_});
  currentFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {currentPointLabel_, currentPoint_});
  // The editor sits in horizontal tab 1 here and in vertical tab 1 below. RebuildValueEditor
  // removes it from tabs with these numbers, so a change of layout must be made in both methods.
  currentFrame_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {currentValueLabel_, valueEditor_});
  currentFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {currentPointLabel_, currentValueLabel_, spareLabel_});
  currentFrame_->SetVerticalAttachment(1, QARDlgTopOrLeft, {currentPoint_, valueEditor_});
  spareLabel_->SetVisibility(QARDlgHide);
  pointsFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {pointList_});
  setValuesFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {setAll_, setSelected_});

  // Mode 1 writes plain numbers and doesn't use the row argument; a star first appears when a row
  // is made current.
  UpdateNumberColumn(1, 0);
  UpdatePointColumn();
  // Only there to satisfy the reference parameter; it ends up with the last row's parameter and
  // isn't used afterwards.
  QARIQvoParm_var last;
  UpdateValueColumn(1, last, 0);

  AddAnalyseNotificationCB(multiList_, QARDlgMultiList::GetListSelectNotification(),
                           &QARPrtCreateVarFilletEditValuesPanel::OnPointListSelect, nullptr);
  AddAnalyseNotificationCB(setAll_, QARDlgPushButton::GetPushBActivateNotification(),
                           &QARPrtCreateVarFilletEditValuesPanel::SendApplyToAll, nullptr);
  AddAnalyseNotificationCB(setSelected_, QARDlgPushButton::GetPushBActivateNotification(),
                           &QARPrtCreateVarFilletEditValuesPanel::SendApplyToSelected, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtReframeOnBlendNotification::ClassName(),
                           &QARPrtCreateVarFilletEditValuesPanel::OnReframe, nullptr);

  currentPoint_->SetContextualItem("QARPrtFilletReframeBlendCtxMenu", "");
  currentPoint_->SetVisuContextualMenu(0);
}

// Mode 1 numbers all rows; mode 2 moves the star that marks the current one.
void QARPrtCreateVarFilletEditValuesPanel::UpdateNumberColumn(int mode, int row) {
  if (!multiList_) return;
  if (mode == 1) {
    const int count = PointCount();
    for (int i = 1; i <= count; ++i) multiList_->SetColumnItem(kNumberColumn, Number(i), i - 1, kReplace);
  } else if (mode == 2) {
    if (previousRow_ >= 1) multiList_->SetColumnItem(kNumberColumn, Number(previousRow_), previousRow_ - 1, kReplace);
    if (row >= 1)
      multiList_->SetColumnItem(kNumberColumn, QARUnicodeString(std::to_string(row) + "*"), row - 1, kReplace);
  }
}

// In mode 1 the parameter is an output, overwritten for each row; in mode 2 it is the input shown
// in the given row. A null parameter shows as the placeholder text.
void QARPrtCreateVarFilletEditValuesPanel::UpdateValueColumn(int mode, QARIQvoParm_var& parameter, int row) {
  if (!multiList_) return;
  if (mode == 1) {
    const int count = PointCount();
    for (int i = 1; i <= count; ++i) {
      parameter = ParameterOfRow(i);
      multiList_->SetColumnItem(kValueColumn, parameter ? parameter->Show() : QARUnicodeString(kNoText), i - 1,
                                kReplace);
    }
  } else if (mode == 2 && row >= 1) {
    multiList_->SetColumnItem(kValueColumn, parameter ? parameter->Show() : QARUnicodeString(kNoText), row - 1,
                              kReplace);
  }
}

void QARPrtCreateVarFilletEditValuesPanel::UpdatePointColumn() {
  QARIEdgeFillet_var fillet(fillet_);
  if (!multiList_ || !fillet) return;
  const bool referred = fillet->GetVariationPointKind() == kReferredPointKind;
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    // The point itself is the fallback name source: for the referred kind it is replaced by the
    // point it refers to, but only if it offers that interface.
    QARISpecObject_var named = points[i];
    if (referred)
      if (QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(points[i])) named = onEdge->GetPoint();
    const QARUnicodeString name = NameOf(named);
    multiList_->SetColumnItem(kPointColumn, name.str().empty() ? QARUnicodeString(kNoText) : name, i - 1, kReplace);
  }
}

QARRawCollint QARPrtCreateVarFilletEditValuesPanel::SelectedRows() const {
  QARRawCollint rows;
  if (!multiList_) return rows;
  std::vector<int> lines(static_cast<size_t>(multiList_->GetSelectCount()));
  const int count = multiList_->GetSelect(lines.data(), static_cast<int>(lines.size()));
  for (int i = 0; i < count; ++i) rows.Append(lines[static_cast<size_t>(i)] + 1);
  return rows;
}

void QARPrtCreateVarFilletEditValuesPanel::GiveCurrentPointSpecAndIndex(int& index, QARISpecObject_var& point) {
  const QARRawCollint rows = SelectedRows();
  // With no selection both outputs keep the caller's values, so the caller must set them
  // beforehand.
  if (rows.Size() == 0) return;
  // Only a single selected row changes the current one. With rows 2 and 4 selected while row 3 is
  // current, the caller gets 3 and its point.
  if (rows.Size() == 1) currentRow_ = rows[1];
  index = currentRow_;
  point = PointOfRow(currentRow_);
}

void QARPrtCreateVarFilletEditValuesPanel::GiveListMultiSel(QARListValQARISpecObject_var* points,
                                                            QARRawCollint& indexes) {
  const QARRawCollint rows = SelectedRows();
  // The list isn't emptied first, and the points below are taken for all its entries, so it should
  // arrive empty for the two outputs to describe just the selection.
  for (int i = 1; i <= rows.Size(); ++i) indexes.Append(rows[i]);
  // A caller that needs only the row numbers may pass null.
  if (!points) return;
  for (int i = 1; i <= indexes.Size(); ++i) points->Append(PointOfRow(indexes[i]));
}

// The caller must save the old row in previousRow_ first, since this method overwrites currentRow_
// and UpdateNumberColumn takes the star off previousRow_.
void QARPrtCreateVarFilletEditValuesPanel::MakeCurrent(int row) {
  currentRow_ = row;
  if (currentPoint_) currentPoint_->SetShownElement(PointOfRow(row).get());
  // Set before the rebuild, which binds both the new editor and the subscription to it.
  currentParameter_ = ParameterOfRow(row);
  RebuildValueEditor();
  UpdateNumberColumn(2, currentRow_);
}

void QARPrtCreateVarFilletEditValuesPanel::OnPointListSelect(QARCommand*, QARNotification*, void*) {
  // Saved before MakeCurrent replaces it; the test keeps an unset row from becoming the previous
  // one.
  if (currentRow_ >= 1) previousRow_ = currentRow_;
  if (currentFrame_ && valueEditor_) {
    const QARRawCollint rows = SelectedRows();
    // A multiple selection keeps the current point and its editor, but the notification below is
    // sent in either case.
    if (rows.Size() == 1) MakeCurrent(rows[1]);
  }
  _Send(new QARPrtSelectPointNotification());
}

void QARPrtCreateVarFilletEditValuesPanel::OnReframe(QARCommand*, QARNotification*, void*) {
  ReframeViewerOnGeometry();
}

void QARPrtCreateVarFilletEditValuesPanel::SetSelectMultipleRows(const QARRawCollint& rows) {
  if (rows.Size() == 0 || !multiList_) return;
  std::vector<int> lines;
  for (int i = 1; i <= rows.Size(); ++i) lines.push_back(rows[i] - 1);
  multiList_->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
  if (currentRow_ >= 1) previousRow_ = currentRow_;
  MakeCurrent(rows[rows.Size()]);
}

void QARPrtCreateVarFilletEditValuesPanel::SetSelectRowInList(int row) {
  if (!multiList_) return;
  // Selects the line only; the current row and the editor aren't changed by this method itself.
  const int line = row - 1;
  multiList_->SetSelect(&line, 1, 1);
}

void QARPrtCreateVarFilletEditValuesPanel::MakeValueEditor() {
  // Without a parameter there is nothing to bind, and valueEditor_ is left as it is, so
  // RebuildValueEditor sets it to null beforehand.
  if (!currentParameter_ || !currentFrame_) return;
  valueEditor_ = new QARQvoParamFrame(currentFrame_, "SpinCurrentValue", currentParameter_, kEditorStyle, "");
  valueEditor_->SetVisibility(QARDlgShow);
}

// The old editor goes whether it was shown or not: an editor left in the frame would stay bound to
// a parameter that is no longer current.
void QARPrtCreateVarFilletEditValuesPanel::RebuildValueEditor() {
  if (!currentFrame_) return;
  if (valueEditor_) {
    valueEditor_->SetVisibility(QARDlgHide);
    // The editor is taken out of both tabs before its destruction is requested, so the layout
    // doesn't keep a control that is going away.
    currentFrame_->RemoveAlongVerticalTab(valueEditor_, 1);
    currentFrame_->RemoveAlongHorizontalTab(valueEditor_, 1);
    valueEditor_->RequestDelayedDestruction();
    valueEditor_ = nullptr;
  }
  // Slot 0 holds the subscription to the former parameter. It is removed even when no new editor
  // follows, as otherwise changes of the old parameter would still call OnValueChanged.
  subscription_.Remove(0);
  MakeValueEditor();
  if (!valueEditor_) return;
  // Puts the new editor where Build had the old one: below the point field and to the right of the
  // value label.
  currentFrame_->InsertAlongVerticalTab(valueEditor_, currentPoint_, QARDlgInsertAfter);
  currentFrame_->InsertAlongHorizontalTab(valueEditor_, currentValueLabel_, QARDlgInsertAfter);
  subscription_.Add(0, currentParameter_.get(), nullptr, [this] { OnValueChanged(); });
}

void QARPrtCreateVarFilletEditValuesPanel::OnValueChanged() {
  // The parameter is looked up again by row, and mode 2 then rewrites just that row's value.
  QARIQvoParm_var parameter = ParameterOfRow(currentRow_);
  UpdateValueColumn(2, parameter, currentRow_);
}

void QARPrtCreateVarFilletEditValuesPanel::SendApplyToAll(QARCommand*, QARNotification*, void*) {
  // The panel changes no value itself; the receiver can get the current point and the selected
  // rows through GiveCurrentPointSpecAndIndex and GiveListMultiSel.
  _Send(new QARPrtApplyToAllNotification());
}

void QARPrtCreateVarFilletEditValuesPanel::SendApplyToSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtApplyToSelectedNotification());
}

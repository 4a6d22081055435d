// The values panel of a variable-radius edge fillet: its rows are the fillet's variation points.
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"

#include "fillet/services/BlendCornerServices.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/draftfillet.h"
#include "qar/zvnselector.h"

// Presents the variation points of an edge fillet as table rows, where row n is point n, counted
// from 1. No copy of the points is kept: each lookup reads the fillet again, so rows follow its
// present state. A fillet_ that is not an edge fillet gives zero rows and null points and
// parameters. The selection is announced by a notification, and the two Give methods turn the
// selected rows into points and indexes.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateVarFilletEditValuesPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kEditValuesPanelStyle = 0x40000;
constexpr int kReferredPointKind = 2;

const QARPrtValuesTablePanel::Table kPointsTable = {"LabCurrentPoint",
                                                    "SelCurrentPoint",
                                                    "FraPoints",
                                                    "PointsMultiList",
                                                    {"No.", "Point on Edge", "Parameters"},
                                                    {3, 10, 6},
                                                    0};

}  // namespace

QARPrtCreateVarFilletEditValuesPanel::QARPrtCreateVarFilletEditValuesPanel(const QARString& name, int withMore,
                                                                           const QARISpecObject_var& fillet)
    : QARPrtValuesTablePanel(name, kEditValuesPanelStyle, withMore, kPointsTable), fillet_(fillet) {
  SetTitle(Text("FilletValues", "Fillet values"));
}

QARPrtCreateVarFilletEditValuesPanel::~QARPrtCreateVarFilletEditValuesPanel() { fillet_ = nullptr; }

// The table panel between this class and QARPrtDialog adds no name of its own: index 1 already
// asks QARPrtDialog for its index 0.
QARString QARPrtCreateVarFilletEditValuesPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtCreateVarFilletEditValuesPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

int QARPrtCreateVarFilletEditValuesPanel::RowCount() const {
  QARIEdgeFillet_var fillet(fillet_);
  return fillet ? fillet->GetVariationPoints().Size() : 0;
}

// A row outside the list, such as 0 or one past the end, gives null instead of a bad access.
QARISpecObject_var QARPrtCreateVarFilletEditValuesPanel::PointOfRow(int row) const {
  QARIEdgeFillet_var fillet(fillet_);
  if (!fillet) return nullptr;
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  return points.IsValidPosition(row) ? points[row] : nullptr;
}

// The range is checked before the fillet is asked: with three points, rows 1 to 3 reach it, while
// 0 and 4 give null.
QARIQvoParm_var QARPrtCreateVarFilletEditValuesPanel::ParameterOfRow(int row) const {
  QARIEdgeFillet_var fillet(fillet_);
  return fillet && row >= 1 && row <= RowCount() ? fillet->GetPointValueParameter(row) : nullptr;
}

// The first row's parameter is null when the fillet has no points.
void QARPrtCreateVarFilletEditValuesPanel::Build() { BuildTable(ParameterOfRow(1)); }

void QARPrtCreateVarFilletEditValuesPanel::UpdatePointColumn() {
  QARIEdgeFillet_var fillet(fillet_);
  if (!fillet) return;
  const bool referred = fillet->GetVariationPointKind() == kReferredPointKind;
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    QARISpecObject_var named = points[i];
    // For this kind the entry may be a point-on-edge feature, and the row then shows the name of
    // the point it refers to. An entry that does not convert keeps its own name, and a null one
    // gives a blank cell.
    if (referred)
      if (QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(points[i])) named = onEdge->GetPoint();
    SetNameOfRow(i, named ? named->GetDisplayName() : QARUnicodeString());
  }
}

// With nothing selected, both arguments are left untouched, so the caller must initialise them. A
// single selected row becomes current; with several, the current row stays: if rows 2 and 4 are
// selected while 3 is current, index is 3.
void QARPrtCreateVarFilletEditValuesPanel::GiveCurrentPointSpecAndIndex(int& index, QARISpecObject_var& point) {
  const QARRawCollint rows = SelectedRows();
  if (rows.Size() == 0) return;
  if (rows.Size() == 1) SetCurrentRow(rows[1]);
  index = GetCurrentRow();
  point = PointOfRow(index);
}

// Rows are appended to indexes without clearing it, and points are then looked up for its whole
// content, so pass both lists empty to keep them paired. A null points asks for the indexes alone.
void QARPrtCreateVarFilletEditValuesPanel::GiveListMultiSel(QARListValQARISpecObject_var* points,
                                                            QARRawCollint& indexes) {
  const QARRawCollint rows = SelectedRows();
  for (int i = 1; i <= rows.Size(); ++i) indexes.Append(rows[i]);
  if (!points) return;
  for (int i = 1; i <= indexes.Size(); ++i) points->Append(PointOfRow(indexes[i]));
}

// The temporary handle lives until the end of the statement, so the raw pointer stays valid during
// the call.
void QARPrtCreateVarFilletEditValuesPanel::ShowRow(int row) {
  if (QARZVNUISelector* selector = GetCurrentRowSelector()) selector->SetShownElement(PointOfRow(row).get());
}

// The notification is given no row or point; GiveCurrentPointSpecAndIndex and GiveListMultiSel
// supply them.
void QARPrtCreateVarFilletEditValuesPanel::SendSelection() { _Send(new QARPrtSelectPointNotification()); }

void QARPrtCreateVarFilletEditValuesPanel::OnReframe(QARCommand*, QARNotification*, void*) {
  ReframeViewerOnGeometry();
}

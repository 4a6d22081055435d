// The corner setback panel: the setbacks of the blend corners of an edge fillet or a chamfer.
#include "fillet/panels/QARPrtSetBackPanel.h"

#include <string>

#include "fillet/services/BlendCornerServices.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// Widget names, default column titles, column widths and sort order that BuildTable reads. The
// titles apply only where the resource file has no text for the column, and the final 1 is the
// sort order given to the number and value columns.
const QARPrtValuesTablePanel::Table kCornersTable = {"LabCurrentCorner",
                                                     "SelCurrentCorner",
                                                     "FraCorners",
                                                     "CornersMultiList",
                                                     {"No.", "Corner", "Setback Values"},
                                                     {3, 15, 10},
                                                     1};

// Null when the object is not a setback. GetSetBack also fills a point, which is dropped here
// because the table and the editors need only the distance.
QARIQvoParm_var DistanceOf(const QARISpecObject_var& object) {
  QARISpecObject_var point;
  QARIQvoParm_var distance;
  if (QARIPrtSetBack_var setback = QARIPrtSetBack_var(object)) setback->GetSetBack(point, distance);
  return distance;
}

QARUnicodeString NameOf(const QARISpecObject_var& object) {
  return object ? object->GetDisplayName() : QARUnicodeString();
}

}  // namespace

// Settles only the title and the kind of owner; the widgets come from a separate call to Build.
// With the by-vertex switch on the title is a general one, since the table covers every corner.
// With it off the blend's alias is preferred, then the resource text, and with neither no title is
// set.
QARPrtSetBackPanel::QARPrtSetBackPanel(const QARString& name, QARDlgStyle style, const QARISpecObject_var& blend,
                                       const QARString& ownerKind)
    : QARPrtValuesTablePanel(name, style, 0, kCornersTable), blend_(blend), filletOwner_(ownerKind == "FilletCom") {
  if (prt_create_by_vertex) {
    SetTitle(Text("SetBackValues", "Corner Setback values"));
    return;
  }
  const QARIAlias_var alias(blend_);
  QARUnicodeString title;
  if (alias && !alias->GetAlias().str().empty())
    SetTitle(alias->GetAlias());
  else if (GetResourceValueFromKey("CornerTitle", title))
    SetTitle(title);
}

QARPrtSetBackPanel::~QARPrtSetBackPanel() { blend_ = nullptr; }

QARString QARPrtSetBackPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtSetBackPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

QARISpecObject_var QARPrtSetBackPanel::Owner() const { return blend_ ? blend_->GetFather() : nullptr; }

// Collected afresh on each call, so row numbers follow the current state of the owner and nothing
// needs refreshing. The order must stay the one FillCornerColumn walks, or names would stand
// beside the values of other setbacks.
QARListValQARISpecObject_var QARPrtSetBackPanel::Rows() const {
  QARISpecObject_var owner = Owner();
  QARListValQARISpecObject_var rows;
  if (filletOwner_)
    CollectEdgeFilletBlendCorners(owner, rows);
  else
    CollectChamferBlendCorners(owner, rows);
  return rows;
}

// An owner that is null or of the other kind gives an empty list, which callers treat as a corner
// without setbacks.
QARListValQARISpecObject_var QARPrtSetBackPanel::SetBacksOfCorner(int index) const {
  QARListValQARISpecObject_var setbacks;
  int kind = 0;  // not read
  const QARISpecObject_var owner = Owner();
  if (filletOwner_) {
    if (QARIPrtEdgeFillet_var fillet = QARIPrtEdgeFillet_var(owner)) fillet->GetSetBacks(index, setbacks, kind);
  } else if (QARIPrtChamfer_var chamfer = QARIPrtChamfer_var(owner)) {
    chamfer->GetSetBacks(index, setbacks, kind);
  }
  return setbacks;
}

QARListValQARISpecObject_var QARPrtSetBackPanel::Blends() const {
  const QARISpecObject_var owner = Owner();
  if (filletOwner_) {
    if (QARIEdgeFillet_var fillet = QARIEdgeFillet_var(owner)) return fillet->GetBlends();
  } else if (QARIPrtChamfer_var chamfer = QARIPrtChamfer_var(owner)) {
    return chamfer->GetBlends();
  }
  return {};
}

QARListValQARISpecObject_var QARPrtSetBackPanel::SetBacksOfBlend() const {
  const QARListValQARISpecObject_var blends = Blends();
  // The blend is found by object identity, and its place among the owner's blends is the index
  // GetSetBacks expects: a match at the third blend reads corner 3. A blend that is not among them
  // gives an empty list.
  for (int i = 1; i <= blends.Size(); ++i)
    if (blends[i].get() == blend_.get()) return SetBacksOfCorner(i);
  return {};
}

int QARPrtSetBackPanel::RowCount() const { return Rows().Size(); }

QARIQvoParm_var QARPrtSetBackPanel::ParameterOfRow(int row) const {
  const QARListValQARISpecObject_var rows = Rows();
  // A row outside the table gives null, which the value column shows as dots and for which no
  // editor is made.
  return rows.IsValidPosition(row) ? DistanceOf(rows[row]) : nullptr;
}

void QARPrtSetBackPanel::Build() {
  if (!prt_create_by_vertex) {
    BuildSpinners();
    return;
  }
  const QARListValQARISpecObject_var setbacks = SetBacksOfBlend();
  // The first setback of the edited blend supplies the parameter of the first value editor; with
  // no setbacks the table is built without an editor.
  BuildTable(setbacks.Size() >= 1 ? DistanceOf(setbacks[1]) : nullptr);
}

void QARPrtSetBackPanel::BuildSpinners() {
  if (!filletOwner_ || !blend_) return;
  const QARIPrtContainer_var container(blend_->GetFeatContainer().get());
  // The factory comes from the part that contains the blend and is needed only for parameters that
  // still lack a manipulator.
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  QARDlgFrame* frame = GetMainFrame();
  const QARListValQARISpecObject_var setbacks = SetBacksOfBlend();
  for (int i = 1; i <= setbacks.Size(); ++i) {
    const QARIQvoParm_var distance = DistanceOf(setbacks[i]);
    if (!distance) continue;
    // An existing manipulator is kept and a new one made only when there is none; the range below
    // is then applied in both cases.
    if (!distance->GetManipulator() && factory) distance->SetManipulator(factory->CreateParmManipulator().get());
    if (QARIParmManipulator_var manipulator = distance->GetManipulator())
      manipulator->SetRange(0.0, QARParmLimitIncluded, 0.0, QARParmNoLimit);
    // With the default texts the first label reads "SetBack1:"; the same string serves as the
    // widget's name and its title.
    const std::string label = Text("SetBack", "SetBack").str() + std::to_string(i) + Text("Colon", ":").str();
    auto* editor = new QARQvoParamFrame(frame, "", distance, kValueEditorStyle, "");
    auto* name = new QARDlgLabel(frame, label.c_str());
    name->SetTitle(QARUnicodeString(label));
    frame->SetHorizontalAttachment(i - 1, QARDlgCenter, {name, editor});
  }
}

// Each corner reads its own setbacks, whatever their number: a corner of two or four setbacks
// labels exactly its rows.
void QARPrtSetBackPanel::FillCornerColumn() {
  const QARListValQARISpecObject_var blends = Blends();
  // The row number runs on across corners: with three setbacks on the first blend and two on the
  // second, the blends label rows 1 to 3 and 4 to 5.
  int row = 0;
  for (int k = 1; k <= blends.Size(); ++k) {
    const QARListValQARISpecObject_var setbacks = SetBacksOfCorner(k);
    for (int i = 1; i <= setbacks.Size(); ++i)
      SetNameOfRow(++row, QARUnicodeString(NameOf(blends[k]).str() + "/" + NameOf(setbacks[i]).str()));
  }
}

void QARPrtSetBackPanel::GiveCurrentCornerSpecAndIndex(int& row, QARIQvoParm_var& parameter) {
  const QARRawCollint rows = SelectedRows();
  // On this return and the one below the outputs keep the values they came with, so the caller
  // must initialise them to recognise that nothing was given.
  if (rows.Size() == 0) return;
  // The current row is changed only for a single selection. With rows 2 and 5 selected and 5
  // current, row 5 is given and stays current.
  if (rows.Size() == 1) SetCurrentRow(rows[1]);
  const int current = GetCurrentRow();
  if (current < 1 || current > RowCount()) return;
  row = current;
  parameter = ParameterOfRow(current);
}

void QARPrtSetBackPanel::GiveListMultiSel(QARListValQARIQvoParm_var& parameters, QARRawCollint& rows) {
  const QARRawCollint selected = SelectedRows();
  const int count = RowCount();
  // Both lists are appended to, not cleared, and can end with different lengths: with four rows in
  // the table and 2 and 6 selected, rows gains both numbers but parameters gains one entry. They
  // pair up by index only while every selected row is inside the table.
  for (int i = 1; i <= selected.Size(); ++i) {
    rows.Append(selected[i]);
    if (selected[i] <= count) parameters.Append(ParameterOfRow(selected[i]));
  }
}

void QARPrtSetBackPanel::ShowRow(int row) {
  const QARListValQARISpecObject_var rows = Rows();
  QARZVNUISelector* selector = GetCurrentRowSelector();
  if (!selector || !rows.IsValidPosition(row)) return;
  // The setback placed in the selector here is the one OnReframe later reads back to find its
  // corner.
  const QARISpecObject_var& setback = rows[row];
  selector->SetFeature(setback.get(),
                       QARUnicodeString(NameOf(setback->GetFather()).str() + "/" + NameOf(setback).str()));
}

void QARPrtSetBackPanel::SendSelection() { _Send(new QARPrtSelectSetBackNotification()); }

void QARPrtSetBackPanel::OnReframe(QARCommand*, QARNotification*, void*) {
  QARZVNUISelector* selector = GetCurrentRowSelector();
  // The corner comes from the element the selector shows, not from the row number, so reframing
  // follows what the user sees as current.
  const QARISpecObject_var setback(selector ? selector->GetShownElement() : nullptr);
  QARISpecObject_var corner = setback ? setback->GetFather() : nullptr;
  QARMathPoint centre(0, 0, 0);
  // An edge fillet is asked for the position of one of its corners, whereas a chamfer's corner
  // gives its own point.
  if (filletOwner_) {
    if (QARIPrtEdgeFillet_var fillet = QARIPrtEdgeFillet_var(Owner())) fillet->GetBlendPosition(corner, centre);
  } else if (QARIPrtBlendVertex_var vertex = QARIPrtBlendVertex_var(corner)) {
    double x = 0, y = 0, z = 0;
    if (SUCCEEDED(vertex->GetPoint(x, y, z))) centre = QARMathPoint(x, y, z);
  }
  ReframeViewerOnPoint(centre);
}

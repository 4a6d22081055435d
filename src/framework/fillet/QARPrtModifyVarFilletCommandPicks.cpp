// The variable fillet definition command's picks in its field states: the edges to keep, toggled
// and journaled, and the variation points, made on the fillet's edges with the panel's value or
// withdrawn when picked again, journaled.
#include "framework/fillet/QARPrtCreateVarFilletPanel.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

// Handles the picks of edges to keep and of variation points, and the clear-all of both. A point
// pick is turned by LocatePointPlace into an edge, a length along it and a position; PointAt then
// looks for a point already there, and its answer decides between RemovePoints and a new point
// valued by NewPointValue. Refusals are raised with Throw, caught in the action that took the pick
// and shown by ManageError, after which the agent is made ready for another pick.
void Throw(int id, const char* key) {
  (new QARPrtFilletInputError(id, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

// The cell a pick designates, with its access.
QARIBRepAccess_var PickedAccess(QARPathElement* path) {
  const QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassId()));
  return QARIBRepAccess_var(found.get());
}

// Where the pointer met the picked cell, when the pick says so.
QARMathPoint PickedPosition(QARPathElement* path, const QARCell& cell) {
  // Walks from the leaf of the path up through its fathers and takes the first intersection met;
  // without one, a point of the cell itself stands in.
  for (path->InitToLeafElement(); QARBaseUnknown* object = path->NextFatherElement();)
    if (auto* intersection = dynamic_cast<QARGraphicElementIntersection*>(object)) return intersection->GetPoint();
  return cell.GetPoint();
}

}  // namespace

// ---- Edges to keep ----------------------------------------------------------------------------

bool QARPrtModifyVarFilletCommand::ActKeepEdge(void*) {
  QARIPrtEdgeFillet_var fillet(GetFillet().get());
  // The edge to be replaced is removed before the new pick is read, so it is gone even if that
  // pick turns out to be unusable.
  if (fillet && keepEdgeToReplace_) {
    QARListValQARISpecObject_var replaced;
    replaced.Append(keepEdgeToReplace_);
    RemoveKeepElts(replaced);
  }
  keepEdgeAgent_->InitializeAcquisition();
  EmptyISO();
  try {
    QARHandle<QARPathElement> picked(keepEdgeSelectionAgent_->GetValue());
    // An empty pick gives a null access, which skips the toggle but still lets the agent be reset
    // and the fillet propagated below.
    QARIBRepAccess_var access(picked ? PickedAccess(picked.get()) : nullptr);
    if (fillet && access && picked->FindElement("QARIREdge")) {
      QARISpecObject_var added;
      // An addition is journaled here only when the toggle succeeds and hands back a feature.
      if (ToggleKeepEdge(picked.get(), access, added) && added) JournalKeepEdge("AddEdgeToKeep", added);
      SetDialogVidKeepEdgeList();
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  keepEdgeSelectionAgent_->InitializeAcquisition();
  PropagateFillet();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActClearKeepEdges(void*) {
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get())) {
    const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
    if (kept.Size() > 0) RemoveKeepElts(kept);
  }
  if (filletPanel_) filletPanel_->ClearKeepEdgeList();
  clearSelectKeepEdgesAgent_->InitializeAcquisition();
  PropagateFillet();
  RefreshByCompatibility();
  return true;
}

// The propagation lines are refreshed before the compatibility mode is computed, and that mode
// then decides how the panel is displayed.
void QARPrtModifyVarFilletCommand::RefreshByCompatibility() {
  RefreshPropagationLines();
  int mode = CheckCompatibilityMode();
  UpdateDialogVidPanelDisplay(mode);
}

// Called back when the conic parameter changes; FillPanelFromFillet registers it on that
// parameter.
void QARPrtModifyVarFilletCommand::UpdateConicParm() {
  ManagePREVIEWSensitivity(1);
  RefreshByCompatibility();
}

void QARPrtModifyVarFilletCommand::RefreshPropagationLines() {
  int listType = GetPropagModeType();
  UpdateDialogVidComboCurrentPropagation(listType);
}

void QARPrtModifyVarFilletCommand::JournalKeepEdge(const char* method, const QARISpecObject_var& edge) {
  QARListValQARISpecObject_var one;
  one.Append(edge);
  JournalObjects(method, one, false);
}

// ---- Variation points -------------------------------------------------------------------------

bool QARPrtModifyVarFilletCommand::ActPointn(void*) {
  // While an imposed element is being picked, the selection belongs to that picker: no variation
  // point is toggled and the rest of this action is skipped.
  if (QARPathElementAgent* picker = ImposedElementPicker()) return ImposeElement(picker);
  QARIEdgeFillet_var edge(GetFillet().get());
  try {
    QARHandle<QARPathElement> picked(vertexAgent_->GetValue());
    if (edge && picked) {
      const PointPlace place = LocatePointPlace(picked.get());
      // The comparison is by position, so a pick on another edge that meets the held point's place
      // also withdraws it.
      if (const QARISpecObject_var held = PointAt(place)) {
        // A point picked again leaves the fillet.
        QARListValQARISpecObject_var one;
        one.Append(held);
        RemovePoints(one);
      } else {
        const QARISpecObject_var point =
            QARMfPointOnEdgeServices::CreatePointOnEdge(GetFillet(), place.edge, place.along);
        if (!point) Throw(0x20009, "PrtFilletInp9");
        // The value is read once, so the fillet and the journal entry receive the same number.
        const double value = NewPointValue();
        edge->AddVariationPoint(point, value);
        JournalPoint("AddImposedVertex", point, &value);
        ShowNewPoint(point, place.position);
      }
      SetDialogVidPointList("");
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  // Done after an addition, a withdrawal or a refusal, so the controls follow the points the
  // fillet really holds.
  RefreshPointDependentControls();
  vertexAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActClearSelectPoints(void*) {
  if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(GetFillet().get())) {
    const QARListValQARISpecObject_var points = edge->GetVariationPoints();
    if (points.Size() > 0) RemovePoints(points);
  }
  clearSelectPointAgent_->InitializeAcquisition();
  return true;
}

// Accepts an edge or a vertex. A picked edge must itself be filleted, and the point is the
// projection of the pointer's position on it; a picked vertex needs a filleted edge around it and
// gives that edge's exact end.
QARPrtModifyVarFilletCommand::PointPlace QARPrtModifyVarFilletCommand::LocatePointPlace(QARPathElement* path) {
  const QARIBRepAccess_var access = PickedAccess(path);
  QARCell* cell = access ? access->GetCell() : nullptr;
  PointPlace place;
  if (auto* picked = dynamic_cast<QAREdge*>(cell)) {
    if (!GetFilletRibbonEdge(QARIREdge_var(access.get()))) Throw(0x20003, "PrtFilletInp3");
    QARMathPoint met;
    // The position is converted by ComputePositionInContext before the projection; projecting the
    // raw pick would skip that conversion.
    ComputePositionInContext(PickedPosition(path, *picked), met);
    QARMfPointOnEdgeServices::Project(*picked, met, place.along, place.position);
    place.edge = QARIFeaturize_var(access.get())->Featurize(MfTemporaryBody);
    return place;
  }
  auto* vertex = dynamic_cast<QARVertex*>(cell);
  // A pick without a cell also ends here, since the cast of a null pointer gives null.
  if (!vertex) Throw(0x20038, "PrtFilletInp38");
  // The vertex ends one of the fillet's edges: the point sits exactly there.
  for (QAREdge* around : vertex->GetEdges()) {
    // The neighbouring edge is a bare cell, so an access is decoded for it before it can be tested
    // against the fillet; the first edge that passes is used.
    const QARIBRepAccess_var aroundAccess = QARBRepDecode(GetFillet().get(), around, access->GetBody());
    if (!aroundAccess || !GetFilletRibbonEdge(QARIREdge_var(aroundAccess.get()))) continue;
    place.position = vertex->GetPoint();
    // On an edge of length 40, its start vertex gives 0 and its other end gives 40.
    place.along = vertex == around->GetStartVertex() ? 0.0 : around->GetLength();
    place.edge = QARIFeaturize_var(aroundAccess.get())->Featurize(MfTemporaryBody);
    return place;
  }
  Throw(0x20003, "PrtFilletInp3");
  return place;
}

// Returns the first variation point within the fillet's length tolerance of the place, or null.
// With a tolerance of 0.001, a point 0.0005 away counts as held and one 0.002 away does not.
// Points that are not on an edge or fail to evaluate are passed over.
QARISpecObject_var QARPrtModifyVarFilletCommand::PointAt(const PointPlace& place) {
  QARIEdgeFillet_var edge(GetFillet().get());
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    QARIMfPointOnEdge_var onEdge(points[i].get());
    QARMathPoint at;
    if (!onEdge) continue;
    try {
      if (FAILED(onEdge->Evaluate(at))) continue;
    } catch (QARError* error) {
      // A point whose edge is gone is no point of this place.
      error->Release();
      continue;
    }
    if (at.DistanceTo(place.position) <= edge->GetLengthTolerance()) return points[i];
  }
  return nullptr;
}

// An equal value is not written again, which avoids a needless change on a parameter that
// callbacks may follow.
void QARPrtModifyVarFilletCommand::StoreInValueEditor(double value) {
  const QARIQvoParm_var parameter = GetDialogVidCurrentValueParm();
  if (parameter && parameter->GetRealValue() != value) parameter->Valuate(value);
}

// A panel value of 8 is used as it is; with 0 or less shown, a fillet of radius 5 gives the new
// point 5.
double QARPrtModifyVarFilletCommand::NewPointValue() {
  const double shown = GetDialogVidCurrentValue();
  return shown > 0.0 ? shown : QARIEdgeFillet_var(GetFillet().get())->GetRadius();
}

// A null value makes an entry without a number. Callers need not test the radius type, as the
// other kinds return here without writing anything.
void QARPrtModifyVarFilletCommand::JournalPoint(const char* method, const QARISpecObject_var& point,
                                                const double* value) {
  // Only a variable-radius fillet answers its points in the journal.
  if (QARIEdgeFillet_var(GetFillet().get())->GetRadiusType() != 1) return;
  QARListValQARISpecObject_var one;
  one.Append(point);
  JournalEachObject(OrvekVarRadEdgeFillet::ClassName(), method, one, value);
}

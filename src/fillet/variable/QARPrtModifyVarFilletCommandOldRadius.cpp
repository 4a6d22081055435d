// The variable fillet definition command's radius values of edges that left the fillet: the points
// of an edited fillet's lost edges saved with their values and formulas, given back to the edge the
// user adds in place of each one (a point that cannot be imposed there gives its value to the whole
// edge), the saved values of lost vertices taken by the next points picked, and, in the older edge
// mode, the panel's value imposed on each edge that joins the fillet.
#include <algorithm>
#include <memory>

#include "fillet/services/FilletElementCells.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"

namespace {

QARIQvoRelation_var DrivingRelation(const QARIQvoParm_var& parameter) {
  if (!parameter) return nullptr;
  const std::unique_ptr<QARListValQARBaseUnknown_var> relations(parameter->ListRelations(kQARRelationsDrivingIt));
  return relations && relations->Size() > 0 ? QARIQvoRelation_var((*relations)[1].get()) : nullptr;
}

double EdgeLength(const QARISpecObject_var& edge) {
  double length = 0.0;
  for (QARCell* cell : DesignatedCells(edge))
    if (const auto* cells = dynamic_cast<QAREdge*>(cell)) length += cells->GetLength();
  return length;
}

// Where a point on an edge lies along its edge, as a ratio of the edge's length; read from its
// distance, which stays when the edge no longer resolves.
double RatioAlong(const QARISpecObject_var& point, const QARISpecObject_var& edge) {
  QARSpecObject* spec = QARSpecObject::From(point.get());
  const QARIQvoParm_var distance(spec ? spec->GetObject("Distance") : nullptr);
  const double length = EdgeLength(edge);
  if (!distance || length <= 0.0) return 0.0;
  return std::clamp(distance->GetRealValue() / length, 0.0, 1.0);
}

// Whether a vertex feature designates an end of one of the edge's cells.
bool EndsEdge(const QARISpecObject_var& vertex, const QARISpecObject_var& edge) {
  const std::vector<QARCell*> ends = DesignatedCells(vertex);
  for (QARCell* cell : DesignatedCells(edge)) {
    const auto* along = dynamic_cast<QAREdge*>(cell);
    for (QARCell* end : ends)
      if (along && (end == along->GetStartVertex() || end == along->GetEndVertex())) return true;
  }
  return false;
}

bool IsFilletInputError(QARError* error, const char* key) {
  return error->IsAKindOf(QARPrtFilletInputError::ClassName()) && error->GetKey() == key;
}

}  // namespace

void QARPrtModifyVarFilletCommand::StoreOldRadiusValues(const QARListValQARISpecObject_var& edges) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  if (!fillet) return;
  const QARListValQARISpecObject_var objects = fillet->GetEdges();
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  for (int i = 1; i <= edges.Size(); ++i) {
    // The ribbon of the edge is the object of the fillet that designates it.
    bool held = false;
    for (int j = 1; j <= objects.Size() && !held; ++j) held = LiesOn(objects[j], edges[i]);
    oldEdgeIndexes_.push_back(held ? StoreOldRadiusValuesOf(edges[i], points) : 0);
  }
}

int QARPrtModifyVarFilletCommand::StoreOldRadiusValuesOf(const QARISpecObject_var& edge,
                                                         const QARListValQARISpecObject_var& points) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  int count = 0;
  for (int i = 1; i <= points.Size(); ++i) {
    const QARISpecObject_var& point = points[i];
    const QARIQvoParm_var parameter = fillet->GetValueParameterOfPoint(point);
    const double value = parameter ? parameter->GetRealValue() : fillet->GetRadius();
    if (const QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(point.get())) {
      QARISpecObject_var support;
      QARXHContext::Guard([&] { support = onEdge->GetSupport(); });
      if (!LiesOn(support, edge)) continue;
      StoreOldPoint(nullptr, value, RatioAlong(point, support), TakeOverFormula(parameter));
      ++count;
    } else if (IsVertex(point)) {
      // Only a vertex that leaves with the edge gives its value away: one that stays keeps its own.
      if (!EndsEdge(point, edge) || !IsUnresolvedInput(point)) continue;
      oldPointSpecs_.push_back(parameter);
      oldPointValues_.push_back(value);
    } else if (point) {
      // Another point belongs to the edge the fillet finds under it.
      const QARIBRepAccess_var under = GetBRepUnderPoint(GetFillet(), point);
      const std::vector<QARCell*> cells = DesignatedCells(edge);
      if (!under || std::find(cells.begin(), cells.end(), under->GetCell()) == cells.end()) continue;
      StoreOldPoint(point, value, 0.0, TakeOverFormula(parameter));
      // The point leaves with its edge, to be imposed again on the edge that replaces it.
      fillet->WithdrawVariationPoint(point);
      ++count;
    }
  }
  return count;
}

void QARPrtModifyVarFilletCommand::StoreOldPoint(const QARISpecObject_var& spec, double value, double ratio,
                                                 const QARIQvoParm_var& parameter) {
  oldRibbonSpecs_.Append(spec);
  oldRibbonValues_.push_back(value);
  oldEdgeValues_.push_back(ratio);
  oldEdgeSpecs_.push_back(parameter);
}

QARIQvoParm_var QARPrtModifyVarFilletCommand::TakeOverFormula(const QARIQvoParm_var& parameter) {
  const QARIQvoRelation_var relation = DrivingRelation(parameter);
  if (!relation) return nullptr;
  const QARIPrtContainer_var container(GetFillet()->GetFeatContainer().get());
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  QARIQvoParm_var made = factory ? factory->CreateLength(strRadius, 0.0) : nullptr;
  if (!made || FAILED(relation->MoveTo(made.get()))) return nullptr;
  return made;
}

bool QARPrtModifyVarFilletCommand::GiveRadiiToAddedEdges(const QARListValQARISpecObject_var& added,
                                                         bool givesBackOldValues,
                                                         std::vector<QARIQvoParm_var>* shownLater) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  if (!fillet) return true;
  const QARListValQARISpecObject_var before = fillet->GetVariationPoints();
  const double value = NewPointValue();
  bool taken = true;
  for (int i = 1; i <= added.Size(); ++i) {
    if (givesBackOldValues && GiveBackOldRadiusValues(added[i])) continue;
    if (oldVariableEdges_ && !ImposeValueOnAddedEdge(added[i], value)) taken = false;
  }
  std::vector<QARIQvoParm_var> made = MakeHandlesOfNewPoints(before);
  if (made.empty()) return taken;
  SetDialogVidPointList("Vertex");
  if (shownLater)
    *shownLater = std::move(made);
  else
    ShowNewPoints(std::move(made));
  return taken;
}

bool QARPrtModifyVarFilletCommand::GiveBackOldRadiusValues(const QARISpecObject_var& edge) {
  if (oldEdgeIndexes_.empty()) return false;
  const auto n = static_cast<size_t>(oldEdgeIndexes_.front());
  const size_t size = oldRibbonValues_.size();
  if (static_cast<size_t>(oldRibbonSpecs_.Size()) != size || oldEdgeValues_.size() != size ||
      oldEdgeSpecs_.size() != size || size < n)
    return false;
  for (size_t i = 0; i < n; ++i)
    if (!GiveBackOldPoint(i, edge)) break;
  for (size_t i = 0; i < n; ++i) oldRibbonSpecs_.RemovePosition(1);
  const auto block = static_cast<std::ptrdiff_t>(n);
  oldRibbonValues_.erase(oldRibbonValues_.begin(), oldRibbonValues_.begin() + block);
  oldEdgeValues_.erase(oldEdgeValues_.begin(), oldEdgeValues_.begin() + block);
  oldEdgeSpecs_.erase(oldEdgeSpecs_.begin(), oldEdgeSpecs_.begin() + block);
  oldEdgeIndexes_.erase(oldEdgeIndexes_.begin());
  return true;
}

bool QARPrtModifyVarFilletCommand::GiveBackOldPoint(size_t i, const QARISpecObject_var& edge) {
  const double value = oldRibbonValues_[i];
  QARISpecObject_var point = oldRibbonSpecs_[static_cast<int>(i) + 1];
  QARISpecObject_var made;
  if (!point) {
    made = QARMfPointOnEdgeServices::CreatePointOnEdge(GetFillet(), edge, oldEdgeValues_[i] * EdgeLength(edge));
    point = made;
  }
  QARError* refused = QARXHContext::Catch([&] {
    if (!point) (new QARPrtFilletInputError(0x20009, "PrtFilletInp9", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    QARImposeFilletRadiusAtPoint(GetFillet(), point, value);
  });
  if (refused && !IsFilletInputError(refused, "PrtFilletInp9")) refused->Throw(__FILE__, __LINE__);
  if (refused) {
    // The edge cannot carry the point: the value goes to the whole edge, the point made goes.
    refused->Flush();
    if (QARSpecObject* spec = QARSpecObject::From(made.get()))
      if (QARSpecObject* father = spec->GetFatherObject()) father->RemoveChild(spec);
    QARXHContext::Guard([&] { ImposeValueOnAddedEdge(edge, value); });
    return false;
  }
  JournalPoint("AddImposedVertex", point, &value);
  GiveBackValue(oldEdgeSpecs_[i], value, QARIEdgeFillet_var(GetFillet().get())->GetValueParameterOfPoint(point));
  return true;
}

void QARPrtModifyVarFilletCommand::GiveBackValue(const QARIQvoParm_var& saved, double value,
                                                 const QARIQvoParm_var& parameter) {
  if (!parameter) return;
  if (const QARIQvoRelation_var relation = DrivingRelation(saved);
      relation && SUCCEEDED(relation->MoveTo(parameter.get())))
    return;
  if (parameter->GetRealValue() != value) parameter->Valuate(value);
}

bool QARPrtModifyVarFilletCommand::ImposeValueOnAddedEdge(const QARISpecObject_var& edge, double value) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  // A constant radius carries no points: the user turned the fillet constant after it had some. A
  // face has no vertices of its own to take the radius.
  if (fillet->GetRadiusType() == 0 || IsFace(edge)) return true;
  const QARListValQARISpecObject_var before = fillet->GetVariationPoints();
  if (QARError* refused = QARXHContext::Catch([&] { QARImposeFilletRadiusAtEdgeVertices(GetFillet(), edge, value); })) {
    if (!IsFilletInputError(refused, "PrtFilletInp5")) refused->Throw(__FILE__, __LINE__);
    refused->Flush();
    return false;
  }
  // The journal gives the replay the points the fillet made: it knows nothing of the older edge mode.
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  for (int i = before.Size() + 1; i <= points.Size(); ++i) {
    const QARIQvoParm_var parameter = fillet->GetPointValueParameter(i);
    const double imposed = parameter ? parameter->GetRealValue() : value;
    JournalPoint("AddImposedVertex", points[i], &imposed);
  }
  return true;
}

bool QARPrtModifyVarFilletCommand::ImposeOldPointValue(const QARISpecObject_var& point, double& value) {
  QARIEdgeFillet_var fillet(GetFillet().get());
  if (!fillet || oldPointValues_.empty()) return false;
  value = oldPointValues_.front();
  const QARIQvoParm_var saved = oldPointSpecs_.front();
  oldPointValues_.erase(oldPointValues_.begin());
  oldPointSpecs_.erase(oldPointSpecs_.begin());
  fillet->AddVariationPoint(point, value);
  GiveBackValue(saved, value, fillet->GetValueParameterOfPoint(point));
  return true;
}

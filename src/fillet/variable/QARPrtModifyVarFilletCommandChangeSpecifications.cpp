// The variable fillet definition command's answer to a part that changed under the fillet: the
// objects its last update found without a ribbon are duplicated on the part as it now is and, when
// the user agrees, replace the lost ones, the variation points and limiting points that lay on them
// made again on their replacements with their values and kinds. Each lost set is asked about once
// in a run of the command.
#include <optional>
#include <vector>

#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/settings.h"

namespace {

QAREdge* FirstEdgeOf(const QARISpecObject_var& element) {
  const QARIBRepAccess_var access = QARFirstDesignatedAccess(element);
  return access ? dynamic_cast<QAREdge*>(access->GetCell()) : nullptr;
}

}  // namespace

// What lay on a lost element: where (its 1-based rank among the lost elements and its place) and
// what it held, a radius value for a variation point, a kind for a limiting point (none given: no
// kind, rather than a made-up one written back).
struct QARPrtModifyVarFilletCommand::LostPointRecord {
  int index = 0;
  QARMathPoint at;
  double value = 0.0;
  std::optional<int> kind;
};

QARListValQARISpecObject_var QARPrtModifyVarFilletCommand::ElementsWithoutRibbon() {
  QARListValQARISpecObject_var lost;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || edge->GetUpdateErrorDiagnosis() != QARFilletLostRibbonDiagnosis) return lost;
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    const QARISpecObject_var& object = objects[i];
    if (!FirstEdgeOf(object) || GetRibbonForBrep(GetFillet(), QARFirstDesignatedAccess(object))) continue;
    // An element the user was asked about keeps its answer for the rest of the command.
    if (changeShapeAsked_.Locate(object) == 0) lost.Append(object);
  }
  return lost;
}

void QARPrtModifyVarFilletCommand::OfferChangeShape() {
  QARListValQARISpecObject_var lost, made;
  const QARListValQARISpecObject_var withoutRibbon = ElementsWithoutRibbon();
  for (int i = 1; i <= withoutRibbon.Size(); ++i) {
    const QARISpecObject_var& object = withoutRibbon[i];
    changeShapeAsked_.Append(object);
    if (const QARISpecObject_var duplicate = DuplicateLostElement(object)) {
      lost.Append(object);
      made.Append(duplicate);
    }
  }
  if (lost.Size() == 0) return;
  if (ManageErrorYesNo("Change shape panel", "QARPrtModifyVarFilletCommand", "ChangeShape") == QARDlgYesAnswer) {
    ChangeSpecifications(made, lost);
    return;
  }
  for (int i = 1; i <= made.Size(); ++i)
    if (const QARILifeCycleObject_var life{made[i].get()}) life->remove();
}

QARISpecObject_var QARPrtModifyVarFilletCommand::DuplicateLostElement(const QARISpecObject_var& element) {
  // With corner blends, the duplicate of an element of a shape also featurizes its C1 intersections.
  const bool c1 = prt_blend_corner && QARIShapeInOutAccess_var(GetFillet().get());
  QARISpecObject_var duplicate =
      QARDuplicateFilletElement(element, c1 ? MfFeaturizeC1Intersection : MfNoDuplicateFeature);
  // An intersection edge the command makes stands for the meeting of the features, as a picked one does.
  if (const QARIMfIntersectionEdge_var intersection{duplicate.get()}) intersection->SetIntersectionFlag(1);
  return duplicate;
}

void QARPrtModifyVarFilletCommand::ChangeSpecifications(QARListValQARISpecObject_var& newElements,
                                                        QARListValQARISpecObject_var& lostElements) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  // The points that leave are no longer edited together: a value given to the value editor's
  // parameter below would otherwise be copied into parameters the fillet no longer holds, which a
  // Cancel cannot give back.
  ResetDimensionHighlight();
  const std::vector<LostPointRecord> points = TakeLostVariationPoints(lostElements);
  const std::vector<LostPointRecord> limits = TakeLostLimitingPoints(lostElements);
  edge->RemoveEdges(lostElements);
  JournalObjects(WithdrawMethod(), lostElements, false);
  edge->AddEdges(newElements);
  const bool variable = edge->GetRadiusType() == 1;
  JournalObjects(variable ? "AddEdgeToFillet" : "AddObjectToFillet", newElements, variable);
  const QARListValQARISpecObject_var before = edge->GetVariationPoints();
  for (int j = 1; j <= newElements.Size(); ++j) {
    for (const LostPointRecord& point : points)
      if (point.index == j) ImposeAgainOn(newElements[j], point);
    for (const LostPointRecord& limit : limits)
      if (limit.index == j) LimitAgainOn(newElements[j], limit);
  }
  std::vector<QARIQvoParm_var> made = MakeHandlesOfNewPoints(before);
  SetDialogVidPointList("Vertex");
  if (!made.empty()) ShowNewPoints(std::move(made));
  if (!limits.empty()) {
    RefreshLimitingLists();
    DisplayPointLimiting(1);
  }
  RefreshEdgesField();
}

bool QARPrtModifyVarFilletCommand::LiesOnLost(const QARISpecObject_var& point,
                                              const QARListValQARISpecObject_var& lostElements,
                                              LostPointRecord& record) {
  const QARIMfPointOnEdge_var onEdge(point.get());
  QARISpecObject_var support;
  if (onEdge) QARXHContext::Guard([&] { support = onEdge->GetSupport(); });
  for (int j = 1; support && j <= lostElements.Size(); ++j) {
    if (!LiesOn(support, lostElements[j])) continue;
    record.index = j;
    QARXHContext::Guard([&] { PointPosition(point, record.at); });
    return true;
  }
  return false;
}

std::vector<QARPrtModifyVarFilletCommand::LostPointRecord> QARPrtModifyVarFilletCommand::TakeLostVariationPoints(
    const QARListValQARISpecObject_var& lostElements) {
  QARIEdgeFillet_var edge(GetFillet().get());
  std::vector<LostPointRecord> records;
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  // The values are read before any point leaves: a withdrawal moves the later points' ranks.
  std::vector<double> values;
  for (int i = 1; i <= points.Size(); ++i) {
    const QARIQvoParm_var value = edge->GetPointValueParameter(i);
    values.push_back(value ? value->GetRealValue() : 0.0);
  }
  for (int i = 1; i <= points.Size(); ++i) {
    LostPointRecord record;
    if (!LiesOnLost(points[i], lostElements, record)) continue;
    record.value = values[static_cast<size_t>(i - 1)];
    records.push_back(record);
    // The point leaves with its edge, rather than stay on an edge the fillet no longer holds.
    if (QARPrtVarFilletPoint* handle = PointHandleOf(points[i])) {
      handle->WithdrawFromFillet();
    } else {
      JournalPoint("WithdrawImposedVertex", points[i], nullptr);
      edge->WithdrawVariationPoint(points[i]);
    }
  }
  return records;
}

std::vector<QARPrtModifyVarFilletCommand::LostPointRecord> QARPrtModifyVarFilletCommand::TakeLostLimitingPoints(
    const QARListValQARISpecObject_var& lostElements) {
  std::vector<LostPointRecord> records;
  const QARListValQARISpecObject_var limits = LimitingElements();
  for (int i = limits.Size(); i >= 1; --i) {
    const QARIPrtLimitingElement_var limit(limits[i].get());
    LostPointRecord record;
    if (!limit || !LiesOnLost(limit->GetElement(), lostElements, record)) continue;
    if (QARSpecObject* held = QARSpecObject::From(limits[i].get()); held && held->HasAttribute("Kind"))
      record.kind = limit->GetKind();
    records.push_back(record);
    RemoveLimitingAt(i, true);
  }
  return records;
}

QARISpecObject_var QARPrtModifyVarFilletCommand::PointOnNewElementNear(const QARISpecObject_var& element,
                                                                       const QARMathPoint& at) {
  const QAREdge* cell = FirstEdgeOf(element);
  if (!cell) return nullptr;
  double along = 0.0;
  QARMathPoint nearest;
  QARMfPointOnEdgeServices::Project(*cell, at, along, nearest);
  return QARMfPointOnEdgeServices::CreatePointOnEdge(GetFillet(), element, along);
}

void QARPrtModifyVarFilletCommand::ImposeAgainOn(const QARISpecObject_var& element, const LostPointRecord& record) {
  const QARISpecObject_var point = PointOnNewElementNear(element, record.at);
  if (!point) return;
  StoreInValueEditor(record.value);
  double value = record.value;
  QARXHContext::Guard([&] {
    QARIEdgeFillet_var(GetFillet().get())->AddVariationPoint(point, value);
    JournalPoint("AddImposedVertex", point, &value);
  });
  if (value > 0.0)
    if (const QARIPrtEdgeFillet_var prt{GetFillet().get()}) prt->SetDefaultRadius(value);
}

void QARPrtModifyVarFilletCommand::LimitAgainOn(const QARISpecObject_var& element, const LostPointRecord& record) {
  const QARISpecObject_var point = PointOnNewElementNear(element, record.at);
  if (!point) return;
  const QARISpecObject_var limit = QARAddFilletLimitingElement(GetFillet(), point);
  JournalLimiting("AddLimitingElement", point);
  const QARIPrtLimitingElement_var made(limit.get());
  if (!made || !record.kind) return;
  int kind = *record.kind;
  made->SetKind(kind);
  JournalLimiting("put_LimitingElementKind", point, &kind);
}

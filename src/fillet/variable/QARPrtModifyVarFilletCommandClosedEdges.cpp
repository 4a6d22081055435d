// The variable fillet definition command's points on closed edges: an edge without ends has no
// place to measure a distance from, so a point picked on it is a shape-design point at a ratio of
// the edge's length from the edge's extremum, placed in a geometrical set of the part; the plain
// points the edge held become such points too.
#include <cmath>

#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/shapedesign.h"

namespace {

// What a shape-design element is made from lives with it, wherever it goes, and goes with it.
void HoldUnder(const QARISpecObject_var& owner, const QARISpecObject_var& element) {
  QARSpecObject* held = QARSpecObject::From(element.get());
  if (held && !held->GetFatherObject()) QARSpecObject::From(owner.get())->InsertChild(held);
}

// The directions the extremum of a closed edge is sought along: the first, then the second when
// the whole edge is extremal along the first.
constexpr double kFirstDirection[3] = {1, 2, 3};
constexpr double kSecondDirection[3] = {-2, 1, 0};

QARIZVNUseFactory_var UseFactoryOf(const QARISpecObject_var& fillet) {
  const QARIPrtContainer_var container(fillet ? fillet->GetFeatContainer().get() : nullptr);
  return QARIZVNUseFactory_var(container ? container->GetPart().get() : nullptr);
}

// The first edge cell of edge, or null.
QAREdge* FirstEdgeCell(const QARIMfBRepFeature_var& edge) {
  QARListValQARBaseUnknown_var accesses;
  if (edge) edge->GetBRepElements(accesses);
  const QARIBRepAccess_var access(accesses.Size() > 0 ? accesses[1].get() : nullptr);
  return access ? dynamic_cast<QAREdge*>(access->GetCell()) : nullptr;
}

QARMathPoint PositionOf(const QARISpecObject_var& point) {
  QARMathPoint at;
  if (QARPoint_var coordinates = QARPoint_var(point.get())) coordinates->GetCoordinates(at);
  return at;
}

// The extremum's result is a piece of the edge rather than a point.
bool IsExtremalPiece(const QARISpecObject_var& extremum) {
  const QARSpecObject* spec = QARSpecObject::From(extremum.get());
  const auto* body = spec ? dynamic_cast<const QARBody*>(spec->GetObject("Body")) : nullptr;
  if (!body) return false;
  const auto domains = body->GetDomains();
  return domains.size() == 1 && domains.front()->GetDimension() > 0;
}

}  // namespace

unsigned char QARPrtModifyVarFilletCommand::IsAClosedEdge(const QARIMfBRepFeature_var& edge) {
  if (IsInFunctionalContext() || !edge) return 0;
  // Each edge is answered for itself; the user is told only once in a run.
  const QARIShapeInOutAccess_var shape(GetFillet().get());
  const QARBody_var body = shape ? shape->GetInputBody() : nullptr;
  const QARBaseUnknown_var container = GetFillet()->GetFeatContainer();
  if (!IsClosedEdge(QARISpecObject_var(edge.get()), body.get(), container.get())) return 0;
  if (!closedEdgeTold_) ManageWarningOK("QARPrtErrorMsg", "PrtFilletInp57");
  closedEdgeTold_ = true;
  return 1;
}

HRESULT QARPrtModifyVarFilletCommand::ActSelectClosedEdge(const QARIREdge_var& edge, QARISpecObject_var& point) {
  if (!edge) return E_FAIL;
  QARListPtrQAREdge cells;
  edge->GetEdges(cells);
  QAREdge* cell = cells.Size() > 0 ? cells[1] : nullptr;
  for (int i = 1; i <= cells.Size(); ++i) cells[i]->Release();
  if (!cell) return E_FAIL;
  QARMathPoint met = cell->GetPoint();
  if (QARPathElement* picked = vertexAgent_->GetValue()) ComputePositionInContext(PickedPosition(picked, *cell), met);
  double along = 0.0;
  QARMathPoint onCurve;
  QARMfPointOnEdgeServices::Project(*cell, met, along, onCurve);
  HRESULT result = CreateWNBPointOnEdge(GetFilletRibbonEdge(edge), onCurve, point);
  if (SUCCEEDED(result)) result = DeleteUnnecessaryPOEC(edge);
  return result;
}

HRESULT QARPrtModifyVarFilletCommand::CreateWNBPointOnEdge(const QARIMfBRepFeature_var& edge,
                                                           const QARMathPoint& onCurve, QARISpecObject_var& result) {
  result = nullptr;
  const QARIZVNUseFactory_var factory = UseFactoryOf(GetFillet());
  const QARISpecObject_var curve(edge.get());
  if (!FirstEdgeCell(edge) || !factory) return E_FAIL;
  QARISpecObject_var reference;
  if (const HRESULT found = CreateExtremum(reference, edge, 0); FAILED(found)) return found;
  // The length along the edge's whole chain of cells from the extremum to the picked point, round
  // the chain.
  const double length = QARMfPointOnEdgeServices::GetChainLength(curve);
  const double fromStart = QARMfPointOnEdgeServices::ProjectOnChain(curve, onCurve);
  const double referenceFromStart = QARMfPointOnEdgeServices::ProjectOnChain(curve, PositionOf(reference));
  const double along = length > 0.0 ? std::fmod(fromStart - referenceFromStart + length, length) : 0.0;
  const double ratio = length > 0.0 ? along / length : 0.0;
  const QARIQvoParm_var parameter = QARIQvoParm_var::Adopt(QARCreateParameter("ratio", QARParmReal, ratio));
  const QARISpecObject_var point = factory->CreatePointOnCurve(curve, reference, parameter, 1);
  if (!point) return E_FAIL;
  QARSpecObject::From(point.get())->SetAttribute("Type", 2);
  HoldUnder(point, reference);
  result = point;
  QARBaseUnknown_var hidden(point.get());
  AddFeatureToBeHidden(hidden);
  return S_OK;
}

HRESULT QARPrtModifyVarFilletCommand::CreateExtremum(QARISpecObject_var& result, const QARIMfBRepFeature_var& edge,
                                                     int second) {
  result = nullptr;
  const QARIZVNUseFactory_var factory = UseFactoryOf(GetFillet());
  if (!factory || !edge) return E_FAIL;
  const double* along = second == 0 ? kFirstDirection : kSecondDirection;
  QARIQvoParm_var components[3];
  const char* names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i)
    components[i] = QARIQvoParm_var::Adopt(QARCreateParameter(names[i], QARParmInteger, along[i]));
  const QARISpecObject_var direction = factory->CreateDirection(components[0], components[1], components[2]);
  const QARISpecObject_var extremum = factory->CreateExtremum(QARISpecObject_var(edge.get()), direction, 0);
  if (!extremum) return E_FAIL;
  HoldUnder(extremum, direction);
  // A whole piece of the edge extremal along the first direction: the second is taken.
  if (second == 0 && IsExtremalPiece(extremum)) return CreateExtremum(result, edge, 1);
  result = extremum;
  return S_OK;
}

HRESULT QARPrtModifyVarFilletCommand::DeleteUnnecessaryPOEC(const QARIREdge_var& edge) {
  QARIPrtEdgeRibbon_var ribbon;
  HRESULT result = GetRibbonAssociatedToEdge(edge, ribbon);
  // Only a variable ribbon holds points.
  const QARIPrtVarEdgeRibbon_var variable(ribbon.get());
  const bool held = variable && QARIPrtVariableEdgeFilletRibbon_var(ribbon.get());
  const QARListValQARBaseUnknown_var points = held ? variable->GetPoints() : QARListValQARBaseUnknown_var();
  for (int i = 1; i <= points.Size(); ++i) {
    const QARIMfPointOnEdge_var plain(points[i].get());
    if (!plain) continue;
    QARMathPoint at;
    try {
      plain->Evaluate(at);
    } catch (QARError* error) {
      // A point whose edge is gone stays as it is.
      error->Flush();
      result = E_FAIL;
      continue;
    }
    QARPrtVarFilletPoint* handle = PointHandleOf(QARISpecObject_var(points[i].get()));
    QARISpecObject_var replacing;
    if (!handle || FAILED(CreateWNBPointOnEdge(GetFilletRibbonEdge(edge), at, replacing))) continue;
    handle->WithdrawFromFillet();
    ImposePointFeature(replacing, PositionOf(replacing));
    result = AgregateFeature(replacing);
  }
  ActRemovePoint(nullptr);
  return result;
}

HRESULT QARPrtModifyVarFilletCommand::AgregateFeature(const QARISpecObject_var& feature) {
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  QARSpecObject* placed = QARSpecObject::From(feature.get());
  if (!fillet || !placed) return E_FAIL;
  QARSpecObject* father = fillet->GetFatherObject();
  if (father && QARIZVNTool_var(father)) {
    if (!QARIMechanicalFeature_var(placed)) return E_FAIL;
    return father->InsertChild(placed);
  }
  const QARIPrtContainer_var container(fillet->GetFeatContainer().get());
  QARSpecObject* part = container ? QARSpecObject::From(container->GetPart().get()) : nullptr;
  if (!part) return E_FAIL;
  QARListValQARISpecObject_var sets;
  if (QARIDescendants_var descendants = QARIDescendants_var(part)) descendants->GetAllChildren("GeometricalSet", sets);
  QARSpecObject* set = nullptr;
  for (int i = 1; i <= sets.Size() && !set; ++i)
    if (!QARIMechanicalTool_var(sets[i].get())) set = QARSpecObject::From(sets[i].get());
  QARISpecObject_var made;
  if (!set) {
    made = QARIMechanicalRootFactory_var(part)->CreateGeometricalSet("", QARISpecObject_var(part), -1);
    set = QARSpecObject::From(made.get());
  }
  if (set && QARIMechanicalFeature_var(placed)) set->InsertChild(placed);
  return S_OK;
}

void QARPrtModifyVarFilletCommand::ImposeOnClosedEdge(const QARIREdge_var& edge) {
  QARISpecObject_var point;
  ActSelectClosedEdge(edge, point);
  for (QARPathElementAgent* agent : {featurePointAgent_, planeAgent_, vertexAgent_}) agent->InitializeAcquisition();
  // The point made is imposed even when the edge's plain points could not all be replaced (the
  // answer is then a failure too).
  if (!point) (new QARPrtFilletInputError(0x20009, "PrtFilletInp9", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  ImposePointFeature(point, PositionOf(point));
  AgregateFeature(point);
}

void QARPrtModifyVarFilletCommand::ImposePointFeature(const QARISpecObject_var& point, const QARMathPoint& position,
                                                      QARPathElement* highlighted) {
  double value = 0.0;
  if (!ImposeOldPointValue(point, value)) {
    value = NewPointValue();
    StoreInValueEditor(value);
    QARIEdgeFillet_var(GetFillet().get())->AddVariationPoint(point, value);
  }
  JournalPoint("AddImposedVertex", point, &value);
  ShowNewPoint(point, position, highlighted);
}

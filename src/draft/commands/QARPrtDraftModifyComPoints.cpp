// The draft definition command: the points of a variable-angle draft, each with its angle
// parameter and its handle.
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftParmActivator.h"
#include "notifications/QARPrtPointManipulatorNotification.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

namespace {

// The first cell a point feature designates, null when none.
QARCell* PointCellOf(const QARISpecObject_var& point) {
  QARListValQARBaseUnknown_var elements;
  if (QARIMfBRep_var brep{point}) brep->GetBRepElements(elements);
  for (int i = 1; i <= elements.Size(); ++i)
    if (QARIBRepAccess_var access{elements[i].get()}; access && access->GetCell()) return access->GetCell();
  return nullptr;
}

bool PositionOf(const QARISpecObject_var& point, QARMathPoint& position) {
  if (QARIMfPointOnEdge_var onEdge{point}) return SUCCEEDED(onEdge->Evaluate(position));
  QARCell* cell = PointCellOf(point);
  if (cell) position = cell->GetPoint();
  return cell != nullptr;
}

// The same feature, or two features on one vertex.
bool SamePoint(const QARISpecObject_var& a, const QARISpecObject_var& b) {
  if (QARPrtDraftModifyCom::SameElement(a, b)) return true;
  QARCell* cell = PointCellOf(a);
  return cell && cell == PointCellOf(b);
}

// The access of the list that designates edge.
QARIBRepAccess_var AccessOfEdge(const QARListValQARBaseUnknown_var& accesses, const QAREdge* edge) {
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()}; access && access->GetCell() == edge) return access;
  return QARIBRepAccess_var();
}

// The accesses to the cells an edge feature designates.
QARListValQARBaseUnknown_var CellsOf(const QARISpecObject_var& edge) {
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{edge}) brep->GetBRepElements(accesses);
  return accesses;
}

// An old point or edge makes the modeler raise one of its internal errors where it cannot answer;
// such an error only means that the answer is not to be had.
bool IsModelerInternalError(QARError* error, std::initializer_list<const char*> classes) {
  return std::any_of(classes.begin(), classes.end(), [error](const char* name) { return error->IsAKindOf(name); });
}

// A point's place reckoned along the chain of its edge's cells, as the draft places it, where the
// modeler cannot evaluate the point; false without an edge cell to reckon along.
bool ReckonAlongSupport(const QARIMfPointOnEdge_var& onEdge, QARMathPoint& position) {
  const QARISpecObject_var support = onEdge->GetSupport();
  const double length = QARMfPointOnEdgeServices::GetChainLength(support);
  const QARSpecObject* spec = QARSpecObject::From(onEdge.get());
  const QARIQvoParm_var distance(spec ? spec->GetObject("Distance") : nullptr);
  if (!distance || length <= 0.0) return false;
  const double along = std::clamp(distance->GetRealValue(), 0.0, length);
  position = QARMfPointOnEdgeServices::PointOnChain(support, spec->GetInteger("FromEnd") == 1 ? length - along : along);
  return true;
}

// Where a point the draft holds lies, read to know which ends of the neutral curve carry one.
// reckoned tells that the modeler could not give the place of a point its older modeler made, or
// of a point on a chain with a single end, so that the draft reckoned it.
bool HeldPointPosition(const QARISpecObject_var& point, QARMathPoint& position, bool& reckoned) {
  const QARIMfPointOnEdge_var onEdge(point);
  if (!onEdge) return PositionOf(point, position);
  try {
    return SUCCEEDED(onEdge->Evaluate(position));
  } catch (QARError* error) {
    if (!IsModelerInternalError(error, {"QARMfErrInternalError", "QARReportInternalError", "QARBasicTopInputError"}))
      throw;
    error->Flush();
  }
  const QARISpecObject_var support = onEdge->GetSupport();
  const QARListValQARBaseUnknown_var cells = CellsOf(support);
  const bool singleEnd = QARMfPointOnEdgeServices::GetPointRefusal(support) == QARMfPointOnEdgeServices::SingleEnd;
  const bool older = cells.Size() > 0 && QARGetBRepVersion(point.get()) < QARGetModelerBRepVersion();
  if (!singleEnd && !older) return false;
  reckoned = true;
  return ReckonAlongSupport(onEdge, position);
}

bool Designates(const QARISpecObject_var& edge, const QARCell* cell) {
  return AccessOfEdge(CellsOf(edge), dynamic_cast<const QAREdge*>(cell)) != nullptr;
}

bool HoldsPoint(const QARListValQARISpecObject_var& list, const QARISpecObject_var& element) {
  for (int i = 1; i <= list.Size(); ++i)
    if (SamePoint(list[i], element)) return true;
  return false;
}

}  // namespace

// A draft read as variable, or made by the variable creation, works on points.
void QARPrtDraftModifyCom::InitVariableMode() {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  if (sides->GetAngleMode() != 1 && _DraftType != kVariable) {
    _Variable = 0;
    return;
  }
  SetPanelDraftType(2);
  if (_DraftType == kVariable) SetAngleMode(1);
  _Variable = 1;
  CreateHandlesOfPoints();
}

void QARPrtDraftModifyCom::CreateHandlesOfPoints() {
  QARIPrtDraft_var sides = Sides();
  const QARListValQARISpecObject_var points = sides->GetVariablePoints();
  for (int i = 1; i <= points.Size(); ++i) {
    UpdatePanelPoints(points[i]);
    QARMathPoint position;
    if (!PositionOf(points[i], position)) continue;
    CreateParmHandle(position.GetX(), position.GetY(), position.GetZ(), sides->GetPointAngleParameter(points[i]),
                     points[i])
        ->SetVisibility(1);
  }
}

QARPrtDraftParmActivator* QARPrtDraftModifyCom::CreateParmHandle(double x, double y, double z,
                                                                 QARIQvoParm_var parameter, QARISpecObject_var point) {
  auto* handle = new QARPrtDraftParmActivator();
  handle->SetFather(this);
  handle->SetPosition(QARMathPoint(x, y, z));
  handle->SetParm(parameter);
  handle->SetPoint(point);
  handle->SetDraft(_Draft);
  handle->SetHandleList(&_PointHandles);
  _PointHandles.push_back(handle);
  if (QARIParmEvents_var events{parameter}; events && events->GetDispatcher())
    handle->SetCallbackId(events->GetDispatcher()->AddCallback([this](QARNotification*) { OnAngleParmChanged(); }));
  return handle;
}

void QARPrtDraftModifyCom::DiscardHandle(QARPrtDraftParmActivator* handle) {
  handle->Detach();
  handle->SetHandleList(nullptr);
  handle->RequestDelayedDestruction();
}

void QARPrtDraftModifyCom::DiscardHandlesOf(const QARISpecObject_var& point) {
  auto matches = [&](QARPrtDraftParmActivator* h) { return SamePoint(h->GetPoint(), point); };
  for (auto it = std::find_if(_PointHandles.begin(), _PointHandles.end(), matches); it != _PointHandles.end();
       it = std::find_if(_PointHandles.begin(), _PointHandles.end(), matches)) {
    QARPrtDraftParmActivator* handle = *it;
    _PointHandles.erase(it);
    DiscardHandle(handle);
  }
}

void QARPrtDraftModifyCom::ReleasePointHandles() {
  std::vector<QARPrtDraftParmActivator*> handles;
  handles.swap(_PointHandles);
  for (QARPrtDraftParmActivator* handle : handles) DiscardHandle(handle);
  HideAngleDimension();
}

void QARPrtDraftModifyCom::ShowAngleDimension(const QARIQvoParm_var& parameter) {
  HideAngleDimension();
  QARISpecObject_var draft(_Draft);
  const QARIPrtContainer_var container(draft ? draft->GetFeatContainer() : QARBaseUnknown_var());
  const QARIDimProvider_var provider(container ? container->GetPart() : QARISpecObject_var());
  QARHSO* hso = GetHSO();
  QARPathElement* dimension = nullptr;
  if (!provider || !hso || FAILED(provider->GetDimension(draft, parameter, &dimension)) || !dimension) return;
  hso->AddElement(dimension);
  _AngleDimension = QARBaseUnknown_var::Adopt(dimension);
}

void QARPrtDraftModifyCom::AddAngleDimensionConstraint(const QARIQvoParm_var& parameter) {
  QARISpecObject_var draft(_Draft);
  const QARIPrtContainer_var container(draft ? draft->GetFeatContainer() : QARBaseUnknown_var());
  const QARIDimProvider_var provider(container ? container->GetPart() : QARISpecObject_var());
  QARPathElement* dimension = nullptr;
  if (!provider || FAILED(provider->GetDimension(draft, parameter, &dimension))) return;
  if (dimension) dimension->Release();
  if (_DraftType != kVariable) return;
  // A functional shape shows the constraints it is told of.
  const QARIPrtFunctionalShape_var functional(GiveMyFeature());
  const QARISpecObject_var shape = functional ? functional->GetShapeFeature() : QARISpecObject_var();
  const QARIGeometricalElement_var geometry(shape);
  const QARIModelEvents_var events(shape);
  if (!geometry || !geometry->GetBodyResult() || !events) return;
  auto announcement = QARHandle<QARMuiAppendConstraint>::Adopt(new QARMuiAppendConstraint(shape->GetImpl()));
  events->Dispatch(announcement.get());
}

void QARPrtDraftModifyCom::HideAngleDimension() {
  if (!_AngleDimension) return;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(_AngleDimension.get());
  _AngleDimension = QARBaseUnknown_var();
}

// A handle on a point that is no point on an edge (a vertex an older session held) stays as it is.
void QARPrtDraftModifyCom::RefreshPointHandles(const QARListValQARISpecObject_var& points) {
  for (QARPrtDraftParmActivator* handle : _PointHandles) {
    if (!QARIMfPointOnEdge_var(handle->GetPoint())) continue;
    handle->Prehighlight(HoldsPoint(points, handle->GetPoint()) ? 1 : 0);
    handle->SetVisibility(1);
    handle->Refresh();
  }
}

void QARPrtDraftModifyCom::SetPointHandlesState(int state) {
  for (QARPrtDraftParmActivator* handle : _PointHandles) handle->SetState(state);
}

void QARPrtDraftModifyCom::RemoveVariablePoints(const QARListValQARISpecObject_var& points) {
  // A point the panel chose for replacement may be among those going: the next pick adds.
  _PendingPoint = nullptr;
  QARIPrtDraft_var sides = Sides();
  if (!sides || points.Size() == 0) return;
  for (int i = points.Size(); i >= 1; --i) {
    QARListValQARISpecObject_var one;
    one.Append(points[i]);
    sides->RemoveVariablePoints(one);
    LogReferenceCall(points[i], "RemoveVariablePoint", 0);
    DiscardHandlesOf(points[i]);
  }
  ResetPreviewVisu();
  RefreshAfterChange();
}

// The handles go; the draft's points are the caller's.
void QARPrtDraftModifyCom::RemoveAllVariablePoints() {
  QARIPrtDraft_var sides = Sides();
  if (sides && sides->GetAngleMode() == 1) {
    SetPanelPoints(QARListValQARISpecObject_var());
    ReleasePointHandles();
  }
  UpdatePullDirArrow();
}

void QARPrtDraftModifyCom::UpdateVariableHandles() {
  QARIPrtDraft_var sides = Sides();
  if (!sides || sides->GetAngleMode() != 1) return;
  try {
    QARListValQARBaseUnknown_var accesses;
    sides->GetNeutralCurveEdges(accesses);
    QARListPtrQARCell edges, endEdges;
    for (int i = 1; i <= accesses.Size(); ++i)
      if (QARIBRepAccess_var access{accesses[i].get()}) edges.Append(access->GetCell());
    std::vector<QARMathPoint> ends;
    QARPrtHybridTopoServices::GetEdgesLimits(edges, 1, GetPart(), 0, 0, ends, endEdges);
    if (ends.empty() || endEdges.Size() == 0) return;
    const size_t kept = ends.size() == 2 && endEdges.Size() == 2 ? 2 : 1;
    std::vector<bool> carried(kept, false);
    const QARListValQARISpecObject_var held = sides->GetVariablePoints();
    for (int i = 1; i <= held.Size(); ++i) {
      bool reckoned = false;
      QARMathPoint at;
      const bool placed = HeldPointPosition(held[i], at, reckoned);
      // A point the draft could only reckon stands for the first end: no second point goes there.
      if (reckoned) carried[0] = true;
      for (size_t e = 0; placed && e < kept; ++e)
        if (at.DistanceTo(ends[e]) <= LengthTolerance()) carried[e] = true;
    }
    for (size_t e = 0; e < kept; ++e) {
      const auto* edge = dynamic_cast<const QAREdge*>(endEdges[static_cast<int>(e) + 1]);
      if (carried[e] || !edge) continue;
      if (const QARISpecObject_var point = MakeEndPoint(AccessOfEdge(accesses, edge), ends[e], e == 0))
        TakePoint(point, ends[e]);
    }
  } catch (QARError* error) {
    ShowError(error);
  }
}

QARISpecObject_var QARPrtDraftModifyCom::MakeEndPoint(const QARIBRepAccess_var& endEdge, const QARMathPoint& end,
                                                      bool first) {
  const QARISpecObject_var edge = FindPointSupportEdge(endEdge);
  if (!edge) return QARISpecObject_var();
  const double along = QARMfPointOnEdgeServices::ProjectOnChain(edge, end);
  if (QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(_Draft, edge, along)) return point;
  switch (QARMfPointOnEdgeServices::GetPointRefusal(edge)) {
    case QARMfPointOnEdgeServices::NoRefusal:
      throw new QARPrtDraftInputError(0x200016, "PrtDraftInp16", "QARPrtErrorMsg");
    case QARMfPointOnEdgeServices::SingleEnd: {
      // A chain with a single end carries no point at its ends: the first end of the neutral
      // curve takes its point on its own edge cell; the second end goes without.
      if (!first) return QARISpecObject_var();
      const QARIFeaturize_var featurize(endEdge.get());
      const QARISpecObject_var cell = featurize ? featurize->Featurize(MfTemporaryBody) : QARISpecObject_var();
      return cell ? QARMfPointOnEdgeServices::CreatePointOnEdge(_Draft, cell,
                                                                QARMfPointOnEdgeServices::ProjectOnChain(cell, end))
                  : QARISpecObject_var();
    }
    case QARMfPointOnEdgeServices::OlderModeler:
      break;
  }
  // The multi-cell edge of an older modeler takes no point at its ends.
  return QARISpecObject_var();
}

void QARPrtDraftModifyCom::RemoveOrphanPoints(const QARListValQARISpecObject_var& before) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || _Variable != 1) return;
  const QARListValQARISpecObject_var now = sides->GetVariablePoints();
  for (int i = 1; i <= before.Size(); ++i) {
    if (!HoldsPoint(now, before[i])) DiscardHandlesOf(before[i]);
  }
  ActPointManipulated(nullptr);
}

void QARPrtDraftModifyCom::ForgetDroppedPoints(const QARListValQARISpecObject_var& before) {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  const QARListValQARISpecObject_var now = sides->GetVariablePoints();
  bool dropped = false;
  for (int i = 1; i <= before.Size(); ++i) {
    if (HoldsPoint(now, before[i])) continue;
    LogReferenceCall(before[i], "RemoveVariablePoint", 0);
    DiscardHandlesOf(before[i]);
    dropped = true;
  }
  if (dropped) ActPointManipulated(nullptr);
}

// An angle changed through a handle or the panel: a variable draft's next default is that angle.
void QARPrtDraftModifyCom::OnAngleParmChanged() {
  if (QARIPrtDraft_var sides = Sides()) {
    ApplyPanelAngle();
    if (sides->GetAngleMode() == 1) {
      _DefaultAngle = GetPanelAngleValue();
      _StoreAngleFlag = 1;
    }
  }
  ResetPreviewVisu();
  RefreshAfterChange();
}

void QARPrtDraftModifyCom::WatchDraftAngle() {
  UnwatchDraftAngle();
  _AngleParameter = _Draft ? _Draft->GetAngleParameter(1) : QARIQvoParm_var();
  if (QARIParmEvents_var events{_AngleParameter}; events && events->GetDispatcher())
    _AngleCallback = events->GetDispatcher()->AddCallback([this](QARNotification*) { OnAngleParmChanged(); });
}

void QARPrtDraftModifyCom::UnwatchDraftAngle() {
  if (QARIParmEvents_var events{_AngleParameter}; events && events->GetDispatcher() && _AngleCallback != 0)
    events->GetDispatcher()->RemoveCallback(_AngleCallback);
  _AngleCallback = 0;
  _AngleParameter = QARIQvoParm_var();
}

void QARPrtDraftModifyCom::FillPanelPoints(const QARListValQARISpecObject_var& points) {
  SetPanelPoints(points);
  for (int i = 1; i <= points.Size(); ++i) UpdatePanelPoints(points[i]);
}

// ---------------------------------------------------------------------------------------------
// Actions
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::ActPointField(void*) {
  _Point->InitializeAcquisition();
  SetPointHandlesState(0);
  SetPointHandlesState(1);
  return true;
}

bool QARPrtDraftModifyCom::LeaveSelPointState(void*) {
  _Point->InitializeAcquisition();
  SetPointHandlesState(0);
  return true;
}

namespace {

// Where the pointer met the picked cell, when the pick says so.
QARMathPoint PickedPosition(QARPathElement* path, const QARCell& cell) {
  for (path->InitToLeafElement(); QARBaseUnknown* object = path->NextFatherElement();)
    if (auto* intersection = dynamic_cast<QARGraphicElementIntersection*>(object)) return intersection->GetPoint();
  return cell.GetPoint();
}

}  // namespace

QARISpecObject_var QARPrtDraftModifyCom::FindPointSupportEdge(const QARIBRepAccess_var& edge) {
  QARCell* cell = edge ? edge->GetCell() : nullptr;
  if (!cell) return QARISpecObject_var();
  // A point already on that edge lends its support, so the draft's points share one edge feature.
  const QARListValQARISpecObject_var points = Sides()->GetVariablePoints();
  for (int i = 1; i <= points.Size(); ++i) {
    const QARIMfPointOnEdge_var onEdge(points[i]);
    QARSpecObject* spec = onEdge ? QARSpecObject::From(points[i].get()) : nullptr;
    QARISpecObject_var support(spec ? spec->GetObject("Edge") : nullptr);
    if (support && Designates(support, cell)) return support;
  }
  QARIFeaturize_var featurize(edge.get());
  const QARISpecObject_var featurized = featurize ? featurize->Featurize(MfTemporaryBody) : QARISpecObject_var();
  // The draft keeps the edge its points lie on among its descendants.
  if (QARIDescendants_var descendants{_Draft}; featurized && descendants) descendants->AddChild(featurized.get());
  return featurized;
}

bool QARPrtDraftModifyCom::FindPointPlace(QARPathElement* path, PointPlace& place) {
  // A plane of space, that stands for no element of the model, gives no place.
  if (QARBaseUnknown* plane = path->FindElement("QARPlane"); plane && !QARIBRepAccess_var(plane))
    throw new QARPrtFilletInputError(0x20015, "PrtFilletInp15", "QARPrtErrorMsg");
  const QARBaseUnknown_var picked = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassId()));
  const QARIBRepAccess_var access(picked.get());
  QARCell* cell = access ? access->GetCell() : nullptr;
  if (auto* edge = dynamic_cast<QAREdge*>(cell)) {
    QARMathPoint met;
    ComputePositionInContext(PickedPosition(path, *edge), met);
    place.edge = FindPointSupportEdge(access);
    QARMfPointOnEdgeServices::Project(*edge, met, place.along, place.position);
  } else if (auto* vertex = dynamic_cast<QARVertex*>(cell)) {
    place.position = vertex->GetPoint();
    // The vertex ends its edge: the point sits exactly there.
    for (QAREdge* around : vertex->GetEdges()) {
      place.edge = FindPointSupportEdge(QARBRepDecode(_Draft.get(), around, access->GetBody()));
      if (!place.edge) continue;
      place.along = vertex == around->GetStartVertex() ? 0.0 : around->GetLength();
      break;
    }
  } else if (QARPoint_var point = QARPoint_var(path->FindElement("QARPoint"))) {
    point->GetCoordinates(place.position);
  }
  if (!place.edge) ProjectOnNeutralCurve(place);
  // The edge feature of several cells that a point already on it lends is measured along its chain.
  if (place.edge && CellsOf(place.edge).Size() > 1)
    place.along = QARMfPointOnEdgeServices::ProjectOnChain(place.edge, place.position);
  return place.edge != nullptr;
}

// The nearest edge of the neutral curve, when the place is within the part's length tolerance.
void QARPrtDraftModifyCom::ProjectOnNeutralCurve(PointPlace& place) {
  QARListValQARBaseUnknown_var edges;
  Sides()->GetNeutralCurveEdges(edges);
  QARIBRepAccess_var nearest;
  double best = std::numeric_limits<double>::infinity(), bestAlong = 0.0;
  for (int i = 1; i <= edges.Size(); ++i) {
    const QARIBRepAccess_var access(edges[i].get());
    const auto* edge = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
    double along = 0.0;
    QARMathPoint nearestPoint;
    const double distance = edge ? QARMfPointOnEdgeServices::Project(*edge, place.position, along, nearestPoint) : best;
    if (distance >= best) continue;
    best = distance;
    bestAlong = along;
    nearest = access;
  }
  if (!nearest || best > LengthTolerance()) return;
  place.edge = FindPointSupportEdge(nearest);
  place.along = bestAlong;
}

double QARPrtDraftModifyCom::LengthTolerance() {
  QARISpecObject_var draft(_Draft);
  const QARIPrtContainer_var container(draft ? draft->GetFeatContainer() : QARBaseUnknown_var());
  const QARGeoFactory_var factory = container ? container->GetGeoFactory() : QARGeoFactory_var();
  return QARGetDefaultTolerance() * (factory ? factory->GetToleranceScale() : 1.0);
}

// A picked edge, vertex or point becomes a point on an edge of the draft, with the angle the panel
// shows; a point the draft holds already there only becomes the current one.
bool QARPrtDraftModifyCom::ActSelectPoint(void*) {
  QARIPrtDraft_var sides = Sides();
  // The point the panel asked to replace goes before its replacement is placed.
  if (_PendingPoint) {
    QARListValQARISpecObject_var replaced;
    replaced.Append(_PendingPoint);
    _PendingPoint = nullptr;
    RemoveVariablePoints(replaced);
  }
  // Held here: re-initialising an agent releases the path it was given.
  QARHandle<QARPathElement> path(Point->GetValue());
  if (QARPathElement* feature = ZeroDimFeature->GetValue()) {
    path = feature;
    ZeroDimFeature->InitializeAcquisition();
  }
  try {
    PointPlace place;
    if (sides && path) {
      if (!FindPointPlace(path.get(), place))
        throw new QARPrtDraftInputError(0x20009, "PrtDraftInp9", "QARPrtErrorMsg");
      const QARListValQARISpecObject_var held = sides->GetVariablePoints();
      QARListValQARISpecObject_var current;
      for (int i = 1; i <= held.Size(); ++i)
        if (QARMathPoint at; PositionOf(held[i], at) && at.DistanceTo(place.position) <= LengthTolerance())
          current.Append(held[i]);
      if (current.Size() > 0) {
        RefreshPointHandles(current);
        ActPointManipulated(nullptr);
      } else {
        AddPointAt(place);
      }
    }
  } catch (QARError* error) {
    ShowError(error);
    FillPanelPoints(sides ? sides->GetVariablePoints() : QARListValQARISpecObject_var());
  }
  Point->InitializeAcquisition();
  return true;
}

void QARPrtDraftModifyCom::AddPointAt(const PointPlace& place) {
  const QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(_Draft, place.edge, place.along);
  if (!point) {
    QARError* error = CheckEdgeChain(place.edge);
    throw error ? error : new QARPrtDraftInputError(0x200016, "PrtDraftInp16", "QARPrtErrorMsg");
  }
  TakePoint(point, place.position);
}

void QARPrtDraftModifyCom::TakePoint(const QARISpecObject_var& point, const QARMathPoint& at) {
  QARIPrtDraft_var sides = Sides();
  UpdatePanelPoints(point);
  const double angle = GetPanelAngleValue();
  QARIQvoParm_var parameter = sides->AddVariablePoint(point, angle);
  LogPointCall(point, angle);
  QARMathPoint position = at;
  PositionOf(point, position);
  CreateParmHandle(position.GetX(), position.GetY(), position.GetZ(), parameter, point)->SetVisibility(1);
  SetPanelOKSensitivity(true);
  AddAngleDimensionConstraint(parameter);
  ShowAngleDimension(parameter);
  SetPanelDraftAngle(parameter);
  ResetPreviewVisu();
  RefreshAfterChange();
}

// The points changed. A handle that is taking its point away tells before it does so: that point
// is journaled as removed and no longer shown.
bool QARPrtDraftModifyCom::ActPointManipulated(void*) {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  auto* manipulation = dynamic_cast<QARPrtPointManipulatorNotification*>(_PointManip->GetCurrentNotification());
  QARAuiActivator* sender = manipulation ? manipulation->GetPointManipulatorAgent() : nullptr;
  auto mine = std::find_if(_PointHandles.begin(), _PointHandles.end(),
                           [sender](QARPrtDraftParmActivator* h) { return sender && h == sender; });
  QARISpecObject_var leaving =
      mine != _PointHandles.end() && (*mine)->GetState() == 1 ? (*mine)->GetPoint() : QARISpecObject_var();
  if (leaving) LogReferenceCall(leaving, "RemoveVariablePoint", 0);
  QARListValQARISpecObject_var points;
  const QARListValQARISpecObject_var held = sides->GetVariablePoints();
  for (int i = 1; i <= held.Size(); ++i)
    if (!leaving || !SamePoint(held[i], leaving)) points.Append(held[i]);
  FillPanelPoints(points);
  _PointManip->InitializeAcquisition();
  const QARIQvoParm_var current =
      points.Size() > 0 ? sides->GetPointAngleParameter(points[points.Size()]) : _Draft->GetAngleParameter(1);
  if (points.Size() > 0)
    ShowAngleDimension(current);
  else
    HideAngleDimension();
  SetPanelDraftAngle(current);
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

bool QARPrtDraftModifyCom::ClearPoints(void*) {
  if (QARIPrtDraft_var sides = Sides()) RemoveVariablePoints(sides->GetVariablePoints());
  ActPointManipulated(nullptr);
  ClearSelectPoints->InitializeAcquisition();
  UpdatePullDirArrow();
  return true;
}

bool QARPrtDraftModifyCom::IsPointPick(QARDialogAgent* agent, void*) {
  auto* picking = dynamic_cast<QARPathElementAgent*>(agent);
  QARBaseUnknown* picked = picking ? picking->GetElementValue() : nullptr;
  if (QARPoint_var(picked) || dynamic_cast<QARPlane*>(picked)) return true;
  QARIBRepAccess_var access(picked);
  return access && access->GetCell() && access->GetCell()->GetDimension() < 2;
}

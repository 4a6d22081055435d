// The variable fillet definition command's reading of a point pick: where on the fillet's ribbons
// a picked vertex or point of an edge lies, what point it makes there (a point on the edge, or a
// vertex feature in vertex mode with corner blends), the refusals of picks off the ribbons, and
// the radius kind a pick on a constant fillet switches and a refused pick gives back.
#include <algorithm>

#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/commandheader.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

void Throw(int id, const char* key) {
  (new QARPrtFilletInputError(id, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

// The feature that made the picked cell is a feature of a body: a geometrical set's is not.
bool OfBodyFeature(const QARIBRepAccess_var& access) {
  const QARISpecObject_var feature = access->GetSpecObject();
  const QARISpecObject_var father = feature ? feature->GetFather() : nullptr;
  return QARIShapeFeatureBody_var(feature.get()) && QARIMechanicalTool_var(father.get());
}

}  // namespace

QARMathPoint QARPrtModifyVarFilletCommand::PickedPosition(QARPathElement* path, const QARCell& cell) {
  for (path->InitToLeafElement(); QARBaseUnknown* object = path->NextFatherElement();)
    if (auto* intersection = dynamic_cast<QARGraphicElementIntersection*>(object)) return intersection->GetPoint();
  return cell.GetPoint();
}

QARIBRepAccess_var QARPrtModifyVarFilletCommand::PickedAccess(QARPathElement* path) {
  const QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassId()));
  return QARIBRepAccess_var(found.get());
}

QARPrtModifyVarFilletCommand::PointPlace QARPrtModifyVarFilletCommand::LocatePointPlace(QARPathElement* path) {
  const QARIBRepAccess_var access = PickedAccess(path);
  QARCell* cell = access ? access->GetCell() : nullptr;
  PointPlace place;
  if (auto* picked = dynamic_cast<QAREdge*>(cell)) {
    QARMathPoint met;
    ComputePositionInContext(PickedPosition(path, *picked), met);
    QARMfPointOnEdgeServices::Project(*picked, met, place.along, place.position);
    PlaceOnPickedEdge(access, place);
    return place;
  }
  auto* vertex = dynamic_cast<QARVertex*>(cell);
  if (!vertex) Throw(0x20038, "PrtFilletInp38");
  if (!IsInShapeContext() && !OfBodyFeature(access)) Throw(0x20014, "PrtFilletInp14");
  const QARIBRepAccess_var around = EdgeAtVertex(vertex, access);
  if (!around) Throw(0x20003, "PrtFilletInp3");
  const auto* edge = static_cast<QAREdge*>(around->GetCell());
  place.position = vertex->GetPoint();
  place.along = vertex == edge->GetStartVertex() ? 0.0 : edge->GetLength();
  place.cell = edge;
  if (vertex == edge->GetStartVertex())
    place.extremity = 0.0;
  else if (vertex == edge->GetEndVertex())
    place.extremity = 1.0;
  if (prt_blend_corner && VertexMode()) place.vertex = QARIFeaturize_var(access.get())->Featurize(MfTemporaryBody);
  PlaceOnPickedEdge(around, place);
  return place;
}

void QARPrtModifyVarFilletCommand::PlaceOnPickedEdge(const QARIBRepAccess_var& access, PointPlace& place) {
  if (const QARIMfBRepFeature_var ribbon = GetFilletRibbonEdge(QARIREdge_var(access.get()))) {
    // An object of the fillet whose edges its support no longer makes takes no point.
    const QARIMfBRep_var designation(ribbon.get());
    place.refused = designation && FAILED(designation->IsAvailable());
    place.ribbon = QARISpecObject_var(ribbon.get());
  } else if (!GetRibbonForBrep(GetFillet(), access)) {
    Throw(0x20003, "PrtFilletInp3");
  }
  place.edge = QARIFeaturize_var(access.get())->Featurize(MfTemporaryBody);
}

QARIBRepAccess_var QARPrtModifyVarFilletCommand::EdgeAtVertex(QARVertex* vertex, const QARIBRepAccess_var& access) {
  std::vector<QARIBRepAccess_var> around;
  for (QAREdge* edge : vertex->GetEdges())
    if (const QARIBRepAccess_var decoded = QARBRepDecode(GetFillet().get(), edge, access->GetBody()))
      around.push_back(decoded);
  for (const QARIBRepAccess_var& edge : around)
    if (GetFilletRibbonEdge(QARIREdge_var(edge.get()))) return edge;
  // An edge the fillet's propagation reaches carries the point as well: the last one found.
  QARIBRepAccess_var reached;
  for (const QARIBRepAccess_var& edge : around)
    if (GetPSOEdge(QARIREdge_var(edge.get())) != 0) reached = edge;
  return reached;
}

QARISpecObject_var QARPrtModifyVarFilletCommand::CreatePickedPoint(const PointPlace& place) {
  if (place.vertex) return place.vertex;
  // A ribbon edge of several cells carries points only where the modeler can place them on it.
  switch (place.ribbon ? QARMfPointOnEdgeServices::GetPointRefusal(place.ribbon)
                       : QARMfPointOnEdgeServices::NoRefusal) {
    case QARMfPointOnEdgeServices::SingleEnd:
      Throw(0x20009, "PrtFilletInp9");
      break;
    case QARMfPointOnEdgeServices::OlderModeler:
      Throw(0x20013, "PrtFilletInp13");
      break;
    case QARMfPointOnEdgeServices::NoRefusal:
      break;
  }
  if (QARISpecObject_var atRatio = CreatePointAtGlobalRatio(place)) return atRatio;
  QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(GetFillet(), place.edge, place.along);
  if (!point) Throw(0x20009, "PrtFilletInp9");
  return point;
}

void QARPrtModifyVarFilletCommand::FollowBroughtEdge(const PointPlace& place) {
  // The setting is read at each pick, so that a user may change it within a run.
  if (!place.ribbon && place.edge && QARGetEnvValue("FILLET_REMOVE_VAR_CREATED_EDGES", nullptr) == 0) {
    QARISpecAttrAccess_var access(GetFillet().get());
    QARSpecAttrKey key = access ? access->GetAttrKey("TemporaryList") : QARSpecAttrKey();
    if (access && key.IsNull()) key = access->CreateAttribute("TemporaryList", QARAttrKindObjectList);
    if (!key.IsNull()) access->AppendSpecObject(key, place.edge.get());
  }
  RemoveElementsFromISO();
  PropagateFillet();
  RefreshEdgesField();
}

void QARPrtModifyVarFilletCommand::RefuseLostObject() {
  QARHSO* hso = GetHSO();
  for (QARPathElementAgent* agent : {partingAgentBidim_, partingAgentPoint_, partingAgentZeroDim_, partingAgentRsur_}) {
    if (!agent) continue;
    if (QARPathElement* held = agent->GetValue(); held && hso) hso->RemoveElement(held);
    agent->InitializeAcquisition();
  }
  if (partingAgent_) partingAgent_->InitializeAcquisition();
  ManageError(new QARPrtFilletInputError(0x20043, "PrtFilletInp43", "QARPrtErrorMsg"));
}

bool QARPrtModifyVarFilletCommand::VertexMode() {
  QARCommandHeader* header = QARCommandHeader::GetHeaderFromList("USMHGeometry", 1);
  if (!header || !header->IsAKindOf("QARAfrSelectionModeHeader")) return false;
  const bool on = static_cast<QARAfrSelectionModeHeader*>(header)->IsOn();
  const bool reversed = new_behavior_vertices && userFilterListener_ && userFilterListener_->GetIntersectionMode() == 1;
  return reversed ? !on : on;
}

int QARPrtModifyVarFilletCommand::GetPSOEdge(const QARIREdge_var& edge) {
  // The propagation is computed for the question alone: the preselected set is the user's.
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!prt || !edge) return 0;
  QARListPtrQARCell filled;
  const QARListPtrQARCell propagated = PropagatedObjects(prt->GetKeepEdges(), filled).value_or(QARListPtrQARCell());
  QARListPtrQAREdge cells;
  edge->GetEdges(cells);
  int found = 0;
  for (int i = 1; i <= cells.Size(); ++i) {
    for (int j = 1; j <= propagated.Size() && !found; ++j) found = propagated[j] == cells[i] ? 1 : 0;
    for (int j = 1; j <= filled.Size() && !found; ++j) found = filled[j] == cells[i] ? 1 : 0;
    cells[i]->Release();
  }
  return found;
}

QARPrtModifyVarFilletCommand::KindBeforePick QARPrtModifyVarFilletCommand::MakeVariableForPick() {
  KindBeforePick before;
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  const QARIEdgeFillet_var edge(GetFillet().get());
  if (!prt || !edge) return before;
  before.stored = prt->GetVariationType();
  if (before.stored != 0 || edge->GetRadiusType() == 1) return before;
  prt->SetVariationType(1);
  // Each kind a pick stores is journaled: the replay has no pick to store it.
  JournalInteger("put_VariationType", 1);
  oldVariableEdges_ = 1;
  ActCreateDimensions(ActivePart());
  before.switched = true;
  return before;
}

void QARPrtModifyVarFilletCommand::RestoreKindAfterRefusal(const KindBeforePick& before) {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  const QARIEdgeFillet_var edge(GetFillet().get());
  if (!prt || !edge) return;
  if (edge->GetVariationPoints().Size() > 0) {
    SetDialogVidPointList("");
    return;
  }
  if (before.stored != 0) return;
  ActCreateDimensions(ActivePart());
  oldVariableEdges_ = before.switched ? 0 : 1;
  prt->SetVariationType(before.switched ? 0 : 1);
  JournalInteger("put_VariationType", before.switched ? 0 : 1);
}

// The fillet definition command base: a limiting point asked on an edge of the fillet, where the
// pointer met the edge.
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/services/FilletElementCells.h"
#include "framework/commands/OneElementList.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/path.h"

namespace {

constexpr int kIntersectionPropagation = 8;

[[noreturn]] void Refuse(int id, const char* key) {
  (new QARPrtFilletInputError(id, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

// Where the pointer met the picked edge, when the pick says so; else a point of the edge.
QARMathPoint PickedPosition(QARPathElement& path, const QARCell& cell) {
  for (path.InitToLeafElement(); QARBaseUnknown* object = path.NextFatherElement();)
    if (auto* met = dynamic_cast<QARGraphicElementIntersection*>(object)) return met->GetPoint();
  return cell.GetPoint();
}

// The journal of an edge that joined the fillet's objects, as the edge fillet commands journal a
// picked edge, so that a macro adds it before the point that lies on it.
void JournalJoinedEdge(const QARISpecObject_var& fillet, const QARISpecObject_var& edge) {
  QARIEdgeFillet_var edgeFillet(fillet.get());
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item || !edgeFillet) return;
  const bool variable = edgeFillet->GetRadiusType() == 1;
  item->SetMethod(variable ? "AddEdgeToFillet" : "AddObjectToFillet", variable ? 2 : 1);
  item->SetReceiver(variable ? OrvekVarRadEdgeFillet::ClassName() : OrvekConstRadEdgeFillet::ClassName(), fillet.get());
  item->SetObjectArgument(1, QARBaseUnknown_var(GetReferenceFromSpec(edge.get()).get()).get(), 1, 1);
  if (variable) item->SetRealArgument(2, edgeFillet->GetRadius());
  QARIExecLogEnv::InsertLogItem(item);
}

}  // namespace

QARIBRepAccess_var QARPrtModifyBaseFilletCommand::PickedEdgeAccess(QARPathElement* picked) {
  if (!picked || !picked->FindElement("QARIREdge")) return nullptr;
  const QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(picked->SearchObject(QARIBRepAccess::ClassId()));
  return QARIBRepAccess_var(found.get());
}

QARISpecObject_var QARPrtModifyBaseFilletCommand::MakeLimitingPointOnEdge(QARPathElement* picked) {
  const QARIBRepAccess_var access = PickedEdgeAccess(picked);
  auto* edge = dynamic_cast<QAREdge*>(access ? access->GetCell() : nullptr);
  if (!edge) Refuse(0x20003, "PrtFilletInp3");
  QARIEdgeFillet_var fillet(GetFillet().get());
  const int propagation = fillet ? fillet->GetPropagation() : 0;
  if (propagation == kIntersectionPropagation) Refuse(0x20052, "PrtFilletInp52");
  QARISpecObject_var added;
  QARISpecObject_var support;
  try {
    if (!GetFilletRibbonEdge(QARIREdge_var(access.get()))) {
      RefuseOwnEdge(edge);
      // An edge the fillet's ribbon runs along without being one of its objects joins them.
      if (!GetRibbonForBrep(GetFillet(), access)) Refuse(0x20003, "PrtFilletInp3");
      added = JoinEdgeToFillet(access);
    }
    support = QARIFeaturize_var(access.get())->Featurize(MfTemporaryBody);
  } catch (QARError*) {
    if (added) fillet->RemoveEdges(OneElementList(added));
    throw;
  }
  QARMathPoint met;
  ComputePositionInContext(PickedPosition(*picked, *edge), met);
  double along = 0.0;
  QARMathPoint nearest;
  QARMfPointOnEdgeServices::Project(*edge, met, along, nearest);
  // A closed chain of several edges with a single end carries no point.
  QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(GetFillet(), support, along);
  if (added && !point) fillet->RemoveEdges(OneElementList(added));
  if (!point) Refuse(0x20025, "PrtFilletInp25");
  if (added) AnnounceJoinedEdge(added);
  return point;
}

void QARPrtModifyBaseFilletCommand::LayPointOnFillet(const QARISpecObject_var& point) {
  const QARIBRepAccess_var under = GetBRepUnderPoint(GetFillet(), point);
  if (!GetRibbonForBrep(GetFillet(), under)) Refuse(0x20003, "PrtFilletInp3");
  if (GetFilletRibbonEdge(QARIREdge_var(under.get()))) return;
  RefuseOwnEdge(under->GetCell());
  AnnounceJoinedEdge(JoinEdgeToFillet(under));
}

// An edge the fillet fillets, where its result holds no ribbon yet, carries no point.
void QARPrtModifyBaseFilletCommand::RefuseOwnEdge(const QARCell* edge) {
  if (IsResolvedFilletEdge(GetFillet(), edge)) Refuse(0x20043, "PrtFilletInp43");
}

QARISpecObject_var QARPrtModifyBaseFilletCommand::JoinEdgeToFillet(const QARIBRepAccess_var& access) {
  const QARIFeaturize_var featurize(access.get());
  QARISpecObject_var added = featurize ? featurize->Featurize(MfTemporaryBody) : nullptr;
  QARIEdgeFillet_var fillet(GetFillet().get());
  if (!added || !fillet || FAILED(fillet->AddEdges(OneElementList(added)))) Refuse(0x20003, "PrtFilletInp3");
  return added;
}

void QARPrtModifyBaseFilletCommand::AnnounceJoinedEdge(const QARISpecObject_var& edge) {
  JournalJoinedEdge(GetFillet(), edge);
  if (filletPanel_) filletPanel_->SetFaceToFilletField("Edge");
}

void QARPrtModifyBaseFilletCommand::ForgetLimitingPoint(const QARISpecObject_var& point) {
  QARSpecObject* made = QARSpecObject::From(point.get());
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  if (made && fillet && made->GetFatherObject() == fillet) fillet->RemoveChild(made);
}

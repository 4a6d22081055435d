// The variable fillet definition command's handles on its variation points: made for each point,
// clicked to withdraw their point while the points field is active, pre-highlighted for the points
// chosen in the panel, shown or hidden, and destroyed with the fillet they belong to.
#include "fillet/base/FilletDialogAgent.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "framework/commands/SameObject.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/spec.h"
#include "qar/selection.h"

namespace {

// The handles that stand on the fillet's edges: those of points on edges and of vertices (a plane
// or a point feature has a handle that stays hidden).
bool StandsOnEdge(const QARISpecObject_var& element) {
  if (QARIMfPointOnEdge_var(element.get())) return true;
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf("MfFVertex");
}

bool IsSeveralValues(const QARISpecObject_var& fillet) {
  const QARIEdgeFillet_var edge(fillet.get());
  return edge && edge->GetRadiusType() == 2;
}

QARPrtVarFilletPoint* HandleAt(const QARRawCollPV& handles, int index) {
  return static_cast<QARPrtVarFilletPoint*>(handles[index]);
}

}  // namespace

void QARPrtModifyVarFilletCommand::MakePointHandleAgent() {
  pointManipAgent_ = MakeFilletDialogAgent("_PointManip");
  pointManipAgent_->AcceptOnNotify(nullptr, QARPrtPointManipulatorNotification::ClassName());
  pointManipAgent_->SetRepeatMode(1);
}

QARPrtVarFilletPoint* QARPrtModifyVarFilletCommand::CreateVarFilletPoint(const QARMathPoint& position,
                                                                         const QARIQvoParm_var& parameter,
                                                                         const QARISpecObject_var& point) {
  auto* handle = new QARPrtVarFilletPoint;
  handle->SetFather(this);
  handle->Initialize();
  handle->SetPosition(position);
  handle->SetParm(parameter);
  handle->SetElement(point);
  handle->SetFillet(QARIFillet_var(GetFillet().get()));
  handle->SetOwnerList(&pointHandles_);
  if (const QARIParmEvents_var events(parameter); events && events->GetDispatcher())
    handle->SetCallbackId(static_cast<int>(events->GetDispatcher()->AddCallback(
        [this, changed = parameter.get()](QARNotification*) { UpdateRadiusParm(changed); })));
  // Hidden until its caller knows it stands on an edge of a fillet whose points are dragged.
  handle->SetVisibility(0, 0);
  pointHandles_.Append(handle);
  return handle;
}

QARPrtVarFilletPoint* QARPrtModifyVarFilletCommand::PointHandleOf(const QARISpecObject_var& point) {
  for (int i = pointHandles_.Size(); i >= 1; --i)
    if (IsSameObject(HandleAt(pointHandles_, i)->GetElement().get(), point.get())) return HandleAt(pointHandles_, i);
  return nullptr;
}

void QARPrtModifyVarFilletCommand::SetPointHandlesMode(int mode) {
  for (int i = 1; i <= pointHandles_.Size(); ++i) HandleAt(pointHandles_, i)->SetMode(mode);
}

void QARPrtModifyVarFilletCommand::DestroyPointHandles() {
  // Each handle leaves the list by itself when withdrawn; here the command lets go of them all.
  for (int i = pointHandles_.Size(); i >= 1; --i) {
    QARPrtVarFilletPoint* handle = HandleAt(pointHandles_, i);
    handle->SetVisibility(0, 0);
    handle->RemoveParameterCallback();
    handle->SetOwnerList(nullptr);
    handle->RequestDelayedDestruction();
  }
  pointHandles_.RemoveAll();
}

void QARPrtModifyVarFilletCommand::ManagePointHighlight(const QARListValQARISpecObject_var& points) {
  const bool several = IsSeveralValues(GetFillet());
  for (int i = 1; i <= pointHandles_.Size(); ++i) {
    QARPrtVarFilletPoint* handle = HandleAt(pointHandles_, i);
    const QARISpecObject_var element = handle->GetElement();
    if (!StandsOnEdge(element)) continue;
    bool chosen = false;
    for (int j = 1; j <= points.Size() && !chosen; ++j) chosen = IsSameObject(points[j].get(), element.get());
    handle->Prehighlight(chosen ? 1 : 0);
    if (several) continue;
    handle->SetVisibility(1);
    handle->RefreshRep();
  }
}

void QARPrtModifyVarFilletCommand::HighlightVarPoint(int on) {
  if (IsSeveralValues(GetFillet())) return;
  for (int i = 1; i <= pointHandles_.Size(); ++i)
    if (StandsOnEdge(HandleAt(pointHandles_, i)->GetElement()))
      HandleAt(pointHandles_, i)->SetVisibility(on ? 1 : 0, 0);
}

bool QARPrtModifyVarFilletCommand::EnterAction(void*) {
  const bool several = IsSeveralValues(GetFillet());
  for (int i = 1; i <= pointHandles_.Size() && !several; ++i) {
    QARPrtVarFilletPoint* handle = HandleAt(pointHandles_, i);
    if (!StandsOnEdge(handle->GetElement())) continue;
    handle->SetVisibility(1, 0);
    handle->SetMode(0);
    handle->RefreshRep();
  }
  for (int i = 1; i <= limitingPointHandles_.Size(); ++i) {
    auto* handle = static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[i]);
    if (!handle || !StandsOnEdge(handle->GetElement())) continue;
    handle->SetVisibility(1, 0);
    handle->SetMode(0);
    handle->RefreshRep();
  }
  return true;
}

bool QARPrtModifyVarFilletCommand::ActRemovePoint(void*) {
  if (pointManipAgent_) pointManipAgent_->InitializeAcquisition();
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  RefreshPointDependentControls();
  SetDialogVidPointList("");
  const int count = edge->GetVariationPoints().Size();
  ResetDimensionHighlight();
  const QARIQvoParm_var shown = count > 0 ? edge->GetPointValueParameter(count) : edge->GetRadiusParameter();
  ModifyDialogVidParm(shown);
  if (count > 0) {
    // The points left are edited together.
    HighlightEveryPointRadius(shown);
  } else {
    SettleKindWithoutPoints();
    if (filletPanel_) filletPanel_->SetCurrentValueParm(shown);
    // A variable radius needs a point before OK; the preview stays offered.
    if (edge->GetRadiusType() == 1) {
      SetOKDialogVidSensitivity(0);
      ManagePREVIEWSensitivity(1);
      return true;
    }
  }
  SetOKAndPreviewSensitivity(true);
  return true;
}

void QARPrtModifyVarFilletCommand::SettleKindWithoutPoints() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt || prt->GetVariationType() != 0) return;
  const int answered = edge->GetRadiusType();
  if (!force_old_var_edges) {
    // A fillet the compatibility keeps of several values stays so; the edges it takes later get
    // the radius at their vertices only while it varies.
    if (CheckCompatibilityMode() & 0x2000) {
      oldVariableEdges_ = answered == 2 ? 1 : 0;
      prt->SetVariationType(answered == 2 ? 2 : 0);
    } else {
      oldVariableEdges_ = answered != 0 ? 1 : 0;
    }
  }
  ActCreateDimensions(ActivePart());
  RefreshByCompatibility();
}

void QARPrtModifyVarFilletCommand::ShowNewPoint(const QARISpecObject_var& point, const QARMathPoint& position,
                                                QARPathElement* highlighted) {
  QARIEdgeFillet_var edge(GetFillet().get());
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  QARIQvoParm_var parameter;
  for (int i = points.Size(); i >= 1 && !parameter; --i)
    if (IsSameObject(points[i].get(), point.get())) parameter = edge->GetPointValueParameter(i);
  QARPrtVarFilletPoint* handle = CreateVarFilletPoint(position, parameter, point);
  handle->SetMode(1);
  if (highlighted) {
    // An element that is no point of an edge shows itself highlighted; its handle stays hidden.
    if (QARHSO* hso = GetHSO()) hso->AddElement(highlighted);
    handle->SetHighlightedElement(highlighted);
  } else if (StandsOnEdge(point) && !IsSeveralValues(GetFillet())) {
    handle->SetVisibility(1, 0);
  }
  SetOKAndPreviewSensitivity(true);
  ResetDimensionHighlight();
  UpdateParmDimensions(parameter);
  ManagePointHighlight(QARListValQARISpecObject_var());
  ModifyDialogVidParm(parameter);
  DimensionHighlight(parameter);
}

std::vector<QARIQvoParm_var> QARPrtModifyVarFilletCommand::MakePointHandles() {
  return MakeHandlesOfNewPoints(QARListValQARISpecObject_var());
}

void QARPrtModifyVarFilletCommand::EditFromLastPoint(const std::vector<QARIQvoParm_var>& found) {
  if (found.empty() || !found.back()) return;
  // The edit starts on the last point's radius, every point edited together.
  ResetDimensionHighlight();
  ModifyDialogVidParm(found.back());
  HighlightEveryPointRadius(found.back());
}

void QARPrtModifyVarFilletCommand::HighlightEveryPointRadius(const QARIQvoParm_var& shown) {
  const QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  radiusParms_.emplace();
  for (int i = 1; i <= edge->GetVariationPoints().Size(); ++i) radiusParms_->push_back(edge->GetPointValueParameter(i));
  DimensionHighlight(shown);
}

std::vector<QARIQvoParm_var> QARPrtModifyVarFilletCommand::MakeHandlesOfNewPoints(
    const QARListValQARISpecObject_var& before) {
  std::vector<QARIQvoParm_var> made;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return made;
  const bool several = IsSeveralValues(GetFillet());
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    bool old = false;
    for (int j = 1; j <= before.Size() && !old; ++j) old = IsSameObject(points[i].get(), before[j].get());
    if (old) continue;
    QARMathPoint position;
    if (QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(points[i].get())) {
      try {
        onEdge->Evaluate(position);
      } catch (QARError* error) {
        // A point whose edge is gone keeps its handle at the origin, hidden with the others' rules.
        error->Flush();
      }
    }
    const QARIQvoParm_var parameter = edge->GetPointValueParameter(i);
    made.push_back(parameter);
    UpdateParmDimensions(parameter);
    QARPrtVarFilletPoint* handle = CreateVarFilletPoint(position, parameter, points[i]);
    if (StandsOnEdge(points[i]) && !several) handle->SetVisibility(1, 0);
  }
  return made;
}

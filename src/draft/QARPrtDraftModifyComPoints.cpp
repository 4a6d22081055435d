// The draft definition command: the points of a variable-angle draft, each with its angle
// parameter and its handle.
#include <algorithm>

#include "draft/QARPrtDraftModifyCom.h"
#include "draft/QARPrtDraftParmActivator.h"
#include "notifications/QARPrtPointManipulatorNotification.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

namespace {

// The first cell a point feature designates, null when none.
QARCell* CellOf(const QARISpecObject_var& point) {
  // Elements are numbered from 1. The first one that gives access to a cell wins, so a feature
  // with several elements is judged by that cell alone. A feature without boundary representation
  // leaves the list empty and the result null.
  QARListValQARBaseUnknown_var elements;
  if (QARIMfBRep_var brep{point}) brep->GetBRepElements(elements);
  for (int i = 1; i <= elements.Size(); ++i)
    if (QARIBRepAccess_var access{elements[i].get()}; access && access->GetCell()) return access->GetCell();
  return nullptr;
}

// A false result leaves position untouched, so callers must test it before they read the
// coordinates.
bool PositionOf(const QARISpecObject_var& point, QARMathPoint& position) {
  QARCell* cell = CellOf(point);
  if (cell) position = cell->GetPoint();
  return cell != nullptr;
}

// The same feature, or two features on one vertex.
bool SamePoint(const QARISpecObject_var& a, const QARISpecObject_var& b) {
  // Identity of the features is tried first because it needs no geometry. The cell test then
  // catches two distinct features made on one vertex. The null check on the first cell matters:
  // without it, two features that both lack a cell would compare as equal.
  if (QARPrtDraftModifyCom::SameElement(a, b)) return true;
  QARCell* cell = CellOf(a);
  return cell && cell == CellOf(b);
}

// Membership is by SamePoint, not by pointer, so a second feature on a vertex already in the list
// counts as held.
bool Holds(const QARListValQARISpecObject_var& list, const QARISpecObject_var& element) {
  for (int i = 1; i <= list.Size(); ++i)
    if (SamePoint(list[i], element)) return true;
  return false;
}

}  // namespace

// A draft read as variable, or made by the variable creation, works on points.
void QARPrtDraftModifyCom::InitVariableMode() {
  // Either sign is enough: an angle mode of 1 on the draft, or the variable draft type on the
  // command. With mode 0 and type kVariable, for example, the test below falls through and the
  // mode is then set to 1. The handles come last, once the mode is set.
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

// Calls Sides() without testing it, so a draft with sides must be in place; InitVariableMode
// checks this before the call. Handles are added to those already there, none is replaced.
void QARPrtDraftModifyCom::CreateHandlesOfPoints() {
  QARIPrtDraft_var sides = Sides();
  const QARListValQARISpecObject_var points = sides->GetVariablePoints();
  for (int i = 1; i <= points.Size(); ++i) {
    // The panel gets its row before the position is looked up, so a point without a cell is still
    // listed but has no handle.
    UpdatePanelPoints(points[i]);
    QARMathPoint position;
    if (!PositionOf(points[i], position)) continue;
    CreateParmHandle(position.GetX(), position.GetY(), position.GetZ(), sides->GetPointAngleParameter(points[i]),
                     points[i])
        ->SetVisibility(1);
  }
}

// The handle is both returned and kept as a raw pointer in _PointHandles. It must leave that list
// through RemoveVariablePoints or ReleasePointHandles, which also detach it and ask for its
// destruction.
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
  // A parameter that gives no events or no dispatcher leaves the handle without a callback.
  // Otherwise the id is stored on the handle, and a change of the angle runs OnAngleParmChanged on
  // this command.
  if (QARIParmEvents_var events{parameter}; events && events->GetDispatcher())
    handle->SetCallbackId(events->GetDispatcher()->AddCallback([this](QARNotification*) { OnAngleParmChanged(); }));
  return handle;
}

// Takes a handle the caller has already removed from _PointHandles. The link to the list is cut
// before the delayed destruction is requested, because the handle may outlive this call.
void QARPrtDraftModifyCom::DiscardHandle(QARPrtDraftParmActivator* handle) {
  handle->Detach();
  handle->SetHandleList(nullptr);
  handle->RequestDelayedDestruction();
}

void QARPrtDraftModifyCom::ReleasePointHandles() {
  std::vector<QARPrtDraftParmActivator*> handles;
  // The swap empties the member before the first handle is discarded, so the loop walks a local
  // copy that nothing done to _PointHandles can disturb.
  handles.swap(_PointHandles);
  for (QARPrtDraftParmActivator* handle : handles) DiscardHandle(handle);
  HideAngleDimension();
}

void QARPrtDraftModifyCom::ShowAngleDimension(const QARIQvoParm_var& parameter) {
  // The old dimension goes first, so at most one is shown. If a later step fails, none is shown
  // rather than one of another point.
  HideAngleDimension();
  QARISpecObject_var draft(_Draft);
  // The provider is reached from the draft through its container to the part. Each missing link
  // gives an empty pointer that the single test below catches.
  const QARIPrtContainer_var container(draft ? draft->GetFeatContainer() : QARBaseUnknown_var());
  const QARIDimProvider_var provider(container ? container->GetPart() : QARISpecObject_var());
  QARHSO* hso = GetHSO();
  QARPathElement* dimension = nullptr;
  if (!provider || !hso || FAILED(provider->GetDimension(draft, parameter, &dimension)) || !dimension) return;
  hso->AddElement(dimension);
  _AngleDimension = QARBaseUnknown_var::Adopt(dimension);
}

void QARPrtDraftModifyCom::HideAngleDimension() {
  if (!_AngleDimension) return;
  // The element is removed from the display set while _AngleDimension still holds it. The member
  // is cleared even when there is no display set.
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(_AngleDimension.get());
  _AngleDimension = QARBaseUnknown_var();
}

// Every handle is visited, so handles outside the given points lose their highlight in the same
// pass. An empty list clears them all.
void QARPrtDraftModifyCom::RefreshPointHandles(const QARListValQARISpecObject_var& points) {
  for (QARPrtDraftParmActivator* handle : _PointHandles) {
    handle->Prehighlight(Holds(points, handle->GetPoint()) ? 1 : 0);
    handle->SetVisibility(1);
    handle->Refresh();
  }
}

// State 1 is what ActPointManipulated looks for when it decides whether the sending handle is
// taking its point away.
void QARPrtDraftModifyCom::SetPointHandlesState(int state) {
  for (QARPrtDraftParmActivator* handle : _PointHandles) handle->SetState(state);
}

void QARPrtDraftModifyCom::RemoveVariablePoints(const QARListValQARISpecObject_var& points) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || points.Size() == 0) return;
  // Points are removed one at a time from the last to the first, each with its own journal entry:
  // A, B, C are removed and logged as C, B, A.
  for (int i = points.Size(); i >= 1; --i) {
    QARListValQARISpecObject_var one;
    one.Append(points[i]);
    sides->RemoveVariablePoints(one);
    LogReferenceCall(points[i], "RemoveVariablePoint", 0);
    auto matches = [&](QARPrtDraftParmActivator* h) { return SamePoint(h->GetPoint(), points[i]); };
    // The search restarts after each erase because erasing invalidates the iterator, and goes on
    // until no handle is left on that vertex. The handle leaves the list before it is discarded,
    // as DiscardHandle expects.
    for (auto it = std::find_if(_PointHandles.begin(), _PointHandles.end(), matches); it != _PointHandles.end();
         it = std::find_if(_PointHandles.begin(), _PointHandles.end(), matches)) {
      QARPrtDraftParmActivator* handle = *it;
      _PointHandles.erase(it);
      DiscardHandle(handle);
    }
  }
  ResetPreviewVisu();
  RefreshAfterChange();
}

// The handles go; the draft's points are the caller's.
void QARPrtDraftModifyCom::RemoveAllVariablePoints() {
  QARIPrtDraft_var sides = Sides();
  // Outside angle mode 1 only the arrow is updated.
  if (sides && sides->GetAngleMode() == 1) {
    SetPanelPoints(QARListValQARISpecObject_var());
    ReleasePointHandles();
  }
  UpdatePullDirArrow();
}

// An angle changed through a handle or the panel: a variable draft's next default is that angle.
void QARPrtDraftModifyCom::OnAngleParmChanged() {
  if (Sides() && Sides()->GetAngleMode() == 1) {
    // The flag makes UpdateOKAction store this value as the default. A constant draft needs
    // nothing here, since its angle is read at OK.
    _DefaultAngle = GetPanelAngleValue();
    _StoreAngleFlag = 1;
  }
  ResetPreviewVisu();
  RefreshAfterChange();
}

void QARPrtDraftModifyCom::FillPanelPoints(const QARListValQARISpecObject_var& points) {
  // The list is set as a whole first, then each point is updated in turn.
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
  // With every handle at state 0, a notification from one of them no longer counts as a point
  // leaving.
  _Point->InitializeAcquisition();
  SetPointHandlesState(0);
  return true;
}

// A picked vertex becomes a point of the draft with the angle the panel shows; a point the draft
// holds already only becomes the current one.
bool QARPrtDraftModifyCom::ActSelectPoint(void*) {
  QARIPrtDraft_var sides = Sides();
  QARPathElement* path = Point->GetValue();
  try {
    QARIFeaturize_var featurize(path ? path->GetLeafElement() : nullptr);
    QARISpecObject_var point = featurize ? featurize->Featurize() : QARISpecObject_var();
    QARMathPoint position;
    if (sides && point && PositionOf(point, position)) {
      const QARListValQARISpecObject_var held = sides->GetVariablePoints();
      if (Holds(held, point)) {
        // All held features on the picked vertex are collected, so each of their handles is
        // highlighted.
        QARListValQARISpecObject_var current;
        for (int i = 1; i <= held.Size(); ++i)
          if (SamePoint(held[i], point)) current.Append(held[i]);
        RefreshPointHandles(current);
        ActPointManipulated(nullptr);
      } else {
        UpdatePanelPoints(point);
        // The angle is read before SetPanelDraftAngle puts the new parameter in the panel. The
        // journal entry follows AddVariablePoint, so an addition that throws is not logged.
        const double angle = GetPanelAngleValue();
        QARIQvoParm_var parameter = sides->AddVariablePoint(point, angle);
        LogPointCall(point, angle);
        CreateParmHandle(position.GetX(), position.GetY(), position.GetZ(), parameter, point)->SetVisibility(1);
        SetPanelOKSensitivity(true);
        ShowAngleDimension(parameter);
        SetPanelDraftAngle(parameter);
        ResetPreviewVisu();
        RefreshAfterChange();
      }
    }
  } catch (QARError* error) {
    ShowError(error);
    // The panel may already list the point that failed, so it is filled again from what the draft
    // really holds.
    FillPanelPoints(sides ? sides->GetVariablePoints() : QARListValQARISpecObject_var());
  }
  // Reached after success, failure and an unusable pick alike, so the next pick starts from an
  // empty agent.
  Point->InitializeAcquisition();
  return true;
}

// The points changed. A handle that is taking its point away tells before it does so: that point
// is journaled as removed and no longer shown.
bool QARPrtDraftModifyCom::ActPointManipulated(void*) {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  // ActSelectPoint and ClearPoints also call this method directly. When the current notification
  // is of another type or absent, the sender is null, the lambda matches no handle and no point is
  // treated as leaving.
  auto* manipulation = dynamic_cast<QARPrtPointManipulatorNotification*>(_PointManip->GetCurrentNotification());
  QARAuiActivator* sender = manipulation ? manipulation->GetPointManipulatorAgent() : nullptr;
  auto mine = std::find_if(_PointHandles.begin(), _PointHandles.end(),
                           [sender](QARPrtDraftParmActivator* h) { return sender && h == sender; });
  QARISpecObject_var leaving =
      mine != _PointHandles.end() && (*mine)->GetState() == 1 ? (*mine)->GetPoint() : QARISpecObject_var();
  if (leaving) LogReferenceCall(leaving, "RemoveVariablePoint", 0);
  QARListValQARISpecObject_var points;
  const QARListValQARISpecObject_var held = sides->GetVariablePoints();
  // The draft still holds the leaving point at this time, so it has to be filtered out by hand.
  for (int i = 1; i <= held.Size(); ++i)
    if (!leaving || !SamePoint(held[i], leaving)) points.Append(held[i]);
  FillPanelPoints(points);
  _PointManip->InitializeAcquisition();
  // The last remaining point becomes the current one. With A, B, C held and C leaving, the panel
  // and the dimension take the angle of B. With none left, the panel shows the draft's own first
  // angle and the dimension is hidden.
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
  // Run after the removal, so the panel is filled from the emptied draft and falls back to the
  // draft's own angle.
  ActPointManipulated(nullptr);
  ClearSelectPoints->InitializeAcquisition();
  UpdatePullDirArrow();
  return true;
}

bool QARPrtDraftModifyCom::IsVertexPick(QARDialogAgent* agent, void*) {
  // An agent of another type or an empty pick gives an empty access, which counts as no vertex.
  auto* picking = dynamic_cast<QARPathElementAgent*>(agent);
  QARIBRepAccess_var access(picking ? picking->GetElementValue() : nullptr);
  return access && dynamic_cast<QARVertex*>(access->GetCell());
}

// The variable fillet definition command's picks in its field states: the edges to keep, toggled
// and journaled, and the variation points, made on the fillet's edges with the panel's value or
// withdrawn when picked again, journaled.
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"

// ---- Edges to keep ----------------------------------------------------------------------------

bool QARPrtModifyVarFilletCommand::ActKeepEdge(void*) {
  QARIPrtEdgeFillet_var fillet(GetFillet().get());
  if (fillet && keepEdgeToReplace_) {
    QARListValQARISpecObject_var replaced;
    replaced.Append(keepEdgeToReplace_);
    RemoveKeepElts(replaced);
  }
  keepEdgeAgent_->InitializeAcquisition();
  EmptyISO();
  QARISpecObject_var added;
  try {
    QARHandle<QARPathElement> picked(keepEdgeSelectionAgent_->GetValue());
    QARIBRepAccess_var access(picked ? PickedAccess(picked.get()) : nullptr);
    if (fillet && access && picked->FindElement("QARIREdge")) {
      if (ToggleKeepEdge(picked.get(), access, added) && added) JournalKeepEdge("AddEdgeToKeep", added);
      SetKeepEdgeListVidDialog();
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  // A fillet given edges to keep keeps them from then on; the journal says so, since its edges
  // to keep alone replay to a fillet that does not keep them.
  if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(GetFillet().get());
      edge && fillet && fillet->GetKeepEdges().Size() > 0 && edge->GetKeepEdgeMode() == 0) {
    edge->SetKeepEdgeMode(1);
    JournalInteger("put_KeepEdgeMode", 1);
  }
  keepEdgeSelectionAgent_->InitializeAcquisition();
  if (QARError* error = ShowPropagation()) TakeBackKeepEdge(added, error);
  RestoreDimensionHighlight();
  return true;
}

// The edge just kept cannot be propagated with the others: it leaves the fillet, journaled so that
// a replay keeps what the fillet keeps, and the user reads why.
void QARPrtModifyVarFilletCommand::TakeBackKeepEdge(const QARISpecObject_var& added, QARError* error) {
  if (added) {
    QARListValQARISpecObject_var taken;
    taken.Append(added);
    RemoveKeepElts(taken);
    SetKeepEdgeListVidDialog();
    if (const QARILifeCycleObject_var life{added.get()}) life->remove();
  }
  ManageError(error);
}

bool QARPrtModifyVarFilletCommand::ActClearKeepEdges(void*) {
  RemoveAllKeepElts();
  if (filletPanel_) filletPanel_->ClearKeepEdgeList();
  clearSelectKeepEdgesAgent_->InitializeAcquisition();
  PropagateFillet();
  RefreshByCompatibility();
  return true;
}

void QARPrtModifyVarFilletCommand::RefreshByCompatibility() {
  RefreshPropagationLines();
  int mode = CheckCompatibilityMode();
  UpdateDialogVidPanelDisplay(mode);
}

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
  const KindBeforePick before = MakeVariableForPick();
  QARPathElementAgent* picker = ImposedElementPicker();
  try {
    if (pointToReplace_) {
      QARListValQARISpecObject_var replaced;
      replaced.Append(pointToReplace_);
      RemovePoints(replaced);
      pointToReplace_ = nullptr;
    }
    SetLimitingHandlesMode(0);
    if (GetNumberOfUnresolved() > 0) RemoveLaterRadiusDimensions();
    QARHandle<QARPathElement> picked(picker ? nullptr : vertexAgent_->GetValue());
    if (picker)
      ImposeElement(picker);
    else if (picked && GetFillet())
      ProcessSelection(picked.get());
    SetDialogVidPointList("");
  } catch (QARError* error) {
    vertexAgent_->InitializeAcquisition();
    ManageError(error);
    RestoreKindAfterRefusal(before);
  }
  RefreshPointDependentControls();
  vertexAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyVarFilletCommand::ProcessSelection(QARPathElement* picked) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  const QARIBRepAccess_var access = PickedAccess(picked);
  if (access && dynamic_cast<QAREdge*>(access->GetCell())) {
    // An edge without ends has no start to measure a point from.
    const QARIREdge_var pickedEdge(access.get());
    if (IsAClosedEdge(GetFilletRibbonEdge(pickedEdge))) {
      ImposeOnClosedEdge(pickedEdge);
      return true;
    }
  }
  const PointPlace place = LocatePointPlace(picked);
  if (place.refused) {
    RefuseLostObject();
    return false;
  }
  if (const QARISpecObject_var held = PointAt(place)) {
    // A point picked again leaves the fillet.
    QARListValQARISpecObject_var one;
    one.Append(held);
    RemovePoints(one);
    return true;
  }
  const int held = edge->GetEdges().Size();
  ImposePointFeature(CreatePickedPoint(place), place.position);
  if (edge->GetEdges().Size() != held) FollowBroughtEdge(place);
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

bool QARPrtModifyVarFilletCommand::PointPosition(const QARISpecObject_var& point, QARMathPoint& at) {
  if (QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(point.get())) {
    try {
      return SUCCEEDED(onEdge->Evaluate(at));
    } catch (QARError* error) {
      // A point whose edge is gone is no point of this place.
      error->Release();
      return false;
    }
  }
  // A vertex feature lies where its vertex does.
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var designation = QARIMfBRep_var(point.get())) designation->GetBRepElements(cells);
  const QARIBRepAccess_var access(cells.Size() == 1 ? cells[1].get() : nullptr);
  if (!access || !dynamic_cast<QARVertex*>(access->GetCell())) return false;
  at = access->GetCell()->GetPoint();
  return true;
}

QARISpecObject_var QARPrtModifyVarFilletCommand::PointAt(const PointPlace& place) {
  QARIEdgeFillet_var edge(GetFillet().get());
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    QARMathPoint at;
    if (!PointPosition(points[i], at)) continue;
    if (at.DistanceTo(place.position) <= edge->GetLengthTolerance()) return points[i];
  }
  return nullptr;
}

void QARPrtModifyVarFilletCommand::StoreInValueEditor(double value) {
  const QARIQvoParm_var parameter = GetDialogVidCurrentValueParm();
  // A change of the model: journaled, so that a replay of the macro gives the same fillet.
  if (parameter && parameter->GetRealValue() != value && SUCCEEDED(parameter->Valuate(value)))
    QARQvoParamFrame::SaveInMacro(parameter.get());
}

double QARPrtModifyVarFilletCommand::NewPointValue() {
  const double shown = GetDialogVidCurrentValue();
  return shown > 0.0 ? shown : QARIEdgeFillet_var(GetFillet().get())->GetRadius();
}

void QARPrtModifyVarFilletCommand::JournalPoint(const char* method, const QARISpecObject_var& point,
                                                const double* value) {
  // A fillet of several values journals no point: the switch to them imposes its points in the
  // replay as well. A variable radius answers its points in the journal, and so does a constant
  // one that holds points (those a point pick gives it while it stores the variable kind, those a
  // sharp face left it): each is journaled on its own automation kind (a variable fillet turned
  // constant, or a fillet made constant), so that the replay holds it too.
  const int kind = QARIEdgeFillet_var(GetFillet().get())->GetRadiusType();
  if (kind == 2) return;
  const bool variableInAutomation = kind == 1 || OrvekVarRadEdgeFillet_var(GetFillet().get());
  QARListValQARISpecObject_var one;
  one.Append(point);
  JournalEachObject(variableInAutomation ? OrvekVarRadEdgeFillet::ClassName() : OrvekConstRadEdgeFillet::ClassName(),
                    method, one, value);
}

// The variable fillet definition command's field states: the edges to keep, the variation points
// and the limiting elements, entered by a click in their panel field and left by a click in
// another; the propagation and the variation law.
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

void QARPrtModifyVarFilletCommand::BuildFieldStates() {
  using C = QARPrtModifyVarFilletCommand;
  keepEdgeState_ = AddPanelState("KeepEdgeState");
  pointState_ = AddPanelState("SelVertexPoint");
  limitingState_ = AddPanelState("PartingState");
  QARDialogState* const fields[] = {edgeState_, keepEdgeState_, pointState_, limitingState_};
  // A click in a field leads to its state from every other field state.
  auto enter = [&](QARDialogAgent* agent, QARDialogState* target, bool (C::*act)(void*)) {
    for (QARDialogState* state : fields) {
      if (state == target) continue;
      QARDialogCondition* clicked = FieldClickCondition(agent);
      // In a feature fillet the edges field of the keep-edge and point fields lists its features:
      // it leads to the features state instead (see BuildFeatureStateLinks).
      if (agent == edgeAgent_ && (state == keepEdgeState_ || state == pointState_))
        clicked = AndCondition(clicked, Condition(&C::CondByPass));
      AddAgentTransition(state, agent, Action(act), target, clicked);
    }
  };
  enter(edgeAgent_, edgeState_, &C::ActEdge);
  enter(keepEdgeAgent_, keepEdgeState_, &C::ActSelectKeepEdge);
  enter(pointAgent_, pointState_, &C::ActPoint);
  enter(partingAgent_, limitingState_, &C::ActSelectParting);
  AddAgentTransition(keepEdgeState_, keepEdgeSelectionAgent_, Action(&C::ActKeepEdge));
  AddAgentTransition(keepEdgeState_, clearSelectKeepEdgesAgent_, Action(&C::ActClearKeepEdges));
  for (QARDialogAgent* picker : std::initializer_list<QARDialogAgent*>{vertexAgent_, featurePointAgent_, planeAgent_})
    AddAgentTransition(pointState_, picker, Action(&C::ActPointn));
  AddAgentTransition(pointState_, clearSelectPointAgent_, Action(&C::ActClearSelectPoints));
  AddAgentTransition(pointState_, pointManipAgent_, Action(&C::ActRemovePoint));
  AddAgentTransition(limitingState_, partingAgentBidim_, Action(&C::ActSelectLimitingBidim));
  AddAgentTransition(limitingState_, partingAgentRsur_, Action(&C::ActSelectLimitingRsur));
  AddAgentTransition(limitingState_, partingAgentPoint_, Action(&C::ActSelectLimitingPoint));
  AddAgentTransition(limitingState_, partingAgentZeroDim_, Action(&C::ActSelectLimitingZeroDim));
  AddAgentTransition(limitingState_, clearSelectionAgent_,
                     Action(&QARPrtModifyEdgeFilletCommand::ClearSelectionPartingList));
  AddAgentTransition(limitingState_, limitingEditionAgent_, Action(&QARPrtModifyEdgeFilletCommand::UpdateLimitingVisu));
  AddAgentTransition(limitingState_, pointLimitingManipAgent_, Action(&C::ActRemoveLimitingPoint));
}

bool QARPrtModifyVarFilletCommand::ActEdge(void*) {
  edgeAgent_->InitializeAcquisition();
  ShowAllDimensions();
  SetPointHandlesMode(0);
  return true;
}

bool QARPrtModifyVarFilletCommand::ActSelectKeepEdge(void*) {
  keepEdgeAgent_->InitializeAcquisition();
  ShowAllDimensions();
  SetPointHandlesMode(0);
  // The limiting points' handles stop answering clicks while edges to keep are picked.
  SetLimitingHandlesMode(0);
  return true;
}

void QARPrtModifyVarFilletCommand::SetLimitingHandlesMode(int mode) {
  for (int i = limitingPointHandles_.Size(); i >= 1; --i)
    if (auto* handle = static_cast<QARPrtLimitingPointManipulator*>(limitingPointHandles_[i])) handle->SetMode(mode);
}

bool QARPrtModifyVarFilletCommand::ActPoint(void*) {
  pointAgent_->InitializeAcquisition();
  if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(GetFillet().get()); edge && edge->GetVariationPoints().Size() > 0)
    oldVariableEdges_ = 1;
  SwitchToCommandFilletType();
  // While points are picked their handles withdraw them when clicked, and their radii are shown.
  SetLimitingHandlesMode(0);
  ManageConstraintView(1, 1);
  ManageConstraintView(2, 0);
  SetPointHandlesMode(1);
  ResetDimensionHighlight();
  DimensionHighlight(nullptr);
  return true;
}

bool QARPrtModifyVarFilletCommand::ActSelectParting(void*) {
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(partingAgentBidim_), static_cast<QARDialogAgent*>(partingAgentRsur_),
        static_cast<QARDialogAgent*>(partingAgentPoint_), static_cast<QARDialogAgent*>(partingAgentZeroDim_),
        partingAgent_})
    agent->InitializeAcquisition();
  DisplayPointLimiting(1);
  ShowAllDimensions();
  SetPointHandlesMode(0);
  // The widget's limiting list starts again with no row chosen, so no handle stays pre-highlighted.
  if (vidPanel_) ManagePartingHighlight(QARListValQARISpecObject_var());
  return true;
}

bool QARPrtModifyVarFilletCommand::SelectLimitingWith(QARPathElementAgent* agent) {
  const bool taken = ActSelectPartingElement(agent, QARIPrtPart_var(ActivePart()));
  agent->InitializeAcquisition();
  // The preview follows a limiting element taken; a refused one changed nothing.
  if (taken) PropagateFillet();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActSelectLimitingBidim(void*) { return SelectLimitingWith(partingAgentBidim_); }
bool QARPrtModifyVarFilletCommand::ActSelectLimitingRsur(void*) { return SelectLimitingWith(partingAgentRsur_); }
bool QARPrtModifyVarFilletCommand::ActSelectLimitingPoint(void*) { return SelectLimitingWith(partingAgentPoint_); }
bool QARPrtModifyVarFilletCommand::ActSelectLimitingZeroDim(void*) { return SelectLimitingWith(partingAgentZeroDim_); }
bool QARPrtModifyVarFilletCommand::ActRemoveLimitingPoint(void*) { return ActRemovePointParting(); }

bool QARPrtModifyVarFilletCommand::ActPropagation(void*) {
  propagationModeAgent_->InitializeAcquisition();
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  const int old = edge->GetPropagation();
  const int propagation = GetDialogVidCurrentPropagation();
  const int radiusKind = edge->GetRadiusType();
  ShowRadiusForPropagation(radiusKind, propagation, false);
  edge->SetPropagation(propagation);
  JournalPropagation(propagation);
  ShowRadiusForPropagation(radiusKind, propagation, true);
  if (propagation == 1 && old != 1 && (prt_blend_corner || prt_ZIV)) ConvertToMinimalPropagation();
  ManagePointHighlight(QARListValQARISpecObject_var());
  if (filletPanel_) filletPanel_->ClearObjectList();
  SetDialogVidObjectToFilletList("");
  UpdateDialogVidPanel();
  PropagateFillet();
  // The features the intersect panel proposes belong to the propagations of features.
  if ((old == 4 || old == 7) && propagation != old) HideDialogVidIntersectPanel();
  RestoreDimensionHighlight();
  return true;
}

void QARPrtModifyVarFilletCommand::JournalPropagation(int propagation) { JournalEdgePropagation(propagation); }

bool QARPrtModifyVarFilletCommand::ActVariation(void*) {
  variationModeAgent_->InitializeAcquisition();
  WriteVariationLaw(GetDialogVidCurrentVariationMode());
  ManagePREVIEWSensitivity(1);
  return true;
}

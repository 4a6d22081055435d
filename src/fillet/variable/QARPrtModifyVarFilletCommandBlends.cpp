// The variable fillet definition command's blends: the blend field and its state, a vertex
// picked for a blend (its edges joining the fillet with the panel's options and, in the older edge
// mode, the panel's value at their vertices), the setback value entered and the relative-setback
// check.
#include <tuple>
#include <utility>
#include <vector>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

// Drives the blend part of the variable fillet dialog, from the agents that listen to the panel to
// the actions run when they fire. MakeBlendAgents has to run before BuildBlendState, which hands
// the agents' current pointers to the transitions. From then on a vertex pick goes to CreateBlend,
// a value entered to ActBlend, a setback mode change to ActChangeBlendActivation and a click in
// the field to ActSelectBlend. The actions share inBlendSelection_, which decides whether a picked
// vertex also brings up the blend or only adds its edges.
void QARPrtModifyVarFilletCommand::MakeBlendAgents() {
  const std::tuple<QARDialogAgent**, const char*, const char*> made[] = {
      {&blendPanelAgent_, "_BlendAgent", QARPrtBlendPanelNotification::ClassName()},
      {&blendEditAgent_, "_Blend", QARPrtBlendNotification::ClassName()},
      {&blendModeChangeAgent_, "BlendModeChange", QARPrtModeChangeNotification::ClassName()}};
  for (auto [agent, name, notification] : made) {
    *agent = MakeFilletDialogAgent(name);
    (*agent)->AcceptOnNotify(filletPanel_, notification);
    (*agent)->SetRepeatMode(1);
  }
}

void QARPrtModifyVarFilletCommand::DestroyBlendAgents() {
  for (QARDialogAgent** agent : {&blendPanelAgent_, &blendEditAgent_, &blendModeChangeAgent_}) DestroyLater(*agent);
}

// The other field states must already exist, because their pointers are copied into the
// transitions here.
void QARPrtModifyVarFilletCommand::BuildBlendState() {
  using C = QARPrtModifyVarFilletCommand;
  blendState_ = AddPanelState("BlendState");
  QARDialogState* const fields[] = {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_};
  for (QARDialogState* state : fields) {
    for (auto [agent, action] :
         {std::pair{blendEditAgent_, &C::ActBlend}, std::pair{blendPanelAgent_, &C::ActSelectBlend}}) {
      AddAgentTransition(state, agent, Action(action), blendState_);
    }
  }
  // The blend state answers its own two agents as well, so a second value or click is handled
  // without leaving the field.
  AddAgentTransition(blendState_, blendEditAgent_, Action(&C::ActBlend));
  AddAgentTransition(blendState_, blendPanelAgent_, Action(&C::ActSelectBlend));
  AddAgentTransition(partingFieldState_, blendPanelAgent_, Action(&C::ActSelectBlend), blendState_);
  // A vertex makes a blend in the field states where no other agent takes it first.
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, blendState_}) {
    AddAgentTransition(state, vertexBlendAgent_, Action(&C::CreateBlend), nullptr,
                       AndCondition(IsOutputSetCondition(vertexBlendAgent_), Condition(&C::IsVertexSelectionOK)));
  }
  for (QARDialogState* state :
       {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_, blendState_, partingFieldState_})
    AddAgentTransition(state, blendModeChangeAgent_, Action(&C::ActChangeBlendActivation));
  // The blend state leads to the other fields and answers the options of every field.
  for (auto [agent, target, action] : {std::tuple{partingAgent_, limitingState_, &C::ActSelectParting},
                                       std::tuple{filletTypeAgent_, spineState_, &C::ActSelectFilletType},
                                       std::tuple{spineDialogAgent_, spineState_, &C::ActSelectSpine},
                                       std::tuple{pointAgent_, pointState_, &C::ActPoint},
                                       std::tuple{keepEdgeAgent_, keepEdgeState_, &C::ActSelectKeepEdge},
                                       std::tuple{edgeAgent_, edgeState_, &C::ActEdge},
                                       std::tuple{partingElementAgent_, partingFieldState_, &C::ActPartingField}}) {
    AddAgentTransition(blendState_, agent, Action(action), target, FieldClickCondition(agent));
  }
  AddOptionTransitions(blendState_);
}

bool QARPrtModifyVarFilletCommand::CreateBlend(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  try {
    // The support is set before any edge is added, so a failure here leaves the fillet's edges as
    // they were.
    if (IsInFunctionalContext() && FAILED(SetSupportForVertexBlend())) return false;
    const QARListValQARISpecObject_var added = AddEdgesFromVertex();
    // The edges the vertex brought are journaled as picks of them would be: the replay fillets them.
    const bool variable = edge->GetRadiusType() == 1;
    JournalObjects(variable ? "AddEdgeToFillet" : "AddObjectToFillet", added, variable);
    SetLimitingHandlesMode(0);
    // With prt_create_by_vertex on and inBlendSelection_ at 1, the first vertex goes through
    // ManageBlend. If the panel exists, the flag then drops to 0 and the next vertex only adds its
    // edges and creates dimensions.
    const bool edgesOnly = prt_create_by_vertex && inBlendSelection_ == 0;
    if (!edgesOnly) {
      ManageConstraintView(1, 0);
      ManageConstraintView(2, 1);
    }
    // Taken before the options are written and the fillet is propagated, so that the points
    // appearing after it can be told from those already held.
    const QARListValQARISpecObject_var before = edge->GetVariationPoints();
    WritePanelOptions();
    PropagateFillet();
    std::vector<QARIQvoParm_var> made;
    // A vertex may bring no edge; the options are still written and the fillet propagated, but no
    // value is stored and no handle made.
    if (added.Size() > 0) {
      const double value = NewPointValue();
      StoreInValueEditor(value);
      // The list is 1-based. SharpFaceToAdd sets oldVariableEdges_ to 0, after which the loop does
      // not run and added edges get no value of their own.
      for (int i = 1; i <= added.Size() && oldVariableEdges_; ++i)
        QARXHContext::Guard([&] { ImposeValueOnAddedEdge(added[i], value); });
      made = MakeHandlesOfNewPoints(before);
      SetDialogVidPointList("Vertex");
    }
    ManagePointHighlight(QARListValQARISpecObject_var());
    // ShowNewPoints reads the last element, so it must not be given an empty vector.
    if (!made.empty()) ShowNewPoints(std::move(made));
    if (edgesOnly)
      ActCreateDimensions(ActivePart());
    else
      ManageBlend();
    UpdatePanelDisplayByCompatibility();
    // Cleared only once everything above has succeeded; an error leaves the flag as it was for the
    // next pick.
    if (filletPanel_) inBlendSelection_ = 0;
  } catch (QARError* error) {
    if (vertexBlendAgent_) vertexBlendAgent_->InitializeAcquisition();
    ManageError(error);
    return false;
  }
  return true;
}

// Takes over the handles of the points just made, of which there must be at least one.
void QARPrtModifyVarFilletCommand::ShowNewPoints(std::vector<QARIQvoParm_var> made) {
  QARIEdgeFillet_var edge(GetFillet().get());
  // The former group is dropped before the editor's parameter changes, otherwise a value given to
  // it could be copied into points no longer edited.
  ResetDimensionHighlight();
  // Copied out before the vector is moved into radiusParms_, since made can no longer be relied on
  // after that.
  QARIQvoParm_var last = made.back();
  ModifyDialogVidParm(last);
  // The new points are edited together: each one's radius dimension is highlighted.
  radiusParms_ = std::move(made);
  DimensionHighlight(nullptr);
  // The panel gets the fillet's own radius parameter, while the value editor above got that of the
  // last new point.
  if (filletPanel_) filletPanel_->SetCurrentValueParm(edge->GetRadiusParameter());
}

bool QARPrtModifyVarFilletCommand::ActBlend(void*) {
  SetLimitingHandlesMode(0);
  ShowAllDimensions();
  blendEditAgent_->InitializeAcquisition();
  UnsetBlendPanel();
  // Without the blend-corner interface the blends are all made again from the setback value.
  if (!prt_blend_corner_ui) RemoveBlend(this);
  // Has to follow RemoveBlend, or the blends just made would be removed again.
  ManageBlend();
  if (!prt_blend_corner_ui) ActCreateDimensions(ActivePart());
  if (prt_blend_corner_ui) UpdateDialogVidBlendCtxMenu();
  UpdatePanelDisplayByCompatibility();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActChangeBlendActivation(void*) {
  blendModeChangeAgent_->InitializeAcquisition();
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFilletOptions_var options(GetFillet().get());
  if (!edge || !options) return true;
  int relative = 0;
  if (filletPanel_) filletPanel_->GetSetbackMode(relative);
  // Read after the panel, so when both exist the widget has the last word: a 1 from the panel
  // followed by a 0 from the widget is written as 0.
  if (edgeVidWidget_) edgeVidWidget_->GetbackModeVID(relative);
  // Only a mode the fillet accepted is journaled, so a replay does not repeat a refused one; the
  // blend vertices are recomputed either way.
  if (SUCCEEDED(options->SetRelativeSetbackMode(relative))) JournalRelativeSetback(relative);
  RecomputeBlendVertices();
  ShowAllDimensions();
  ManagePREVIEWSensitivity(1);
  return true;
}

bool QARPrtModifyVarFilletCommand::ActSelectBlend(void*) {
  blendPanelAgent_->InitializeAcquisition();
  if (vertexBlendAgent_) vertexBlendAgent_->InitializeAcquisition();
  // With prt_create_by_vertex on, the flag is kept, because CreateBlend still needs it to choose
  // between edges alone and a blend.
  if (!prt_create_by_vertex) inBlendSelection_ = 0;
  ShowAllDimensions();
  return true;
}

// Turns both constraint views on, including view 1, which CreateBlend turns off when it makes a
// blend.
void QARPrtModifyVarFilletCommand::ShowAllDimensions() {
  ManageConstraintView(1, 1);
  ManageConstraintView(2, 1);
}

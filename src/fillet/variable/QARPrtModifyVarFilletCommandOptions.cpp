// The variable fillet definition command's options: the fillet type (a circle swept along a spine
// or not) with its spine state, the internal sharp edges, the tracks and the G1 ribbons.
#include <tuple>

#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "framework/agents/RearmAgents.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/statecommand.h"

void QARPrtModifyVarFilletCommand::AddOptionTransitions(QARDialogState* state) {
  using C = QARPrtModifyVarFilletCommand;
  AddAgentTransition(state, propagationModeAgent_, Action(&C::ActPropagation));
  AddAgentTransition(state, variationModeAgent_, Action(&C::ActVariation));
  AddAgentTransition(state, tracksActivationAgent_, Action(&C::ActTracksActivation));
  AddAgentTransition(state, g1ActivationAgent_, Action(&C::ActG1Activation));
  if (state != edgeState_) AddAgentTransition(state, trimTypeAgent_, Action(&C::ActTrimType));
  if (state != keepEdgeState_)
    AddAgentTransition(state, internalSharpEdgeAgent_, Action(&C::ActActivateInternalSharpEdge));
}

void QARPrtModifyVarFilletCommand::BuildOptionTransitions() {
  using C = QARPrtModifyVarFilletCommand;
  spineState_ = AddPanelState("SpineState");
  QARDialogState* const others[] = {edgeState_, keepEdgeState_, pointState_, limitingState_};
  for (QARDialogState* state : others) {
    AddAgentTransition(state, spineDialogAgent_, Action(&C::ActSelectSpine), spineState_);
    AddAgentTransition(state, filletTypeAgent_, Action(&C::ActSelectFilletType), spineState_);
  }
  AddAgentTransition(spineState_, filletTypeAgent_, Action(&C::ActSelectFilletType));
  AddAgentTransition(spineState_, spineAgent_, Action(&C::ActCreateSpine));
  AddAgentTransition(spineState_, clearSpineAgent_, Action(&C::ActClearSpineSelection));
  AddAgentTransition(spineState_, spineDialogAgent_, Action(&C::ActSelectSpine));
  // The spine state leads back to the fields it was entered from.
  for (auto [agent, target, action] : {std::tuple{edgeAgent_, edgeState_, &C::ActEdge},
                                       std::tuple{keepEdgeAgent_, keepEdgeState_, &C::ActSelectKeepEdge},
                                       std::tuple{pointAgent_, pointState_, &C::ActPoint},
                                       std::tuple{partingAgent_, limitingState_, &C::ActSelectParting}}) {
    AddAgentTransition(spineState_, agent, Action(action), target, FieldClickCondition(agent));
  }
  QARDialogState* const all[] = {edgeState_, keepEdgeState_, pointState_, limitingState_, spineState_};
  for (QARDialogState* state : all) AddOptionTransitions(state);
  // Removing the sharp edges leaves no edge to keep to pick: the edges state follows.
  AddAgentTransition(keepEdgeState_, internalSharpEdgeAgent_, Action(&C::ActActivateInternalSharpEdge), edgeState_);
}

bool QARPrtModifyVarFilletCommand::ActSelectSpine(void*) {
  // The limiting points' handles stop answering clicks while a spine is picked.
  SetLimitingHandlesMode(0);
  RearmAgents({spineDialogAgent_, filletTypeAgent_});
  PropagateFillet();
  JournalSpine();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActCreateSpine(void*) {
  QARPathElement* picked = spineAgent_->GetValue();
  QARISpecObject_var spine(picked ? picked->FindElement("QARIMfMonoDimResult") : nullptr);
  RearmAgents({spineAgent_, filletTypeAgent_});
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return true;
  if (spine) SetDialogVidSpine(spine);
  // A spine makes the fillet a circle swept along it. The circle it turns on is journaled before
  // the spine: the spine alone replays onto a bitangent fillet.
  const bool wasCircle = edge->GetCircle() == 1;
  edge->SetSpine(spine);
  edge->SetCircle(1);
  if (!wasCircle) JournalBoolean("put_BitangencyType", false);
  JournalSpine();
  PropagateFillet();
  RefreshByCompatibility();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActClearSpineSelection(void*) {
  SetDialogVidSpine(nullptr);
  if (QARIEdgeFillet_var edge{GetFillet().get()}) edge->SetSpine(nullptr);
  clearSpineAgent_->InitializeAcquisition();
  // A replay takes the spine away as the user did.
  JournalSpine();
  PropagateFillet();
  RefreshByCompatibility();
  return true;
}

void QARPrtModifyVarFilletCommand::TakeSpineAway() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  // The classic panel has taken the spine away already when the command hears of the change.
  if (edge->GetSpine()) {
    edge->SetSpine(nullptr);
    SetDialogVidSpine(nullptr);
  } else if (!spineJournaled_) {
    return;
  }
  JournalSpine();
}

void QARPrtModifyVarFilletCommand::JournalSpine() {
  QARIEdgeFillet_var edge(GetFillet().get());
  // Journaled for either radius kind, so that the replay of a constant fillet keeps its spine.
  if (!edge) return;
  const QARISpecObject_var spine = edge->GetSpine();
  spineJournaled_ = spine != nullptr;
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod("put_FilletSpine", 1);
  item->SetReceiver(ReceiverClass(), GetFillet().get());
  item->SetObjectArgument(1, spine ? QARBaseUnknown_var(GetReferenceFromSpec(spine.get()).get()).get() : nullptr, 1, 1);
  QARIExecLogEnv::InsertLogItem(item);
}

bool QARPrtModifyVarFilletCommand::ActTrimType(void* data) {
  ActSelectTrimType(data);
  PropagateFillet();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActSelectFilletType(void*) {
  filletTypeAgent_->InitializeAcquisition();
  // A type refused because the fillet keeps edges changed nothing there is to propagate.
  if (KeepsEdges()) return true;
  PropagateFillet();
  return true;
}

bool QARPrtModifyVarFilletCommand::KeepsEdges() const {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  return prt && prt->GetKeepEdges().Size() > 0;
}

// Heard whatever state the command is in, also while a command stacked on it runs, so that the
// circle the panel wrote is never in the fillet without its journal entry.
void QARPrtModifyVarFilletCommand::CheckFilletType(QARCommand*, QARNotification*, void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  try {
    // A circle fillet keeps no edge: the circle the panel wrote is taken back with the refusal.
    if (KeepsEdges()) {
      if (edge->GetCircle() == 1) edge->SetCircle(0);
      (new QARPrtInputError(0x20001, "PrtInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    }
    // The bitangency type is 1 for a circle swept along the spine; the journal tells whether the
    // fillet is bitangent, whatever its radius kind.
    JournalBoolean("put_BitangencyType", edge->GetCircle() != 1);
    if (edge->GetCircle() != 1) TakeSpineAway();
  } catch (QARError* error) {
    ManageError(error);
  }
}

bool QARPrtModifyVarFilletCommand::ActActivateInternalSharpEdge(void*) {
  internalSharpEdgeAgent_->InitializeAcquisition();
  RefreshByCompatibility();
  return true;
}

// Heard whatever state the command is in, also while a command stacked on it runs, so that the
// mode the panel shows is never in the fillet without its journal entry.
void QARPrtModifyVarFilletCommand::WriteSharpEdgeRemoval(QARCommand*, QARNotification*, void*) {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!prt) return;
  // A mode the fillet has already is not written again.
  if (const int mode = GetDialogVidSharpEdgeRemoval() ? 1 : 0; prt->GetSharpEdgeRemovalMode() != mode)
    prt->SetSharpEdgeRemovalMode(mode);
  // Journaled for either radius kind: the replay gives a constant fillet its mode too.
  JournalInteger("put_SharpEdgeRemovalMode", prt->GetSharpEdgeRemovalMode());
}

bool QARPrtModifyVarFilletCommand::ActTracksActivation(void*) {
  tracksActivationAgent_->InitializeAcquisition();
  WriteHeldSetting("TrackActivation", GetDialogVidTracks());
  return true;
}

bool QARPrtModifyVarFilletCommand::ActG1Activation(void*) {
  g1ActivationAgent_->InitializeAcquisition();
  // The G1 ribbon setting is made when the fillet lacks it, and journaled so that a replay gives
  // the fillet the same setting.
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  if (!fillet) return true;
  const int value = GetDialogVidG1Ribbon() ? 1 : 0;
  fillet->SetAttribute("G1Activation", value);
  JournalInteger("put_G1Activation", value);
  return true;
}

void QARPrtModifyVarFilletCommand::WriteHeldSetting(const char* key, bool on) {
  // No journal entry replays the tracks setting: one the fillet did not have would make the
  // fillet the journal replays differ from the one made here.
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  if (fillet && fillet->HasAttribute(key)) fillet->SetAttribute(key, on ? 1 : 0);
}

void QARPrtModifyVarFilletCommand::JournalBoolean(const char* method, bool value) {
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod(method, 1);
  item->SetReceiver(ReceiverClass(), GetFillet().get());
  item->SetBooleanArgument(1, value);
  QARIExecLogEnv::InsertLogItem(item);
}

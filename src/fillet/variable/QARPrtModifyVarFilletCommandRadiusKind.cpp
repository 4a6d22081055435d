// The variable fillet definition command's radius kinds: constant, variable or several values,
// a radius or a chordal length, and the conic section; the radius parameters renamed after what
// they measure.
#include <cstring>
#include <string>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtChangeFilletVariationNotification.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/statecommand.h"

namespace {

bool IsVariableReceiver(const char* receiver) { return std::strcmp(receiver, OrvekVarRadEdgeFillet::ClassName()) == 0; }

// Logging forbidden while it lives, when asked.
class UnloggedScope {
 public:
  explicit UnloggedScope(bool forbidden) : forbidden_(forbidden) {
    if (forbidden_) QARIExecLogEnv::LogForbidden();
  }
  ~UnloggedScope() {
    if (forbidden_) QARIExecLogEnv::LogAuthorized();
  }
  UnloggedScope(const UnloggedScope&) = delete;
  UnloggedScope& operator=(const UnloggedScope&) = delete;

 private:
  bool forbidden_;
};

}  // namespace

void QARPrtModifyVarFilletCommand::MakeRadiusKindAgents() {
  QARCommand* panel = filletPanel_ ? static_cast<QARCommand*>(filletPanel_) : this;
  changeFilletTypeAgent_ = MakeFilletDialogAgent("ChangeFilletTypeAgent");
  changeFilletTypeAgent_->AcceptOnNotify(panel, QARPrtChangeFilletTypeNotification::ClassName());
  changeVariationAgent_ = MakeFilletDialogAgent("ChangeFilletVariationAgent");
  changeVariationAgent_->AcceptOnNotify(panel, QARPrtChangeFilletVariationNotification::ClassName());
  conicAgent_ = MakeFilletDialogAgent("ConicAgent");
  conicAgent_->AcceptOnNotify(panel, QARPrtConicNotification::ClassName());
  radiusAgent_ = MakeFilletDialogAgent("_Rad");
  // Only the classic panel tells of its radius field; the widget's value reaches the parameter.
  if (filletPanel_) radiusAgent_->AcceptOnNotify(filletPanel_, QARPrtRadNotification::ClassName());
  for (QARDialogAgent* agent : {changeFilletTypeAgent_, changeVariationAgent_, conicAgent_, radiusAgent_})
    agent->SetRepeatMode(1);
}

void QARPrtModifyVarFilletCommand::DestroyRadiusKindAgents() {
  valueCallback_.RemoveAll();
  for (QARDialogAgent** agent : {&changeFilletTypeAgent_, &changeVariationAgent_, &conicAgent_}) DestroyLater(*agent);
}

void QARPrtModifyVarFilletCommand::BuildRadiusKindTransitions() {
  using C = QARPrtModifyVarFilletCommand;
  // A change of the radius kind, or between radius and chordal length, stays in the state it was
  // made in; the conic check is answered in the feature states too.
  QARDialogState* const kinds[] = {edgeState_,     keepEdgeState_, pointState_,       spineState_,
                                   limitingState_, blendState_,    partingFieldState_};
  for (QARDialogState* state : kinds) {
    if (state != keepEdgeState_) AddAgentTransition(state, changeFilletTypeAgent_, Action(&C::OnFilletTypeChange));
    AddAgentTransition(state, changeVariationAgent_, Action(&C::OnFilletVariationChange));
  }
  for (QARDialogState* state : kinds)
    if (state != keepEdgeState_) AddAgentTransition(state, conicAgent_, Action(&C::OnConicChange));
  BuildKeepEdgeKindTransitions();
  for (QARDialogState* state : {selectedFeaturesState_, againstFeaturesState_})
    AddAgentTransition(state, conicAgent_, Action(&C::OnConicChange));
  for (QARDialogState* state : kinds)
    if (state) state->AddDialogAgent(radiusAgent_);
  for (QARDialogState* state : {selectedFeaturesState_, againstFeaturesState_})
    if (state) state->AddDialogAgent(radiusAgent_);
}

void QARPrtModifyVarFilletCommand::BuildKeepEdgeKindTransitions() {
  using C = QARPrtModifyVarFilletCommand;
  if (!keepEdgeState_) return;
  // Edges to keep are for a radius without conic section: a change that leaves that mode while
  // they are picked goes back to the start, which sends the command on to the edges or the features.
  QARDialogState* const start = GetInitialState("");
  QARDialogCondition* const compatible = Condition(&C::IsModeCompatibleEdgeToKeepCondition);
  AddAgentTransition(keepEdgeState_, changeFilletTypeAgent_, Action(&C::OnFilletTypeChange), start,
                     AndCondition(IsOutputSetCondition(changeFilletTypeAgent_),
                                  NotCondition(Condition(&C::IsModeCompatibleEdgeToKeepCondition))));
  AddTransition(keepEdgeState_, keepEdgeState_, AndCondition(IsOutputSetCondition(changeFilletTypeAgent_), compatible),
                Action(&C::OnFilletTypeChange));
  AddAgentTransition(keepEdgeState_, conicAgent_, Action(&C::OnConicChange), start);
}

// ---- The radius kind ----------------------------------------------------------------------------

bool QARPrtModifyVarFilletCommand::OnFilletVariationChange(void*) {
  if (const auto* chosen = dynamic_cast<const QARPrtChangeFilletVariationNotification*>(
          changeVariationAgent_->GetCurrentNotification())) {
    SwitchFilletType(chosen->GetType());
    if (vidPanel_) vidPanel_->UpdateIconTitlePanelVid();
  }
  changeVariationAgent_->InitializeAcquisition();
  ActCreateVarFillet(nullptr);
  return true;
}

void QARPrtModifyVarFilletCommand::SwitchFilletType(int type) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  // The journal entry is begun before the switch and inserted after it, with the fillet under
  // its new automation kind; a macro being recorded changes nothing of the switch itself.
  QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  const char* receiver = ReceiverClass();
  const int kind = edge->GetRadiusType();
  QARListValQARISpecObject_var brought;
  if (type == 1) {
    filletType_ = 1;
    // The switch to a variable radius stands in the journal for the points of several values it
    // takes away: in the replay the fillet is still a constant radius in automation then, which
    // names no imposed point.
    const UnloggedScope unlogged(entry && !IsVariableReceiver(receiver));
    ActPoint(nullptr);
  } else {
    filletType_ = type == 2 && multiValueAllowed_ ? 2 : 0;
    if (filletType_ == 2) ActPoint(nullptr);
    // The points leave while the fillet is still named by its variable kind.
    if (filletType_ != 2) ActClearSelectPoints(nullptr);
    StoreFilletType(filletType_);
    brought = WithdrawTemporaryEdges();
  }
  if (!entry) return;
  const bool variable = IsVariableReceiver(ReceiverClass());
  if (variable != IsVariableReceiver(receiver)) JournalKindSwitch(entry.get(), receiver, variable);
  // Several values and a constant radius are both a constant radius in automation, told apart by
  // its radius type.
  if (const int now = edge->GetRadiusType(); !variable && (kind == 2) != (now == 2))
    JournalInteger("put_RadiusType", now);
  // The edges the points brought leave under the fillet's new name, so that a replay withdraws them.
  if (brought.Size() > 0) JournalObjects(WithdrawMethod(), brought, false);
}

void QARPrtModifyVarFilletCommand::JournalKindSwitch(QARICallTrac2* entry, const char* receiver, bool variable) {
  entry->SetMethod(variable ? "SwitchToVarFilletType" : "SwitchToConstFilletType", 0, 1);
  entry->SetReceiver(receiver, GetFillet().get());
  QARBaseUnknown* returned = nullptr;
  GetFillet()->QueryInterface(variable ? OrvekVarRadEdgeFillet::ClassId() : OrvekConstRadEdgeFillet::ClassId(),
                              reinterpret_cast<void**>(&returned));
  entry->SetReturnedObject(1, returned, 1);
  if (returned) returned->Release();
  QARIExecLogEnv::InsertLogItem(entry);
}

void QARPrtModifyVarFilletCommand::StoreFilletType(int type) {
  QARIEdgeFillet_var(GetFillet().get())->SetRadiusType(type);
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get())) prt->SetVariationType(type);
}

QARListValQARISpecObject_var QARPrtModifyVarFilletCommand::WithdrawTemporaryEdges() {
  QARISpecAttrAccess_var access(GetFillet().get());
  const QARSpecAttrKey key = access ? access->GetAttrKey("TemporaryList") : QARSpecAttrKey();
  QARListValQARISpecObject_var brought;
  if (key.IsNull()) return brought;
  for (int i = 1; i <= access->GetListSize(key); ++i) brought.Append(access->GetSpecObjectFromList(key, i));
  access->ResetList(key);
  if (brought.Size() > 0) QARIEdgeFillet_var(GetFillet().get())->RemoveEdges(brought);
  return brought;
}

bool QARPrtModifyVarFilletCommand::SwitchToCommandFilletType() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  QARListValQARISpecObject_var objects = edge->GetEdges();
  ConvertFacesIntoEdges(objects, filletType_);
  const int kind = edge->GetRadiusType();
  const bool due =
      (kind == 0 && filletType_ != 0) || (kind == 2 && filletType_ == 1) || (kind == 1 && filletType_ == 2);
  if (!due) return false;
  // A constant radius a sharp face made goes back to the variable radius the command asks for: the
  // replay has no switch of its own there, so this one is journaled as the switch to a variable
  // radius, which withdraws the points and imposes the radius at the vertices as it does here.
  // Inside a journaled switch of kind, no log is active and nothing is written here.
  QARICallTrac2_var entry;
  if (kind == 0 && filletType_ == 1) entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  const char* receiver = ReceiverClass();
  const bool journaled = entry && !IsVariableReceiver(receiver);
  {
    const UnloggedScope unlogged(journaled);
    oldVariableEdges_ = 1;
    StoreFilletType(filletType_);
    ActClearSelectPoints(nullptr);
    ActCreateDimensions(ActivePart());
    // Read once the points left: a fillet that had no radius of its own but its points' keeps the
    // last one's value as its radius then, where before it answered none (0).
    const double radius = edge->GetRadius();
    // Each edge starts from the fillet's radius at both its vertices.
    const QARListValQARISpecObject_var before = edge->GetVariationPoints();
    const QARListValQARISpecObject_var edges = edge->GetEdges();
    for (int i = 1; i <= edges.Size(); ++i)
      QARXHContext::Guard([&] { QARImposeFilletRadiusAtEdgeVertices(GetFillet(), edges[i], radius); });
    SetDialogVidPointList("Vertex");
    std::vector<QARIQvoParm_var> made = MakeHandlesOfNewPoints(before);
    if (!made.empty()) ShowNewPoints(std::move(made));
  }
  // Clearing the points took OK away; a variable radius with its points again is one OK takes.
  if (edge->GetRadiusType() == 1 && edge->GetVariationPoints().Size() > 0) SetOKAndPreviewSensitivity(true);
  if (journaled) JournalKindSwitch(entry.get(), receiver, true);
  return true;
}

// ---- Radius or chordal length --------------------------------------------------------------------

bool QARPrtModifyVarFilletCommand::OnFilletTypeChange(void*) {
  changeFilletTypeAgent_->InitializeAcquisition();
  int type = 1;
  GetDialogVidChordalRadiusType(type);
  int chordal = type == 0 ? 1 : 0;
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get())) prt->SetChordal(chordal);
  ActCreateVarFillet(nullptr);
  MigrateParm(chordal);
  JournalInteger("put_Chordal", chordal);
  ShowCompatibilityMode();
  return true;
}

void QARPrtModifyVarFilletCommand::MigrateParm(int& chordal) { QARRenameFilletRadiusParms(GetFillet(), chordal); }

void QARPrtModifyVarFilletCommand::MigrateParm(const QARIQvoParm_var& parameter, int& chordal) {
  QARRenameRadiusOrChordalParm(parameter, chordal);
}

// ---- Conic section -------------------------------------------------------------------------------

bool QARPrtModifyVarFilletCommand::OnConicChange(void*) {
  conicAgent_->InitializeAcquisition();
  ShowCompatibilityMode();
  return true;
}

void QARPrtModifyVarFilletCommand::ShowCompatibilityMode() {
  int mode = CheckCompatibilityMode();
  UpdateDialogVidPanelDisplay(mode);
}

// The constant-radius edge fillet definition command: its agents and classic panel, the fillet it
// defines, its cancel and its state graph.
#include "framework/fillet/QARPrtModifyFilletCommand.h"

#include "framework/fillet/QARPrtCreateVarFilletPanel.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/path.h"
#include "qar/statecommand.h"

// Runs the classic dialog of the constant-radius edge fillet. The constructor makes the panel and
// the agents that listen to it, SetFillet gives the command and the panel the same fillet, and
// BuildGraph then joins the agents in a single state whose transitions loop back to it, so the
// user can go on picking and changing options. The fillet has to be set before BuildGraph, which
// otherwise leads straight to cancel. Cancel clears the display while the fillet is still held and
// lets go of it last.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyFilletCommand, QARPrtModifyEdgeFilletCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kPickBehavior = 0x800804;
constexpr QARCommandMode kDialogAgentMode = static_cast<QARCommandMode>(3);

}  // namespace

// A null request gives creation flag 0. The temporary that supplies the context lives only until
// the delegated constructor returns, so that constructor must not keep the pointer.
QARPrtModifyFilletCommand::QARPrtModifyFilletCommand(const QARPrtFilletDefinitionRequest* request)
    : QARPrtModifyFilletCommand(request ? request->createFlag : 0, QARPrtFilletRequestContext(request).Get()) {}

QARPrtModifyFilletCommand::QARPrtModifyFilletCommand(int createFlag, const QARString* context)
    : QARPrtModifyEdgeFilletCommand("ModifyFillet", createFlag, context), createMode_(createFlag) {
  objectSelectionAgent_ = new QARPathElementAgent("Object");
  objectSelectionAgent_->AddElementType("QARIREdge");
  objectSelectionAgent_->AddElementType("QARIRSur");
  objectSelectionAgent_->SetBehavior(kPickBehavior);
  objectSelectionAgent_->SetFilter(Filter(&QARPrtModifyBaseFilletCommand::_IsValidSelectionObject));
  // A null context becomes an empty string for the panel.
  auto* panel = new QARPrtCreateVarFilletPanel("EdgeFilletPanel", context ? *context : QARString(), 0);
  panel->SetFather(this);
  panel->SetFatherCommand(this);
  // Set before the agents below, which register on filletPanel_ for its notifications.
  filletPanel_ = panel;
  trimTypeAgent_ = new QARDialogAgent("_TrimType", QARAgentBhvNone, kDialogAgentMode);
  trimTypeAgent_->AcceptOnNotify(filletPanel_, QARPrtTrimRibbonNotification::ClassName());
  trimTypeAgent_->SetRepeatMode(1);
  propagationModeAgent_ = new QARDialogAgent("_PropagationMode", QARAgentBhvNone, kDialogAgentMode);
  // Three notifications feed one agent, so BuildGraph needs a single transition for any change of
  // propagation.
  for (const char* notification :
       {QARPrtTangencyPropagNotification::ClassName(), QARPrtMinimalPropagNotification::ClassName(),
        QARPrtInterTanPropagNotification::ClassName()})
    propagationModeAgent_->AcceptOnNotify(filletPanel_, notification);
  propagationModeAgent_->SetRepeatMode(1);
  SetRepeatMode(0);
  SetBehavior(0x404000);
}

// The paths still held carry one reference each and are released here; the three agents are those
// the constructor made.
QARPrtModifyFilletCommand::~QARPrtModifyFilletCommand() {
  ReleaseSelectedPaths();
  DestroyAgent(objectSelectionAgent_);
  DestroyAgent(trimTypeAgent_);
  DestroyAgent(propagationModeAgent_);
}

// Index 0 or less names this command's own resource file. Higher indexes move down by one for the
// base: 2 here asks the base for 1.
const char* QARPrtModifyFilletCommand::GetResourceFilename(int index) const {
  if (index < 1) return "QARPrtModifyFilletCommand";
  return QARPrtModifyEdgeFilletCommand::GetResourceFilename(index - 1);
}

QARISpecObject_var QARPrtModifyFilletCommand::GiveMyFeature() {
  QARISpecObject_var fillet = GetFillet();
  if (IsInFunctionalContext() && fillet)
    if (QARIPrtFunctionalFillet_var owner = QARIPrtFunctionalFillet_var(fillet->GetFather().get()))
      return QARISpecObject_var(owner.get());
  return fillet;
}

QARDlgDialog* QARPrtModifyFilletCommand::GiveMyPanel() { return filletPanel_; }

// The panel is given what the command now holds, not the argument, so the two cannot differ. A
// null fillet clears both.
void QARPrtModifyFilletCommand::SetFillet(QARISpecObject_var fillet) {
  HoldFillet(fillet);
  if (filletPanel_) filletPanel_->SetFillet(GetFillet());
}

QARStatusChangeRC QARPrtModifyFilletCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (GetFillet()) {
    // An error while clearing the display is released and dropped, because the base class's Cancel
    // must still run.
    try {
      EmptyISO();
      RemoveElementsFromISO();
    } catch (QARError* error) {
      error->Release();
    }
  }
  // The base class cancels while the fillet is still held. Its result is kept so that the fillet
  // can be let go before returning.
  const QARStatusChangeRC result = QARPrtModifyEdgeFilletCommand::Cancel(cmd, notification);
  SetFillet(nullptr);
  return result;
}

void QARPrtModifyFilletCommand::RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features) {
  RemoveFilletElts(features);
}

void QARPrtModifyFilletCommand::BuildGraph() {
  if (!GetFillet()) {
    AddTransition(GetInitialState(""), GetCancelState());
    QARPrtModifyBaseFilletCommand::BuildGraph();
    return;
  }
  try {
    if (createMode_ == 0) {
      QARISpecObject_var fillet = GetFillet();
      RecordGraphicProperties(fillet);
    }
    using C = QARPrtModifyFilletCommand;
    QARDialogState* nul = AddPanelState("NulState");
    for (QARDialogAgent* agent : std::initializer_list<QARDialogAgent*>{
             objectSelectionAgent_, trimTypeAgent_, clearSelectFilletElementsAgent_, propagationModeAgent_})
      nul->AddDialogAgent(agent);
    // The only way out of the initial state added for a held fillet; it depends on the fillet's
    // propagation through CondByPass.
    AddTransition(GetInitialState(""), nul, Condition(&C::CondByPass), Action(&C::ActReadCSO));
    AddTransition(nul, nul, IsOutputSetCondition(objectSelectionAgent_), Action(&C::ActObject));
    AddTransition(nul, nul, IsOutputSetCondition(trimTypeAgent_),
                  Action(&QARPrtModifyEdgeFilletCommand::ActSelectTrimType));
    AddTransition(nul, nul, IsOutputSetCondition(propagationModeAgent_), Action(&C::ActPropagation));
    AddTransition(nul, nul, IsOutputSetCondition(clearSelectFilletElementsAgent_), Action(&C::ActClearFilletElements));
    if (filletPanel_) {
      // The panel is built before its propagation choice is set from the fillet.
      filletPanel_->Build();
      filletPanel_->UpdateComboCurrentPropagation(GetPropagModeType());
      if (GetMode() == 0) ManageTrimSupportSensitivity();
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  // Runs after a caught error too, so the field shows the fillet's objects either way.
  RefreshObjectsField();
  QARPrtModifyBaseFilletCommand::BuildGraph();
}

bool QARPrtModifyFilletCommand::CondByPass(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return true;
  // Propagations 0, 1, 8 and 9 pass: 8 gives true, 2 gives false. A fillet that is not an edge
  // fillet has already passed above.
  const int propagation = edge->GetPropagation();
  return propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9;
}

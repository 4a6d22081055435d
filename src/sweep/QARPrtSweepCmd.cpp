// The rib and slot creation base: the feature made empty before the first state, the definition
// command run embedded on it, and the end of the protocol on cancel.
#include "sweep/QARPrtSweepCmd.h"

#include "framework/commands/AgentEndedCancelled.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/sweep.h"
#include "qar/statecommand.h"
#include "sweep/QARPrtSweepModifyCmd.h"

// Runs a creation in two steps: BuildCommonGraph asks the subclass for the feature, then hands it
// to the definition command, which works as the dialog agent of a single state. That agent's
// ending closes the creation, through the cancel state when it was cancelled and through the final
// transition otherwise. The definition command is built in the constructor, since it also reports
// an error raised while the feature is made.
QAR_PRT_IMPLEMENT_CLASS(QARPrtSweepCmd, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtSweepCmd::QARPrtSweepCmd(int kind)
    : QARPrtCreateCom("QARPrtSweepCmd", 0, QARCommandModeExclusive, nullptr, nullptr),
      definition_(new QARPrtSweepModifyCmd(1, kind, QARISpecObject_var())) {}

QARPrtSweepCmd::~QARPrtSweepCmd() {
  if (definition_) definition_->RequestDelayedDestruction();
  definition_ = nullptr;
  feature_ = nullptr;
}

const char* QARPrtSweepCmd::GetResourceFilename(int level) const { return level == 0 ? "QARPrtSweepCmd" : ""; }

QARStatusChangeRC QARPrtSweepCmd::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

QARStatusChangeRC QARPrtSweepCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Ends the protocol while feature_ is still held, before the base cancel runs.
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(feature_.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

void QARPrtSweepCmd::BuildGraph() {
  ManageInWorkObjectWarning(this, 0);
  BuildCommonGraph();
}

void QARPrtSweepCmd::BuildCommonGraph() {
  if (QARError* error = QARXHContext::Catch([&] {
        QARIPrtPart_var part = GetPart();
        feature_ = CreateSweep(QARISpecObject_var(part.get()));
      }))
    definition_->ManageError(error);
  // A creation that threw and one that returned null both arrive here; the unconditional
  // transition then cancels the command without running the definition.
  if (!feature_) {
    AddTransition(GetInitialState("NulState"), GetCancelState(), nullptr);
    return;
  }
  definition_->SetSweepFeature(feature_);
  QARDialogState* modify = GetInitialState("ModifyState");
  modify->AddDialogAgent(definition_);
  AddTransition(modify, GetCancelState(), Condition(&QARPrtSweepCmd::CondDefinitionCancelled));
  AddTransition(modify, nullptr, IsOutputSetCondition(definition_));
}

bool QARPrtSweepCmd::CondDefinitionCancelled(void*) { return IsAgentEndedCancelled(GetLastNotification()); }

QARISpecObject_var QARPrtSweepCmd::NewSweep(const QARISpecObject_var& part, bool slot) {
  QARIPrtSweepFactory_var factory(part);
  if (!factory) return QARISpecObject_var();
  QARISpecObject_var made = slot ? factory->CreateSlot() : factory->CreateRib();
  QARISweep_var sweep(made);
  // An object that cannot be seen as a sweep counts as nothing created.
  if (!sweep) return QARISpecObject_var();
  sweep->SetEndType(2, strNone);
  sweep->SetEndType(1, strNone);
  if (QARIPrtSweep_var modeled(made); modeled) modeled->SetUp();
  return made;
}

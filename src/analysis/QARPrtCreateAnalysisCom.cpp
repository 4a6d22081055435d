// The launcher of an analysis: the analysis command run in "ModifState".
#include "analysis/QARPrtCreateAnalysisCom.h"

#include "analysis/QARPrtAnalysisCmd.h"
#include "framework/commands/AgentEndedCancelled.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateAnalysisCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateAnalysisCom::QARPrtCreateAnalysisCom(const char* name)
    : QARPrtCreateCom(name, 0, QARCommandModeExclusive, nullptr, nullptr) {}

QARPrtCreateAnalysisCom::~QARPrtCreateAnalysisCom() {
  if (analysis_) analysis_->RequestDelayedDestruction();
  analysis_ = nullptr;
}

QARStatusChangeRC QARPrtCreateAnalysisCom::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

void QARPrtCreateAnalysisCom::BuildGraph() {
  analysis_ = MakeAnalysis();
  // A part not up to date was told to the user; with no panel shown, nothing is left running.
  if (!analysis_ || analysis_->IsRefused()) {
    AddTransition(GetInitialState("NulState"), GetCancelState());
    return;
  }
  QARDialogState* modify = GetInitialState("ModifState");
  modify->AddDialogAgent(analysis_);
  AddTransition(modify, GetCancelState(), Condition(&QARPrtCreateAnalysisCom::CondCancel));
  AddTransition(modify, nullptr, IsOutputSetCondition(analysis_));
}

bool QARPrtCreateAnalysisCom::CondCancel(void*) {
  QARNotification* last = GetLastNotification();
  return last && IsAgentEndedCancelled(last);
}

// The hole analysis launcher: the analysis command run in "ModifState".
#include "holeanalysis/QARPrtCreateHoleAnalysisCom.h"

#include "framework/commands/AgentEndedCancelled.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "holeanalysis/QARPrtModifyHoleAnalysisCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateHoleAnalysisCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateHoleAnalysisCom::QARPrtCreateHoleAnalysisCom()
    : QARPrtCreateCom("QARPrtCreateHoleAnalysisCom", 0, QARCommandModeExclusive, nullptr, nullptr) {}

QARPrtCreateHoleAnalysisCom::~QARPrtCreateHoleAnalysisCom() {
  if (analysis_) analysis_->RequestDelayedDestruction();
  analysis_ = nullptr;
}

const char* QARPrtCreateHoleAnalysisCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtCreateHoleAnalysisCom" : "";
}

QARStatusChangeRC QARPrtCreateHoleAnalysisCom::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

void QARPrtCreateHoleAnalysisCom::BuildGraph() {
  analysis_ = new QARPrtModifyHoleAnalysisCom(1);
  // A part not up to date was told to the user; with no panel shown, nothing is left running.
  if (analysis_->IsRefused()) {
    AddTransition(GetInitialState("NulState"), GetCancelState());
    return;
  }
  QARDialogState* modify = GetInitialState("ModifState");
  modify->AddDialogAgent(analysis_);
  AddTransition(modify, GetCancelState(), Condition(&QARPrtCreateHoleAnalysisCom::CondCancel));
  AddTransition(modify, nullptr, IsOutputSetCondition(analysis_));
}

bool QARPrtCreateHoleAnalysisCom::CondCancel(void*) {
  QARNotification* last = GetLastNotification();
  return last && IsAgentEndedCancelled(last);
}

// The thread and tap analysis agents' shared lists and progress.
#include "threadanalysis/QARPrtThreadAnalysisAgent.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "threadanalysis/ThreadAnalysisChoices.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisAgent, QARPrtObjectAgent, TypeOfClass_Implementation, "QARNull")

QARPrtThreadAnalysisAgent::QARPrtThreadAnalysisAgent(const QARString& name)
    : QARPrtObjectAgent(QAR3DManipulator::ManipulationStyle(0), QAR3DManipulator::ManipulationStyle(0), name) {}

QARPrtThreadAnalysisAgent::~QARPrtThreadAnalysisAgent() { panel_ = nullptr; }

void QARPrtThreadAnalysisAgent::ReportProgress(int position) const {
  if (panel_) panel_->RefreshProgressBar(position);
}

// The thread and tap analysis launcher: the analysis command it runs.
#include "threadanalysis/QARPrtCreateThreadAnalysisCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "threadanalysis/QARPrtModifyThreadAnalysisCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateThreadAnalysisCom, QARPrtCreateAnalysisCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateThreadAnalysisCom::QARPrtCreateThreadAnalysisCom()
    : QARPrtCreateAnalysisCom("QARPrtCreateThreadAnalysisCom") {}

QARPrtCreateThreadAnalysisCom::~QARPrtCreateThreadAnalysisCom() = default;

const char* QARPrtCreateThreadAnalysisCom::GetResourceFilename(int level) const {
  // Level 0 gives this class's name and level 1 the base's level 0, so resources are searched from
  // the most derived class upwards.
  return level <= 0 ? "QARPrtCreateThreadAnalysisCom" : QARPrtCreateAnalysisCom::GetResourceFilename(level - 1);
}

QARPrtAnalysisCmd* QARPrtCreateThreadAnalysisCom::MakeAnalysis() { return new QARPrtModifyThreadAnalysisCom(1); }

QARPrtModifyThreadAnalysisCom* QARPrtCreateThreadAnalysisCom::GetAnalysisCommand() const {
  // The cast holds because MakeAnalysis creates exactly this type; a null analysis stays null.
  return static_cast<QARPrtModifyThreadAnalysisCom*>(Analysis());
}

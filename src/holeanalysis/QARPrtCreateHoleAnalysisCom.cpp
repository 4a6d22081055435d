// The hole analysis launcher: the hole analysis command it runs.
#include "holeanalysis/QARPrtCreateHoleAnalysisCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "holeanalysis/QARPrtModifyHoleAnalysisCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateHoleAnalysisCom, QARPrtCreateAnalysisCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateHoleAnalysisCom::QARPrtCreateHoleAnalysisCom() : QARPrtCreateAnalysisCom("QARPrtCreateHoleAnalysisCom") {}

QARPrtCreateHoleAnalysisCom::~QARPrtCreateHoleAnalysisCom() = default;

const char* QARPrtCreateHoleAnalysisCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtCreateHoleAnalysisCom" : "";
}

QARPrtAnalysisCmd* QARPrtCreateHoleAnalysisCom::MakeAnalysis() { return new QARPrtModifyHoleAnalysisCom(1); }

QARPrtModifyHoleAnalysisCom* QARPrtCreateHoleAnalysisCom::GetAnalysisCommand() const {
  return static_cast<QARPrtModifyHoleAnalysisCom*>(Analysis());
}

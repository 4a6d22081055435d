// The pattern analysis launcher: the pattern analysis command it runs.
#include "patternanalysis/QARPrtCreatePatternAnalysisCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "patternanalysis/QARPrtModifyPatternAnalysisCom.h"

// Creates the pattern analysis command with create flag 1 when MakeAnalysis is called and returns
// it as the general analysis type; GetAnalysisCommand gives what Analysis() holds under the
// concrete type.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePatternAnalysisCom, QARPrtCreateAnalysisCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePatternAnalysisCom::QARPrtCreatePatternAnalysisCom()
    : QARPrtCreateAnalysisCom("QARPrtCreatePatternAnalysisCom") {}

QARPrtCreatePatternAnalysisCom::~QARPrtCreatePatternAnalysisCom() = default;

const char* QARPrtCreatePatternAnalysisCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtCreatePatternAnalysisCom" : "";
}

QARPrtAnalysisCmd* QARPrtCreatePatternAnalysisCom::MakeAnalysis() { return new QARPrtModifyPatternAnalysisCom(1); }

// The static_cast checks nothing: it relies on Analysis() returning the command MakeAnalysis made.
// A null pointer stays null.
QARPrtModifyPatternAnalysisCom* QARPrtCreatePatternAnalysisCom::GetAnalysisCommand() const {
  return static_cast<QARPrtModifyPatternAnalysisCom*>(Analysis());
}

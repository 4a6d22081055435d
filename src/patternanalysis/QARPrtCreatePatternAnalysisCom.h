// QARPrtCreatePatternAnalysisCom: the launcher of the pattern analysis, which the host starts by
// name.
#pragma once

#include "analysis/QARPrtCreateAnalysisCom.h"

// Specializes the general analysis launcher for patterns: the MakeAnalysis override decides which
// command is created, and GetAnalysisCommand hands it out under its concrete type. The forward
// declaration is enough, as the type appears here only behind pointers.
class QARPrtModifyPatternAnalysisCom;

class QARPrtCreatePatternAnalysisCom : public QARPrtCreateAnalysisCom {
  QAR_DECLARE_CLASS(QARPrtCreatePatternAnalysisCom)
 public:
  QARPrtCreatePatternAnalysisCom();
  ~QARPrtCreatePatternAnalysisCom() override;
  QARPrtCreatePatternAnalysisCom(const QARPrtCreatePatternAnalysisCom&) = delete;
  QARPrtCreatePatternAnalysisCom& operator=(const QARPrtCreatePatternAnalysisCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  QARPrtModifyPatternAnalysisCom* GetAnalysisCommand() const;

 protected:
  QARPrtAnalysisCmd* MakeAnalysis() override;
};

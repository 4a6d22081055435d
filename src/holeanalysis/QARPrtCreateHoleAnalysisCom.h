// QARPrtCreateHoleAnalysisCom: the launcher of the hole analysis, which the host starts by name.
#pragma once

#include "analysis/QARPrtCreateAnalysisCom.h"

class QARPrtModifyHoleAnalysisCom;

class QARPrtCreateHoleAnalysisCom : public QARPrtCreateAnalysisCom {
  QAR_DECLARE_CLASS(QARPrtCreateHoleAnalysisCom)
 public:
  QARPrtCreateHoleAnalysisCom();
  ~QARPrtCreateHoleAnalysisCom() override;
  QARPrtCreateHoleAnalysisCom(const QARPrtCreateHoleAnalysisCom&) = delete;
  QARPrtCreateHoleAnalysisCom& operator=(const QARPrtCreateHoleAnalysisCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  QARPrtModifyHoleAnalysisCom* GetAnalysisCommand() const;

 protected:
  QARPrtAnalysisCmd* MakeAnalysis() override;
};

// QARPrtCreateThreadAnalysisCom: the launcher of the thread and tap analysis, which the host starts
// by name; it creates no feature.
#pragma once

#include "analysis/QARPrtCreateAnalysisCom.h"

class QARPrtModifyThreadAnalysisCom;

class QARPrtCreateThreadAnalysisCom : public QARPrtCreateAnalysisCom {
  QAR_DECLARE_CLASS(QARPrtCreateThreadAnalysisCom)
 public:
  QARPrtCreateThreadAnalysisCom();
  ~QARPrtCreateThreadAnalysisCom() override;
  QARPrtCreateThreadAnalysisCom(const QARPrtCreateThreadAnalysisCom&) = delete;
  QARPrtCreateThreadAnalysisCom& operator=(const QARPrtCreateThreadAnalysisCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  QARPrtModifyThreadAnalysisCom* GetAnalysisCommand() const;

 protected:
  QARPrtAnalysisCmd* MakeAnalysis() override;
};

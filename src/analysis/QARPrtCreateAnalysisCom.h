// QARPrtCreateAnalysisCom: the launcher of an analysis, which the host starts by name. It runs
// the analysis command in "ModifState" as its only agent; a cancel there ends it with an undo at
// its end, the analysis' output ends it; an analysis that refused its part ends it at once.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"

class QARPrtAnalysisCmd;

class QARPrtCreateAnalysisCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateAnalysisCom)
 public:
  explicit QARPrtCreateAnalysisCom(const char* name);
  ~QARPrtCreateAnalysisCom() override;
  QARPrtCreateAnalysisCom(const QARPrtCreateAnalysisCom&) = delete;
  QARPrtCreateAnalysisCom& operator=(const QARPrtCreateAnalysisCom&) = delete;

  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;

 protected:
  // The analysis command, made once when the graph is built.
  virtual QARPrtAnalysisCmd* MakeAnalysis() = 0;
  QARPrtAnalysisCmd* Analysis() const { return analysis_; }

 private:
  bool CondCancel(void*);

  QARPrtAnalysisCmd* analysis_ = nullptr;  // owned: asked for its delayed destruction
};

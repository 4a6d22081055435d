// QARPrtCreateHoleAnalysisCom: the launcher the host starts by name. It runs the hole analysis in
// "ModifState" as its only agent; a cancel there ends it with an undo at its end, the analysis'
// output ends it. An analysis refused at its start (a part not up to date) ends it at once.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"

class QARPrtModifyHoleAnalysisCom;

class QARPrtCreateHoleAnalysisCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateHoleAnalysisCom)
 public:
  QARPrtCreateHoleAnalysisCom();
  ~QARPrtCreateHoleAnalysisCom() override;
  QARPrtCreateHoleAnalysisCom(const QARPrtCreateHoleAnalysisCom&) = delete;
  QARPrtCreateHoleAnalysisCom& operator=(const QARPrtCreateHoleAnalysisCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARPrtModifyHoleAnalysisCom* GetAnalysisCommand() const { return analysis_; }

 private:
  bool CondCancel(void*);

  QARPrtModifyHoleAnalysisCom* analysis_ = nullptr;
};

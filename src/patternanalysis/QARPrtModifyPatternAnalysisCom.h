// QARPrtModifyPatternAnalysisCom: the pattern analysis, a definition command without a feature.
// Each Analyze (its Apply or Preview) asks the host's pattern analysis services for one record per
// pattern of the part and their counts by type and nature, shows the counts, and hands the panel
// the records its type and nature filters keep. It changes nothing of the part.
#pragma once

#include "analysis/QARPrtAnalysisCmd.h"
#include "patternanalysis/QARIPrtPatternAnalysisPanel.h"
#include "qar/lists.h"

class QARBaseUnknown;
class QARSYPEventArgs;

class QARPrtModifyPatternAnalysisCom : public QARPrtAnalysisCmd {
  QAR_DECLARE_CLASS(QARPrtModifyPatternAnalysisCom)
 public:
  // createFlag is 1 inside its launcher.
  explicit QARPrtModifyPatternAnalysisCom(int createFlag);
  ~QARPrtModifyPatternAnalysisCom() override;
  QARPrtModifyPatternAnalysisCom(const QARPrtModifyPatternAnalysisCom&) = delete;
  QARPrtModifyPatternAnalysisCom& operator=(const QARPrtModifyPatternAnalysisCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  bool ApplyAction(void* data) override;
  bool PreviewAction(void* data) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  const QARIPrtPatternAnalysisPanel_var& GetAnalysisPanel() const { return panel_; }
  int GetRecordCount() const { return results_.Size(); }

  // The widget dialog's Close ends the analysis as Cancel does.
  void CloseCB(QARCommand* sender, QARNotification* notification, void* data);
  // The widget's filter boxes: the change is sent to the command itself.
  void FilterCheckBoxCB(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void RunAnalysis();
  void ApplyFilters();
  void DeleteResults();
  void ReleasePanel();

  QARIPrtPatternAnalysisPanel_var panel_;
  QARRawCollPV results_;   // of QARPrtPatternAnalysisRecord, owned
  QARRawCollPV filtered_;  // results_ with null where a filter hides a record
};

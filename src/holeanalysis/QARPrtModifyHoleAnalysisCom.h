// QARPrtModifyHoleAnalysisCom: the hole analysis, a definition command without a feature. At the
// first Apply or Preview it asks the host's hole analysis services for one record per hole of the
// part; each Apply or Preview then filters the records by the panel's type flags and diameter and
// depth ranges and hands them to the panel; the rows the user selects are highlighted. It changes
// nothing of the part.
#pragma once

#include "analysis/QARPrtAnalysisCmd.h"
#include "holeanalysis/QARIPrtHoleAnalysisPanel.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARPrtHoleAnalysisRecord;

class QARPrtModifyHoleAnalysisCom : public QARPrtAnalysisCmd {
  QAR_DECLARE_CLASS(QARPrtModifyHoleAnalysisCom)
 public:
  // createFlag is 1 inside its launcher.
  explicit QARPrtModifyHoleAnalysisCom(int createFlag);
  ~QARPrtModifyHoleAnalysisCom() override;
  QARPrtModifyHoleAnalysisCom(const QARPrtModifyHoleAnalysisCom&) = delete;
  QARPrtModifyHoleAnalysisCom& operator=(const QARPrtModifyHoleAnalysisCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  bool ApplyAction(void* data) override;
  bool PreviewAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  const QARIPrtHoleAnalysisPanel_var& GetAnalysisPanel() const { return panel_; }
  int GetRecordCount() const { return records_.Size(); }

  void OnListSelection(QARCommand* sender, QARNotification* notification, void* data);

  // Whether a range (its minimum and maximum) filters: one of its bounds lies above the part's
  // tolerance; and whether value lies in it, a bound missed by less than the tolerance still
  // passing.
  bool IsRangeActive(const QARListValQARIQvoParm_var& range);
  bool IsInRange(const QARIQvoParm_var& value, const QARListValQARIQvoParm_var& range);

 private:
  void RunAnalysis();
  void ApplyFilters();
  // The part's length tolerance; false without a part or its geometry factory.
  bool PartTolerance(double& tolerance);
  void Highlight(QARBaseUnknown* object);

  QARIPrtHoleAnalysisPanel_var panel_;
  QARRawCollPV records_;  // of QARPrtHoleAnalysisRecord, owned
};

// QARPrtPatternAnalysisPanelDlg: the classic panel of the pattern analysis. A filter frame (the
// total, three type boxes and three nature boxes, each with its count) above a five-column table of
// the records the filters kept; a row's pattern (or its one patterned object) picked is selected and
// highlighted, and the table's contextual menu offers the view items on it. The command
// reaches it through QARIPrtPatternAnalysisPanel; a filter box changed is sent to the command.
#pragma once

#include <array>

#include "analysis/AnalysisViewMenu.h"
#include "framework/panels/QARPrtDialog.h"
#include "patternanalysis/PatternAnalysisTexts.h"
#include "patternanalysis/QARIPrtPatternAnalysisPanel.h"

class QARDlgCheckButton;
class QARDlgLabel;
class QARDlgMultiList;
class QARZVNUIMultiList;

class QARPrtPatternAnalysisPanelDlg : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtPatternAnalysisPanelDlg)
 public:
  explicit QARPrtPatternAnalysisPanelDlg(QARCommand* command);
  ~QARPrtPatternAnalysisPanelDlg() override;
  QARPrtPatternAnalysisPanelDlg(const QARPrtPatternAnalysisPanelDlg&) = delete;
  QARPrtPatternAnalysisPanelDlg& operator=(const QARPrtPatternAnalysisPanelDlg&) = delete;

  QARString GetResourceFilename(int index) const override;

  // ---- QARIPrtPatternAnalysisPanel, through the tie ---------------------------------------------
  QARCommand* GetPanel() { return this; }
  HRESULT SetAnalysisVisibility(unsigned long visibility);
  HRESULT SetPatternCount(int rectangular, int circular, int user, int solid, int volume, int surface);
  HRESULT SetAnalysisTable(QARRawCollPV& records);
  HRESULT GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures);

  // ---- Callbacks -------------------------------------------------------------------------------
  void FilterChangedCB(QARCommand* sender, QARNotification* notification, void* data);
  // data: 0 a row picked, 1 and 2 a view item chosen, 3 the contextual menu shown or hidden.
  void TableSelectionCB(QARCommand* sender, QARNotification* notification, void* data);

 private:
  void BuildFilters(QARDlgFrame* main);
  void BuildTable(QARDlgFrame* main);
  // The object of the cell at row and column (both 1-based): the pattern (column 1), the one
  // object patterned (column 5); null for another cell.
  QARISpecObject_var ObjectAt(int row, int column) const;

  QARCommand* command_;  // the analysis command, not owned
  // Rectangular, circular, user, then solid, volume, surface: the boxes and their counts.
  std::array<QARDlgCheckButton*, 6> boxes_{};
  std::array<QARDlgLabel*, 6> counts_{};
  QARDlgLabel* total_ = nullptr;
  QARZVNUIMultiList* table_ = nullptr;
  QARDlgMultiList* list_ = nullptr;
  AnalysisViewMenu viewMenu_;
  pattern_analysis::RecordTexts texts_;
  QARRawCollPV rows_;  // the record of each row, the command's
};

class TIEQARIPrtPatternAnalysisPanelQARPrtPatternAnalysisPanelDlg
    : public QARTieIPrtPatternAnalysisPanel<QARPrtPatternAnalysisPanelDlg> {
  QAR_DECLARE_CLASS(TIEQARIPrtPatternAnalysisPanelQARPrtPatternAnalysisPanelDlg)
 public:
  using QARTieIPrtPatternAnalysisPanel::QARTieIPrtPatternAnalysisPanel;
};

// QARPrtPatternAnalysisPanelVid: the widget dialog of the pattern analysis. It builds its widget
// and the whole window when it is made, framed with "Analyze" (its Preview, the default button)
// and "Close", and passes the command's calls of QARIPrtPatternAnalysisPanel on to its widget.
#pragma once

#include "patternanalysis/QARIPrtPatternAnalysisPanel.h"
#include "qar/kst.h"

class QARPrtPatternAnalysisPanelVidWidget;

class QARPrtPatternAnalysisPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtPatternAnalysisPanelVid)
 public:
  explicit QARPrtPatternAnalysisPanelVid(QARCommand* father);
  ~QARPrtPatternAnalysisPanelVid() override;
  QARPrtPatternAnalysisPanelVid(const QARPrtPatternAnalysisPanelVid&) = delete;
  QARPrtPatternAnalysisPanelVid& operator=(const QARPrtPatternAnalysisPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

  // ---- QARIPrtPatternAnalysisPanel, through the tie ---------------------------------------------
  QARCommand* GetPanel() { return this; }
  HRESULT SetAnalysisVisibility(unsigned long visibility);
  HRESULT SetPatternCount(int rectangular, int circular, int user, int solid, int volume, int surface);
  HRESULT SetAnalysisTable(QARRawCollPV& records);
  HRESULT GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures);

 private:
  QARPrtPatternAnalysisPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

class TIEQARIPrtPatternAnalysisPanelQARPrtPatternAnalysisPanelVid
    : public QARTieIPrtPatternAnalysisPanel<QARPrtPatternAnalysisPanelVid> {
  QAR_DECLARE_CLASS(TIEQARIPrtPatternAnalysisPanelQARPrtPatternAnalysisPanelVid)
 public:
  using QARTieIPrtPatternAnalysisPanel::QARTieIPrtPatternAnalysisPanel;
};

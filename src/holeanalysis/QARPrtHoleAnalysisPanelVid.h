// QARPrtHoleAnalysisPanelVid: the widget dialog of the hole analysis. It builds, initialises and
// shows itself when it is made, framed with "Analyze" (its Preview, the default button) and "Close"
// (its Cancel), and passes the command's calls of QARIPrtHoleAnalysisPanel on to its widget.
#pragma once

#include "holeanalysis/QARIPrtHoleAnalysisPanel.h"
#include "qar/kst.h"

class QARPrtHoleAnalysisPanelVidWidget;

class QARPrtHoleAnalysisPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtHoleAnalysisPanelVid)
 public:
  explicit QARPrtHoleAnalysisPanelVid(QARCommand* father);
  ~QARPrtHoleAnalysisPanelVid() override;
  QARPrtHoleAnalysisPanelVid(const QARPrtHoleAnalysisPanelVid&) = delete;
  QARPrtHoleAnalysisPanelVid& operator=(const QARPrtHoleAnalysisPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  QARPrtHoleAnalysisPanelVidWidget* GetAnalysisWidget() const { return widget_; }

  // ---- QARIPrtHoleAnalysisPanel, through the tie --------------------------------------------------
  QARCommand* GetPanel() { return this; }
  HRESULT SetAnalysisVisibility(unsigned long visibility);
  HRESULT SetAnalysisTable(QARRawCollPV& shown, QARRawCollPV& all);
  HRESULT GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter,
                              QARListValQARIQvoParm_var& depth);

 private:
  QARPrtHoleAnalysisPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

class TIEQARIPrtHoleAnalysisPanelQARPrtHoleAnalysisPanelVid
    : public QARTieIPrtHoleAnalysisPanel<QARPrtHoleAnalysisPanelVid> {
  QAR_DECLARE_CLASS(TIEQARIPrtHoleAnalysisPanelQARPrtHoleAnalysisPanelVid)
 public:
  using QARTieIPrtHoleAnalysisPanel::QARTieIPrtHoleAnalysisPanel;
};

// QARPrtThreadAnalysisPanelVid: the widget dialog of the thread and tap analysis, framed with OK,
// Cancel and Preview (labelled Apply, Cancel disabled until an option changes the part) when the
// permanent geometry or the symbolic view may be asked for, else with OK labelled Apply and Cancel
// labelled Close. Its widget is made on first request.
#pragma once

#include "qar/kst.h"

class QARPrtThreadAnalysisPanelVidWidget;

class QARPrtThreadAnalysisPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisPanelVid)
 public:
  explicit QARPrtThreadAnalysisPanelVid(QARCommand* father);
  ~QARPrtThreadAnalysisPanelVid() override;
  QARPrtThreadAnalysisPanelVid(const QARPrtThreadAnalysisPanelVid&) = delete;
  QARPrtThreadAnalysisPanelVid& operator=(const QARPrtThreadAnalysisPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  void InitializeWithOkCancelPreview() override;
  void InitializeWithOkCancel() override;
  QARPrtThreadAnalysisPanelVidWidget* GetAnalysisWidget() const { return widget_; }

 private:
  void SetTitleAndIcon();

  QARPrtThreadAnalysisPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

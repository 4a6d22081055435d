// QARPrtSweepPanelVid: the widget dialog of the rib and slot definition command. The host frames
// it with OK, Cancel and Preview; it makes its widget once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtSweepPanelVidWidget;

class QARPrtSweepPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtSweepPanelVid)
 public:
  explicit QARPrtSweepPanelVid(QARCommand* father);
  ~QARPrtSweepPanelVid() override;
  QARPrtSweepPanelVid(const QARPrtSweepPanelVid&) = delete;
  QARPrtSweepPanelVid& operator=(const QARPrtSweepPanelVid&) = delete;

  // The widget, made on the first call (null when it cannot be made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtSweepPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

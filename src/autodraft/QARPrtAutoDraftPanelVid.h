// QARPrtAutoDraftPanelVid: the widget dialog of the automatic draft definition command. The host
// frames it with OK, Cancel and Preview; it makes its widget once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtAutoDraftPanelVidWidget;

class QARPrtAutoDraftPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtAutoDraftPanelVid)
 public:
  explicit QARPrtAutoDraftPanelVid(QARCommand* father);
  ~QARPrtAutoDraftPanelVid() override;
  QARPrtAutoDraftPanelVid(const QARPrtAutoDraftPanelVid&) = delete;
  QARPrtAutoDraftPanelVid& operator=(const QARPrtAutoDraftPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtAutoDraftPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

// QARPrtStiffenerPanelVid: the widget dialog of the stiffener definition command. The host frames
// it with OK, Cancel and Preview; it makes its widget once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtStiffenerPanelVidWidget;

class QARPrtStiffenerPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtStiffenerPanelVid)
 public:
  explicit QARPrtStiffenerPanelVid(QARCommand* father);
  ~QARPrtStiffenerPanelVid() override;
  QARPrtStiffenerPanelVid(const QARPrtStiffenerPanelVid&) = delete;
  QARPrtStiffenerPanelVid& operator=(const QARPrtStiffenerPanelVid&) = delete;

  // The widget, made on the first call (null when it cannot be made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtStiffenerPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

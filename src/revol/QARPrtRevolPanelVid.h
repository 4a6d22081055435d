// QARPrtRevolPanelVid: the widget dialog of the shaft and groove definition command. The host
// frames it with OK, Cancel and Preview; it makes its widget once, on the first request, and the
// window then holds that widget.
#pragma once

#include "qar/kst.h"

class QARPrtRevolPanelVidWidget;

class QARPrtRevolPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtRevolPanelVid)
 public:
  explicit QARPrtRevolPanelVid(QARCommand* father);
  ~QARPrtRevolPanelVid() override;
  QARPrtRevolPanelVid(const QARPrtRevolPanelVid&) = delete;
  QARPrtRevolPanelVid& operator=(const QARPrtRevolPanelVid&) = delete;

  // The widget, made on the first call (null when it cannot be made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtRevolPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

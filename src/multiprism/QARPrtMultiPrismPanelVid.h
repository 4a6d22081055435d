// QARPrtMultiPrismPanelVid: the widget dialog of the multi-pad and multi-pocket definition command.
// The host frames it with OK, Cancel and Preview; it makes its widget once, on the first request,
// and the window then holds that widget.
#pragma once

#include "qar/kst.h"

class QARPrtMultiPrismPanelVidWidget;

class QARPrtMultiPrismPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtMultiPrismPanelVid)
 public:
  explicit QARPrtMultiPrismPanelVid(QARCommand* father);
  ~QARPrtMultiPrismPanelVid() override;
  QARPrtMultiPrismPanelVid(const QARPrtMultiPrismPanelVid&) = delete;
  QARPrtMultiPrismPanelVid& operator=(const QARPrtMultiPrismPanelVid&) = delete;

  // The widget, made on the first call (null when it cannot be made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtMultiPrismPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

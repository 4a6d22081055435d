// QARPrtPrismPanelVid: the widget dialog of the pad and pocket definition command. The host
// frames it with OK, Cancel and Preview; it makes its widget once, on the first request, and the
// window then holds that widget.
#pragma once

#include "qar/kst.h"

class QARPrtPrismPanelVidWidget;

class QARPrtPrismPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtPrismPanelVid)
 public:
  explicit QARPrtPrismPanelVid(QARCommand* father);
  ~QARPrtPrismPanelVid() override;
  QARPrtPrismPanelVid(const QARPrtPrismPanelVid&) = delete;
  QARPrtPrismPanelVid& operator=(const QARPrtPrismPanelVid&) = delete;

  // The widget, made on the first call (null when it cannot be made).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtPrismPanelVidWidget* widget_ = nullptr;  // not owned: the window holds it
};

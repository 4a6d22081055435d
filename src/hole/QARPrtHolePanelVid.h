// QARPrtHolePanelVid: the widget dialog of the hole definition command. The host frames it with OK,
// Cancel and Preview; it makes its widget once, on the first request, with the application-style
// flag it holds at that moment, and the window then holds that widget.
#pragma once

#include "qar/kst.h"

class QARPrtHolePanelVidWidget;

class QARPrtHolePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtHolePanelVid)
 public:
  explicit QARPrtHolePanelVid(QARCommand* father);
  ~QARPrtHolePanelVid() override;
  QARPrtHolePanelVid(const QARPrtHolePanelVid&) = delete;
  QARPrtHolePanelVid& operator=(const QARPrtHolePanelVid&) = delete;

  // Set before the dialog is initialised: the widget takes it once, when it is made.
  void SetAppStyleManager(unsigned char flag) { appStyle_ = flag; }
  // The widget, made on the first call (null when it cannot be made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtHolePanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  unsigned char appStyle_ = 0;
};

// QARPrtThreadPanelVid: the widget dialog of the thread definition command. The host frames it with
// OK, Cancel and Preview; it makes its widget once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtThreadPanelVidWidget;

class QARPrtThreadPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtThreadPanelVid)
 public:
  explicit QARPrtThreadPanelVid(QARCommand* father);
  ~QARPrtThreadPanelVid() override;
  QARPrtThreadPanelVid(const QARPrtThreadPanelVid&) = delete;
  QARPrtThreadPanelVid& operator=(const QARPrtThreadPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  QARPrtThreadPanelVidWidget* GetThreadWidget() const { return widget_; }
  // The icon of a tap or of a thread, from the thread's polarity.
  void RefreshTittleIconVid();

 private:
  QARPrtThreadPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

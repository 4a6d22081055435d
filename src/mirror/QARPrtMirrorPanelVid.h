// QARPrtMirrorPanelVid: the widget dialog of the mirror of objects; it makes its widget once, on
// the first request.
#pragma once

#include "qar/kst.h"

class QARPrtMirrorPanelVidWidget;

class QARPrtMirrorPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtMirrorPanelVid)
 public:
  explicit QARPrtMirrorPanelVid(QARCommand* father);
  ~QARPrtMirrorPanelVid() override;
  QARPrtMirrorPanelVid(const QARPrtMirrorPanelVid&) = delete;
  QARPrtMirrorPanelVid& operator=(const QARPrtMirrorPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtMirrorPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

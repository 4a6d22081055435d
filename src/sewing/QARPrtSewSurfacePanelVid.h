// QARPrtSewSurfacePanelVid: the widget dialog of the sew-surface command. It makes its widget once,
// on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtSewSurfacePanelVidWidget;

class QARPrtSewSurfacePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtSewSurfacePanelVid)
 public:
  explicit QARPrtSewSurfacePanelVid(QARCommand* father);
  ~QARPrtSewSurfacePanelVid() override;
  QARPrtSewSurfacePanelVid(const QARPrtSewSurfacePanelVid&) = delete;
  QARPrtSewSurfacePanelVid& operator=(const QARPrtSewSurfacePanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtSewSurfacePanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

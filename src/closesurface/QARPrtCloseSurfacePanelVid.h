// QARPrtCloseSurfacePanelVid: the widget dialog of the close-surface command. It makes its widget
// once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtCloseSurfacePanelVidWidget;

class QARPrtCloseSurfacePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtCloseSurfacePanelVid)
 public:
  explicit QARPrtCloseSurfacePanelVid(QARCommand* father);
  ~QARPrtCloseSurfacePanelVid() override;
  QARPrtCloseSurfacePanelVid(const QARPrtCloseSurfacePanelVid&) = delete;
  QARPrtCloseSurfacePanelVid& operator=(const QARPrtCloseSurfacePanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtCloseSurfacePanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

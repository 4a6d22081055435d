// QARPrtDefeaturingPanelVid: the widget dialog of the defeaturing command, in the command's
// context (4: the volume context, where the widget shows the volume to defeature).
#pragma once

#include "qar/kst.h"

class QARPrtDefeaturingPanelVidWidget;

class QARPrtDefeaturingPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtDefeaturingPanelVid)
 public:
  QARPrtDefeaturingPanelVid(QARCommand* father, int context);
  ~QARPrtDefeaturingPanelVid() override;
  QARPrtDefeaturingPanelVid(const QARPrtDefeaturingPanelVid&) = delete;
  QARPrtDefeaturingPanelVid& operator=(const QARPrtDefeaturingPanelVid&) = delete;
  // The widget, made once: a null one is asked for again next time.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  int context_ = 0;
  QARPrtDefeaturingPanelVidWidget* widget_ = nullptr;  // held by the window once shown
};

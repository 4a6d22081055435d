// QARPrtReplaceFacePanelVid: the widget dialog of the replace-face command. It keeps the command's
// context code for its widget, which it makes once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtReplaceFacePanelVidWidget;

class QARPrtReplaceFacePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtReplaceFacePanelVid)
 public:
  QARPrtReplaceFacePanelVid(QARCommand* father, int context);
  ~QARPrtReplaceFacePanelVid() override;
  QARPrtReplaceFacePanelVid(const QARPrtReplaceFacePanelVid&) = delete;
  QARPrtReplaceFacePanelVid& operator=(const QARPrtReplaceFacePanelVid&) = delete;

  // The widget made on the first call (null when it cannot be made), the same one afterwards.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  int GetContext() const { return context_; }

 private:
  QARPrtReplaceFacePanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  int context_ = 0;
};

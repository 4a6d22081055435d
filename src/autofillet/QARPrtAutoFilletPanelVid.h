// QARPrtAutoFilletPanelVid: the widget dialog of the automatic fillet definition command. The host
// frames it with OK, Cancel and Preview; it makes its widget once, on the first request, and tells
// it the command's context on every request.
#pragma once

#include "qar/kst.h"

class QARPrtAutoFilletPanelVidWidget;

class QARPrtAutoFilletPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtAutoFilletPanelVid)
 public:
  explicit QARPrtAutoFilletPanelVid(QARCommand* father);
  ~QARPrtAutoFilletPanelVid() override;
  QARPrtAutoFilletPanelVid(const QARPrtAutoFilletPanelVid&) = delete;
  QARPrtAutoFilletPanelVid& operator=(const QARPrtAutoFilletPanelVid&) = delete;

  // The command's context code (0 part, 1 shape, 4 volume, 5 functional).
  void SetContext(const int& context) { context_ = context; }
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtAutoFilletPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  int context_ = 0;
};

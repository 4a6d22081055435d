// QARPrtCombinePanelVid: the widget dialog of the solid combine definition command. The host frames
// it with OK, Cancel and Preview; it makes its widget once, on the first request.
#pragma once

#include "qar/kst.h"

class QARPrtCombinePanelVidWidget;

class QARPrtCombinePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtCombinePanelVid)
 public:
  explicit QARPrtCombinePanelVid(QARCommand* father);
  ~QARPrtCombinePanelVid() override;
  QARPrtCombinePanelVid(const QARPrtCombinePanelVid&) = delete;
  QARPrtCombinePanelVid& operator=(const QARPrtCombinePanelVid&) = delete;

  // The widget, made on the first call (null when it cannot be made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtCombinePanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
};

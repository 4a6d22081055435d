// QARPrtSplitPanelVid: the widget dialog of the split command, in the split layout (mode 0) or the
// partition layout (any other mode). It makes its widget once, on the first request, and shows the
// icon of its layout.
#pragma once

#include "qar/kst.h"

class QARPrtSplitPanelVidWidget;

class QARPrtSplitPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtSplitPanelVid)
 public:
  QARPrtSplitPanelVid(QARCommand* father, const int& mode);
  ~QARPrtSplitPanelVid() override;
  QARPrtSplitPanelVid(const QARPrtSplitPanelVid&) = delete;
  QARPrtSplitPanelVid& operator=(const QARPrtSplitPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  void InitializeWithOkCancel() override;
  int GetMode() const { return mode_; }

 private:
  QARPrtSplitPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  int mode_ = 0;
};

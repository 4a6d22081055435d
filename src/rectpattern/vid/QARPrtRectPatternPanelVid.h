// QARPrtRectPatternPanelVid: the dialog of the rectangular pattern widget panel, which the
// rectangular pattern definition command builds in place of its classic panel when the host asks
// for the widget display. It makes its widget on the first request and gives it again after.
#pragma once

#include "qar/kst.h"

class QARPrtRectPatternPanelVidWidget;

class QARPrtRectPatternPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtRectPatternPanelVid)
 public:
  // contextCode: 0 part, 1 shape, 4 volume, 5 functional.
  QARPrtRectPatternPanelVid(QARCommand* father, int contextCode);
  ~QARPrtRectPatternPanelVid() override;
  QARPrtRectPatternPanelVid(const QARPrtRectPatternPanelVid&) = delete;
  QARPrtRectPatternPanelVid& operator=(const QARPrtRectPatternPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  // The widget once made, null before.
  QARPrtRectPatternPanelVidWidget* GetWidget() const { return widget_; }

 private:
  QARPrtRectPatternPanelVidWidget* widget_ = nullptr;  // held by the window once shown
  int context_;
};

// QARPrtUserPatternPanelVid: the dialog of the user pattern widget panel, which the user pattern
// definition command builds in place of its classic panel when the host asks for the widget
// display. It makes its widget on the first request and gives it again after.
#pragma once

#include "qar/kst.h"

class QARPrtUserPatternPanelVidWidget;

class QARPrtUserPatternPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtUserPatternPanelVid)
 public:
  // contextCode: 0 part, 1 shape, 4 volume, 5 functional; createFlag 1 when the command creates
  // the pattern.
  QARPrtUserPatternPanelVid(QARCommand* father, int contextCode, int createFlag);
  ~QARPrtUserPatternPanelVid() override;
  QARPrtUserPatternPanelVid(const QARPrtUserPatternPanelVid&) = delete;
  QARPrtUserPatternPanelVid& operator=(const QARPrtUserPatternPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  // The widget once made, null before.
  QARPrtUserPatternPanelVidWidget* GetWidget() const { return widget_; }

 private:
  QARPrtUserPatternPanelVidWidget* widget_ = nullptr;  // held by the window once shown
  int context_;
  int createFlag_;
};

// QARPrtCircPatternPanelVid: the dialog of the circular pattern widget panel, which the
// circular pattern definition command builds in place of its classic panel when the host asks
// for the widget display. It makes its widget on the first request and gives it again after.
#pragma once

#include "qar/kst.h"

class QARPrtCircPatternPanelVidWidget;

class QARPrtCircPatternPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtCircPatternPanelVid)
 public:
  // contextCode: 0 part, 1 shape, 4 volume, 5 functional.
  QARPrtCircPatternPanelVid(QARCommand* father, int contextCode);
  ~QARPrtCircPatternPanelVid() override;
  QARPrtCircPatternPanelVid(const QARPrtCircPatternPanelVid&) = delete;
  QARPrtCircPatternPanelVid& operator=(const QARPrtCircPatternPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  // The widget once made, null before.
  QARPrtCircPatternPanelVidWidget* GetWidget() const { return widget_; }

 private:
  QARPrtCircPatternPanelVidWidget* widget_ = nullptr;  // held by the window once shown
  int context_;
};

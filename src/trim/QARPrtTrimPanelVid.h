// QARPrtTrimPanelVid: the widget dialog of trims and remove lumps. It keeps the volume flag, the
// command's trim mode and the creation flag for its widget, which it makes once, on the first
// request.
#pragma once

#include "qar/kst.h"

class QARPrtTrimPanelVidWidget;

class QARPrtTrimPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtTrimPanelVid)
 public:
  QARPrtTrimPanelVid(QARCommand* father, unsigned char& volume, int& mode, int& creation);
  ~QARPrtTrimPanelVid() override;
  QARPrtTrimPanelVid(const QARPrtTrimPanelVid&) = delete;
  QARPrtTrimPanelVid& operator=(const QARPrtTrimPanelVid&) = delete;

  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  // The buttons (with Preview for a remove lump, mode 2, or outside the union trim) and, while the
  // dialog holds no feature, the title and icon of mode 1 by the volume flag.
  void Initialize();

 private:
  QARPrtTrimPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  unsigned char volume_ = 0;
  int creation_ = 1;
  int mode_ = 0;
};

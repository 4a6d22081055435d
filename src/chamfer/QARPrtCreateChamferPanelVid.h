// QARPrtCreateChamferPanelVid: the widget dialog of the chamfer definition command. The host frames
// it with OK, Cancel and Preview; it makes its widget once, on the first request, and hands it the
// context it was given.
#pragma once

#include "qar/kst.h"

class QARPrtCreateChamferPanelVidWidget;

class QARPrtCreateChamferPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtCreateChamferPanelVid)
 public:
  explicit QARPrtCreateChamferPanelVid(QARCommand* father);
  ~QARPrtCreateChamferPanelVid() override;
  QARPrtCreateChamferPanelVid(const QARPrtCreateChamferPanelVid&) = delete;
  QARPrtCreateChamferPanelVid& operator=(const QARPrtCreateChamferPanelVid&) = delete;

  // 0 part, 1 shape, 4 volume, 5 functional.
  void SetContext(int& context) { context_ = context; }
  // The widget, made on the first call; every call gives it the dialog's context.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  QARPrtCreateChamferPanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  int context_ = 0;
};

// QARPrtCreateRemoveFacePanelVid: the widget dialog of the remove-face definition command. It
// makes its widget once, on the first request, with the panel-variant flag that chooses the layout
// of the limited-face table, and keeps it for the command and the limited-face sub-command.
#pragma once

#include "qar/kst.h"

class QARPrtCreateRemoveFacePanelVidWidget;

class QARPrtCreateRemoveFacePanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtCreateRemoveFacePanelVid)
 public:
  QARPrtCreateRemoveFacePanelVid(QARCommand* father, unsigned char variant);
  ~QARPrtCreateRemoveFacePanelVid() override;
  QARPrtCreateRemoveFacePanelVid(const QARPrtCreateRemoveFacePanelVid&) = delete;
  QARPrtCreateRemoveFacePanelVid& operator=(const QARPrtCreateRemoveFacePanelVid&) = delete;

  // The widget made on the first call (null when it cannot be made), the same one afterwards.
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
  unsigned char GetPanelVariant() const { return variant_; }

 private:
  QARPrtCreateRemoveFacePanelVidWidget* widget_ = nullptr;  // held by the window once shown, not owned
  unsigned char variant_ = 0;
};

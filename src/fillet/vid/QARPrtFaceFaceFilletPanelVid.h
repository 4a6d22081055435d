// QARPrtFaceFaceFilletPanelVid: the widget dialog of the face-face fillet command, which owns it;
// its widget is the face-face fillet panel widget, made on the first request.
#pragma once

#include "fillet/vid/QARPrtFilletPanelVid.h"

class QARPrtFaceFaceFilletPanelVid : public QARPrtFilletPanelVid {
  QAR_DECLARE_CLASS(QARPrtFaceFaceFilletPanelVid)
 public:
  QARPrtFaceFaceFilletPanelVid(QARCommand* father, const QARString* context);
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

// QARPrtTritangentFilletPanelVid: the widget dialog of the tritangent fillet command, which owns
// it; its widget is the tritangent fillet panel widget, made on the first request.
#pragma once

#include "fillet/vid/QARPrtFilletPanelVid.h"

class QARPrtTritangentFilletPanelVid : public QARPrtFilletPanelVid {
  QAR_DECLARE_CLASS(QARPrtTritangentFilletPanelVid)
 public:
  QARPrtTritangentFilletPanelVid(QARCommand* father, const QARString* context);
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

// QARPrtEdgeFilletPanelVid: the widget dialog of the edge fillet command (constant, variable or
// n-values radius); its widget is the edge fillet panel widget, made on the first request.
#pragma once

#include "fillet/vid/QARPrtFilletPanelVid.h"

class QARPrtEdgeFilletPanelVid : public QARPrtFilletPanelVid {
  QAR_DECLARE_CLASS(QARPrtEdgeFilletPanelVid)
 public:
  QARPrtEdgeFilletPanelVid(QARCommand* father, const QARString* context);
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

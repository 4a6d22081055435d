// QARPrtDefeaturingFilletFilterPanelVid: the widget dialog of a fillet filter; the ranges "RibbonLength" and
// "RibbonAngle" and the single value "WallMaxThickness" in its "More" expander.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVid.h"

class QARPrtDefeaturingFilletFilterPanelVid : public QARPrtDefeaturingFilterBasePanelVid {
  QAR_DECLARE_CLASS(QARPrtDefeaturingFilletFilterPanelVid)
 public:
  QARPrtDefeaturingFilletFilterPanelVid(QARCommand* father, int ribbonAngle, int ribbonLength, int wallThickness);
  ~QARPrtDefeaturingFilletFilterPanelVid() override;
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

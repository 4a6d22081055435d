// QARPrtDefeaturingHoleFilterPanelVid: the widget dialog of a hole filter; with its depth flag, the range "Depth" in
// its "More" expander.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVid.h"

class QARPrtDefeaturingHoleFilterPanelVid : public QARPrtDefeaturingFilterBasePanelVid {
  QAR_DECLARE_CLASS(QARPrtDefeaturingHoleFilterPanelVid)
 public:
  QARPrtDefeaturingHoleFilterPanelVid(QARCommand* father, int depth);
  ~QARPrtDefeaturingHoleFilterPanelVid() override;
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

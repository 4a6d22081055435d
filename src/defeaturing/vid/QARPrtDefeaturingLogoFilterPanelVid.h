// QARPrtDefeaturingLogoFilterPanelVid: the widget dialog of a logo filter; the range "Height" in its "More" expander.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVid.h"

class QARPrtDefeaturingLogoFilterPanelVid : public QARPrtDefeaturingFilterBasePanelVid {
  QAR_DECLARE_CLASS(QARPrtDefeaturingLogoFilterPanelVid)
 public:
  explicit QARPrtDefeaturingLogoFilterPanelVid(QARCommand* father);
  ~QARPrtDefeaturingLogoFilterPanelVid() override;
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

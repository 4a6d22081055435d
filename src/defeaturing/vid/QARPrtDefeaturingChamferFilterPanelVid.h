// QARPrtDefeaturingChamferFilterPanelVid: the widget dialog of a chamfer filter; the range "Default" alone.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVid.h"

class QARPrtDefeaturingChamferFilterPanelVid : public QARPrtDefeaturingFilterBasePanelVid {
  QAR_DECLARE_CLASS(QARPrtDefeaturingChamferFilterPanelVid)
 public:
  explicit QARPrtDefeaturingChamferFilterPanelVid(QARCommand* father);
  ~QARPrtDefeaturingChamferFilterPanelVid() override;
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

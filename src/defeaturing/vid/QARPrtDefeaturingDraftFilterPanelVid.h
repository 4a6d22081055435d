// QARPrtDefeaturingDraftFilterPanelVid: the widget dialog of a draft filter.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVid.h"

// Supplies the draft widget to the shared filter dialog base; the direction and thin-wall controls
// belong to that widget, not to this class.
class QARPrtDefeaturingDraftFilterPanelVid : public QARPrtDefeaturingFilterBasePanelVid {
  QAR_DECLARE_CLASS(QARPrtDefeaturingDraftFilterPanelVid)
 public:
  explicit QARPrtDefeaturingDraftFilterPanelVid(QARCommand* father);
  ~QARPrtDefeaturingDraftFilterPanelVid() override;
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;
};

// QARPrtDefeaturingChamferFilterPanelVidWidget: the widget of a chamfer filter: the range "Default" alone; its check
// boxes tell the filter command what the user switched.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"

class QARPrtDefeaturingChamferFilterPanelVidWidget : public QARPrtDefeaturingFilterWithRangeBasePanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingChamferFilterPanelVidWidget)
 public:
  QARPrtDefeaturingChamferFilterPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingChamferFilterPanelVidWidget();
  ~QARPrtDefeaturingChamferFilterPanelVidWidget() override;
  QARPrtDefeaturingChamferFilterPanelVidWidget(const QARPrtDefeaturingChamferFilterPanelVidWidget&) = delete;
  QARPrtDefeaturingChamferFilterPanelVidWidget& operator=(const QARPrtDefeaturingChamferFilterPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
};

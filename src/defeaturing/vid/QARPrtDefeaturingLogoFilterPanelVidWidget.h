// QARPrtDefeaturingLogoFilterPanelVidWidget: the widget of a logo filter: the range "Height" in its "More" expander;
// its check boxes tell the filter command what the user switched.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"

class QARPrtDefeaturingLogoFilterPanelVidWidget : public QARPrtDefeaturingFilterWithRangeBasePanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingLogoFilterPanelVidWidget)
 public:
  QARPrtDefeaturingLogoFilterPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingLogoFilterPanelVidWidget();
  ~QARPrtDefeaturingLogoFilterPanelVidWidget() override;
  QARPrtDefeaturingLogoFilterPanelVidWidget(const QARPrtDefeaturingLogoFilterPanelVidWidget&) = delete;
  QARPrtDefeaturingLogoFilterPanelVidWidget& operator=(const QARPrtDefeaturingLogoFilterPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  void ChgHeightMinActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgHeightMaxActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  RangeControls height_;
};

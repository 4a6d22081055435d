// QARPrtDefeaturingHoleFilterPanelVidWidget: the widget of a hole filter: with its depth flag, the range "Depth" in its
// "More" expander; its check boxes tell the filter command what the user switched.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"

class QARPrtDefeaturingHoleFilterPanelVidWidget : public QARPrtDefeaturingFilterWithRangeBasePanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingHoleFilterPanelVidWidget)
 public:
  QARPrtDefeaturingHoleFilterPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingHoleFilterPanelVidWidget();
  ~QARPrtDefeaturingHoleFilterPanelVidWidget() override;
  QARPrtDefeaturingHoleFilterPanelVidWidget(const QARPrtDefeaturingHoleFilterPanelVidWidget&) = delete;
  QARPrtDefeaturingHoleFilterPanelVidWidget& operator=(const QARPrtDefeaturingHoleFilterPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  void ChgDepthMinActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgDepthMaxActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  RangeControls depth_;
};

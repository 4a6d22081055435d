// QARPrtDefeaturingFilletFilterPanelVidWidget: the widget of a fillet filter: the ranges "RibbonLength" and
// "RibbonAngle" and the single value "WallMaxThickness" in its "More" expander; its check boxes tell the filter command
// what the user switched.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"

class QARPrtDefeaturingFilletFilterPanelVidWidget : public QARPrtDefeaturingFilterWithRangeBasePanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingFilletFilterPanelVidWidget)
 public:
  QARPrtDefeaturingFilletFilterPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingFilletFilterPanelVidWidget();
  ~QARPrtDefeaturingFilletFilterPanelVidWidget() override;
  QARPrtDefeaturingFilletFilterPanelVidWidget(const QARPrtDefeaturingFilletFilterPanelVidWidget&) = delete;
  QARPrtDefeaturingFilletFilterPanelVidWidget& operator=(const QARPrtDefeaturingFilletFilterPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  void ChgLengthMinActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgLengthMaxActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgAngleMinActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgAngleMaxActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgWallMaxThicknessActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgWallMaxThicknessSubActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void InitializeWallMaxThickness();
  QARVidCtlCheckBox* minLengthCheck_ = nullptr;
  QARVidCtlCheckBox* maxLengthCheck_ = nullptr;
  QARVidCtl* minLengthCtl_ = nullptr;
  QARVidCtl* maxLengthCtl_ = nullptr;
  QARVidCtlCheckBox* minAngleCheck_ = nullptr;
  QARVidCtlCheckBox* maxAngleCheck_ = nullptr;
  QARVidCtl* minAngleCtl_ = nullptr;
  QARVidCtl* maxAngleCtl_ = nullptr;
  QARVidCtlCheckBox* wallMaxThicknessActivity_ = nullptr;
  QARVidCtlCheckBox* wallMaxThicknessSubActivity_ = nullptr;
  QARVidGPLabel* maxThicknessLabel_ = nullptr;
  QARVidCtl* wallMaxThicknessVal_ = nullptr;
};

// QARPrtDefeaturingFilletFilterPanelVidWidget: the widget of a fillet filter: the ranges "RibbonLength" and
// "RibbonAngle" and the single value "WallMaxThickness" in its "More" expander; its check boxes tell the filter command
// what the user switched.
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"

// Extends the ranged base with two more ranges and a wall thickness value. TemplateDataUpdated
// fills the control members, InitializeWidget hands them to the records of the base, and from then
// on the public Chg handlers answer the check boxes by calling the base with the name of the value
// concerned.
class QARPrtDefeaturingFilletFilterPanelVidWidget : public QARPrtDefeaturingFilterWithRangeBasePanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingFilletFilterPanelVidWidget)
 public:
  QARPrtDefeaturingFilletFilterPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingFilletFilterPanelVidWidget();
  ~QARPrtDefeaturingFilletFilterPanelVidWidget() override;
  // Not copyable: event subscriptions are made for this very object.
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
  // Runs within InitializeWidget, after TemplateDataUpdated has filled the four wall members
  // below.
  void InitializeWallMaxThickness();
  RangeControls length_;
  RangeControls angle_;
  // These pointers are looked up by name in the template and not deleted here; null until then.
  QARVidCtlCheckBox* wallMaxThicknessActivity_ = nullptr;
  QARVidCtlCheckBox* wallMaxThicknessSubActivity_ = nullptr;
  QARVidGPLabel* maxThicknessLabel_ = nullptr;
  QARVidCtl* wallMaxThicknessVal_ = nullptr;
};

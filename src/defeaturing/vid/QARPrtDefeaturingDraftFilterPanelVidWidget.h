// QARPrtDefeaturingDraftFilterPanelVidWidget: the widget of a draft filter: the range "Default",
// the pulling direction with its tolerance, and the thin-wall drafts left out (the single value
// "MaxWallThickness", its sub-activity the automatic maximum thickness).
#pragma once

#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"
#include "qar/kstselectors.h"

class QARPrtDefeaturingDraftFilterPanelVidWidget : public QARPrtDefeaturingFilterWithRangeBasePanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingDraftFilterPanelVidWidget)
 public:
  QARPrtDefeaturingDraftFilterPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingDraftFilterPanelVidWidget();
  ~QARPrtDefeaturingDraftFilterPanelVidWidget() override;
  QARPrtDefeaturingDraftFilterPanelVidWidget(const QARPrtDefeaturingDraftFilterPanelVidWidget&) = delete;
  QARPrtDefeaturingDraftFilterPanelVidWidget& operator=(const QARPrtDefeaturingDraftFilterPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;

  // Shows the direction (null: none) in the direction field.
  void UpdatePullingDirectionSelector(QARISpecObject_var direction);
  void GetFiltOutThinWallDraftStatus(unsigned char& status) const;
  static QARSYPEvent* QARPullingDirectionClickEvent();

  void OnFilterOutWallDraftClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAutoMaxThicknessClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPullingDirectionSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPullingDirectionClearSelClick(QARCommand* sender, QARNotification* notification, void* data);

 private:
  QARVidCtlExpander* advanced_ = nullptr;
  QARVidGPLabel* directionLabel_ = nullptr;
  QARVidGPLabel* toleranceLabel_ = nullptr;
  QARKstVidSelector* direction_ = nullptr;
  QARVidCtl* toleranceFrame_ = nullptr;
  QARVidCtlCheckBox* thinWall_ = nullptr;
  QARVidCtlCheckBox* autoThickness_ = nullptr;
  QARVidCtl* thicknessFrame_ = nullptr;
  QARVidGPLabel* thicknessLabel_ = nullptr;
};

// The logo filter's widget: its controls and the handlers of its check boxes.
#include "defeaturing/vid/QARPrtDefeaturingLogoFilterPanelVidWidget.h"

#include "framework/vid/QARPrtVidNamedChild.h"

QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtDefeaturingLogoFilterPanelVidWidget,
                                QARPrtDefeaturingFilterWithRangeBasePanelVidWidget)

QARPrtDefeaturingLogoFilterPanelVidWidget::QARPrtDefeaturingLogoFilterPanelVidWidget(QARCommand* dialog,
                                                                                     const QARString& name)
    : QARPrtDefeaturingFilterWithRangeBasePanelVidWidget(dialog, name) {}

QARPrtDefeaturingLogoFilterPanelVidWidget::QARPrtDefeaturingLogoFilterPanelVidWidget() = default;

QARPrtDefeaturingLogoFilterPanelVidWidget::~QARPrtDefeaturingLogoFilterPanelVidWidget() = default;

void QARPrtDefeaturingLogoFilterPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  RetrieveDefaultControls();
  SetMoreExpander(QARPrtVidNamedChild<QARVidCtlExpander>(self, "AdvanceParameters"));
  minHeightCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "MinHeightCheck");
  maxHeightCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "MaxHeightCheck");
  minHeightCtl_ = QARPrtVidNamedChild<QARVidCtl>(self, "MinHeightCtl");
  maxHeightCtl_ = QARPrtVidNamedChild<QARVidCtl>(self, "MaxHeightCtl");
}

void QARPrtDefeaturingLogoFilterPanelVidWidget::InitializeWidget() {
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeWidget();
  if (GetFilterResourceFileName().str().empty()) return;
  InitializeRange<QARPrtDefeaturingLogoFilterPanelVidWidget>(
      "Height", minHeightCheck_, maxHeightCheck_, minHeightCtl_, maxHeightCtl_, "MinHeightCtl", "MaxHeightCtl",
      &QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMinActivity,
      &QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMaxActivity);
  BindDefaultHandlers();
}

void QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMinActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("Height", true);
}

void QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMaxActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("Height", false);
}

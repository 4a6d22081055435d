// The logo filter's widget: its controls and the handlers of its check boxes.
#include "defeaturing/vid/QARPrtDefeaturingLogoFilterPanelVidWidget.h"

#include "framework/vid/QARPrtVidNamedChild.h"

// Adds the range "Height" to the logo filter's panel on top of the "Default" range of its base.
// The controls are found in TemplateDataUpdated and kept in height_ until InitializeWidget binds
// them to the filter's record and subscribes the two handlers.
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
  // Looks for "MinHeightCheck", "MaxHeightCheck", "MinHeightCtl" and "MaxHeightCtl"; if one of
  // them is null, InitializeRange leaves the whole range unbound.
  height_ = FindRangeControls("Height");
}

void QARPrtDefeaturingLogoFilterPanelVidWidget::InitializeWidget() {
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeWidget();
  if (GetFilterResourceFileName().str().empty()) return;
  InitializeRange<QARPrtDefeaturingLogoFilterPanelVidWidget>(
      "Height", height_, &QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMinActivity,
      &QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMaxActivity);
  BindDefaultHandlers();
}

void QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMinActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  // The flag says which bound was switched: true for the minimum here, false for the maximum in
  // the next handler.
  RangeBoundChanged("Height", true);
}

void QARPrtDefeaturingLogoFilterPanelVidWidget::ChgHeightMaxActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("Height", false);
}

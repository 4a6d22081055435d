// The hole filter's widget: its controls and the handlers of its check boxes.
#include "defeaturing/vid/QARPrtDefeaturingHoleFilterPanelVidWidget.h"

#include "framework/vid/QARPrtVidNamedChild.h"

// Adds the range "Depth" to the hole filter's panel, beside the "Default" range its base handles.
// TemplateDataUpdated collects the controls from the style into depth_, and InitializeWidget binds
// them to the range, so the lookup has to come first. After that a switched box goes through its
// handler to RangeBoundChanged, which updates the frames and then notifies.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtDefeaturingHoleFilterPanelVidWidget,
                                QARPrtDefeaturingFilterWithRangeBasePanelVidWidget)

QARPrtDefeaturingHoleFilterPanelVidWidget::QARPrtDefeaturingHoleFilterPanelVidWidget(QARCommand* dialog,
                                                                                     const QARString& name)
    : QARPrtDefeaturingFilterWithRangeBasePanelVidWidget(dialog, name) {}

QARPrtDefeaturingHoleFilterPanelVidWidget::QARPrtDefeaturingHoleFilterPanelVidWidget() = default;

QARPrtDefeaturingHoleFilterPanelVidWidget::~QARPrtDefeaturingHoleFilterPanelVidWidget() = default;

void QARPrtDefeaturingHoleFilterPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  RetrieveDefaultControls();
  SetMoreExpander(QARPrtVidNamedChild<QARVidCtlExpander>(self, "AdvanceParameters"));
  depth_ = FindRangeControls("Depth");
}

void QARPrtDefeaturingHoleFilterPanelVidWidget::InitializeWidget() {
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeWidget();
  // Without a resource file name neither the "Depth" boxes nor the "Default" ones get their
  // handlers here.
  if (GetFilterResourceFileName().str().empty()) return;
  // Returns without binding when the filter has no "Depth" range or a control in depth_ is null;
  // the "Default" boxes are still bound afterwards.
  InitializeRange<QARPrtDefeaturingHoleFilterPanelVidWidget>(
      "Depth", depth_, &QARPrtDefeaturingHoleFilterPanelVidWidget::ChgDepthMinActivity,
      &QARPrtDefeaturingHoleFilterPanelVidWidget::ChgDepthMaxActivity);
  BindDefaultHandlers();
}

void QARPrtDefeaturingHoleFilterPanelVidWidget::ChgDepthMinActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("Depth", true);
}

void QARPrtDefeaturingHoleFilterPanelVidWidget::ChgDepthMaxActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("Depth", false);
}

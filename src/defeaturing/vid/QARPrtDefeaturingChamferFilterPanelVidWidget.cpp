// The chamfer filter's widget: its controls and the handlers of its check boxes.
#include "defeaturing/vid/QARPrtDefeaturingChamferFilterPanelVidWidget.h"

#include "framework/vid/QARPrtVidNamedChild.h"

// Adds no control of its own: the ranged base finds, fills and connects the default ones. The
// controls are fetched when the template's data arrives, and InitializeWidget then sets them up.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtDefeaturingChamferFilterPanelVidWidget,
                                QARPrtDefeaturingFilterWithRangeBasePanelVidWidget)

QARPrtDefeaturingChamferFilterPanelVidWidget::QARPrtDefeaturingChamferFilterPanelVidWidget(QARCommand* dialog,
                                                                                           const QARString& name)
    : QARPrtDefeaturingFilterWithRangeBasePanelVidWidget(dialog, name) {}

QARPrtDefeaturingChamferFilterPanelVidWidget::QARPrtDefeaturingChamferFilterPanelVidWidget() = default;

QARPrtDefeaturingChamferFilterPanelVidWidget::~QARPrtDefeaturingChamferFilterPanelVidWidget() = default;

void QARPrtDefeaturingChamferFilterPanelVidWidget::TemplateDataUpdated() { RetrieveDefaultControls(); }

void QARPrtDefeaturingChamferFilterPanelVidWidget::InitializeWidget() {
  // The base initialisation runs first, and the handlers are bound once it has finished.
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeWidget();
  BindDefaultHandlers();
}

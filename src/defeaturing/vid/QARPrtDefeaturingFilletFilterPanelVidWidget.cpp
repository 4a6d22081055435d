// The fillet filter's widget: its controls and the handlers of its check boxes.
#include "defeaturing/vid/QARPrtDefeaturingFilletFilterPanelVidWidget.h"

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "qar/catalogs.h"

// Ties the fillet template's controls to the records of two ranges and one single value, and turns
// check-box events into calls of the inherited handlers. TemplateDataUpdated looks the controls up
// by name and keeps the pointers; InitializeWidget then labels them, enters them in the records
// and subscribes the handlers. The records must therefore be bound to their parameters, and the
// controls found, before InitializeWidget runs. Each handler only names its value and bound: the
// base classes read the box, refresh the frames and send the notification.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtDefeaturingFilletFilterPanelVidWidget,
                                QARPrtDefeaturingFilterWithRangeBasePanelVidWidget)

namespace {
// The wall thickness texts are read from the base widget's catalog, not from the one the filter's
// resource name gives.
constexpr const char* kBaseCatalog = "QARPrtDefeaturingFilterBasePanelVidWidget";
}  // namespace

QARPrtDefeaturingFilletFilterPanelVidWidget::QARPrtDefeaturingFilletFilterPanelVidWidget(QARCommand* dialog,
                                                                                         const QARString& name)
    : QARPrtDefeaturingFilterWithRangeBasePanelVidWidget(dialog, name) {}

QARPrtDefeaturingFilletFilterPanelVidWidget::QARPrtDefeaturingFilletFilterPanelVidWidget() = default;

QARPrtDefeaturingFilletFilterPanelVidWidget::~QARPrtDefeaturingFilletFilterPanelVidWidget() = default;

void QARPrtDefeaturingFilletFilterPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  RetrieveDefaultControls();
  // The base labels this expander, restores its state and saves it through this pointer alone.
  SetMoreExpander(QARPrtVidNamedChild<QARVidCtlExpander>(self, "AdvanceParameters"));
  // The stem is not the record's name: "Length" finds the controls "MinLengthCheck",
  // "MaxLengthCheck", "MinLengthCtl" and "MaxLengthCtl", while the record is called
  // "RibbonLength".
  length_ = FindRangeControls("Length");
  angle_ = FindRangeControls("Angle");
  wallMaxThicknessActivity_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "WallMaxThicknessActivity");
  wallMaxThicknessSubActivity_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "WallMaxThicknessSubActivity");
  maxThicknessLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "MaxThicknessLabel");
  wallMaxThicknessVal_ = QARPrtVidNamedChild<QARVidCtl>(self, "WallMaxThicknessVal");
}

void QARPrtDefeaturingFilletFilterPanelVidWidget::InitializeWidget() {
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeWidget();
  // The name given here has to be the one the handlers pass to RangeBoundChanged, or a click would
  // look for another record.
  InitializeRange<QARPrtDefeaturingFilletFilterPanelVidWidget>(
      "RibbonLength", length_, &QARPrtDefeaturingFilletFilterPanelVidWidget::ChgLengthMinActivity,
      &QARPrtDefeaturingFilletFilterPanelVidWidget::ChgLengthMaxActivity);
  InitializeRange<QARPrtDefeaturingFilletFilterPanelVidWidget>(
      "RibbonAngle", angle_, &QARPrtDefeaturingFilletFilterPanelVidWidget::ChgAngleMinActivity,
      &QARPrtDefeaturingFilletFilterPanelVidWidget::ChgAngleMaxActivity);
  InitializeWallMaxThickness();
  BindDefaultHandlers();
}

void QARPrtDefeaturingFilletFilterPanelVidWidget::ChgLengthMinActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  // The flag picks the bound: true is the minimum, false the maximum.
  RangeBoundChanged("RibbonLength", true);
}

void QARPrtDefeaturingFilletFilterPanelVidWidget::ChgLengthMaxActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("RibbonLength", false);
}

void QARPrtDefeaturingFilletFilterPanelVidWidget::ChgAngleMinActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("RibbonAngle", true);
}

void QARPrtDefeaturingFilletFilterPanelVidWidget::ChgAngleMaxActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged("RibbonAngle", false);
}

void QARPrtDefeaturingFilletFilterPanelVidWidget::ChgWallMaxThicknessActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  SingleActivityChanged("WallMaxThickness");
}

void QARPrtDefeaturingFilletFilterPanelVidWidget::ChgWallMaxThicknessSubActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  SingleSubActivityChanged("WallMaxThickness");
}

// Needs the record and all four controls; with one of them absent nothing is labelled or recorded.
void QARPrtDefeaturingFilletFilterPanelVidWidget::InitializeWallMaxThickness() {
  Records::Single* wall = GetRecords().FindSingle("WallMaxThickness");
  if (!wall || !wallMaxThicknessActivity_ || !wallMaxThicknessSubActivity_ || !maxThicknessLabel_ ||
      !wallMaxThicknessVal_)
    return;
  const QARUnicodeString valueText = QARMsgCatalog::BuildMessage(kBaseCatalog, "ValueKey");
  wall->activity = wallMaxThicknessActivity_;
  // The parameter's own name is shown when there is one, the catalog's "ValueKey" text otherwise.
  wall->activity->SetLabel(wall->parameter ? wall->parameter->GetName() : valueText);
  wall->activity->SetTooltipShortHelp(QARMsgCatalog::BuildMessage(kBaseCatalog, "WallMaxThicknessShortHelp"));
  wall->activity->SetTooltipLongHelp(QARMsgCatalog::BuildMessage(kBaseCatalog, "WallMaxThicknessLongHelp"));
  wall->subActivity = wallMaxThicknessSubActivity_;
  wall->subActivity->SetLabel(QARMsgCatalog::BuildMessage(kBaseCatalog, "ValueSubActivity"));
  InitializeLabelWithNLS(maxThicknessLabel_, "MaxThicknessLabel", kBaseCatalog);
  // Without a parameter both boxes stay labelled and recorded, but no frame is recorded and no
  // handler subscribed, so UpdateFrameForSingleParm returns early for this value.
  if (!wall->parameter) return;
  wallMaxThicknessVal_->SetTooltipLongHelp(valueText);
  InitializeVidFrameParameter(this, wall->parameter.get(), wallMaxThicknessVal_, "WallMaxThicknessVal",
                              QARQvo::QARQvoNoLabel);
  // Recorded before the handlers are subscribed and the update below, since
  // UpdateFrameForSingleParm does nothing until both boxes and the frame are known.
  wall->valueFrame = wallMaxThicknessVal_;
  using W = QARPrtDefeaturingFilletFilterPanelVidWidget;
  QARPrtVidEventSubscription::Subscribe(wall->activity, QARVidCtlButton::CheckStateChanged(), this,
                                        &W::ChgWallMaxThicknessActivity);
  QARPrtVidEventSubscription::Subscribe(wall->subActivity, QARVidCtlButton::CheckStateChanged(), this,
                                        &W::ChgWallMaxThicknessSubActivity);
  // Brings the frame and the sub-activity box in line with the activity box: unchecked, it hides
  // both from the start.
  UpdateFrameForSingleParm("WallMaxThickness");
}

// The ranged filter widgets' base: the range "Default" and the ranges of the kinds.
#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"

#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "framework/vid/CheckButtonState.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "qar/catalogs.h"

// Adds ranges, each with a minimum and a maximum bound, to the single values of the base.
// SetRangeParams binds the parameters to a named record, the control lookups find boxes and frames
// in the template, and LabelRange joins the two by writing the controls into the record. After
// that, UpdateFrame enables each bound's frame by its box, and RangeBoundChanged also notifies the
// father command. Parameters and controls must be in place before InitializeWidget, and a derived
// widget calls BindDefaultHandlers itself to have the "Default" boxes answered.
QAR_PRT_VID_IMPLEMENT_WIDGET_ON(QARPrtDefeaturingFilterWithRangeBasePanelVidWidget,
                                QARPrtDefeaturingFilterBasePanelVidWidget)

namespace {

constexpr const char* kDefeaturingFilterWithRangeBasePanelVidWidgetCatalog =
    "QARPrtDefeaturingFilterWithRangeBasePanelVidWidget";
// SetRangeParams has to be given this same name for the default range to be found.
const QARUnicodeString kDefault("Default");

}  // namespace

QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::QARPrtDefeaturingFilterWithRangeBasePanelVidWidget(
    QARCommand* dialog, const QARString& name)
    : QARPrtDefeaturingFilterBasePanelVidWidget(dialog, name) {}

QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::QARPrtDefeaturingFilterWithRangeBasePanelVidWidget() = default;

QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::~QARPrtDefeaturingFilterWithRangeBasePanelVidWidget() {
  minimumActivity_ = maximumActivity_ = nullptr;
  minimumFrame_ = maximumFrame_ = nullptr;
}

// To be called from the derived widget's TemplateDataUpdated, as the fillet widget does. The later
// steps test these pointers for null before using them.
void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::RetrieveDefaultControls() {
  const QARVidCtl& self = *this;
  minimumActivity_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "MinimumActivity");
  maximumActivity_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "MaximumActivity");
  minimumFrame_ = QARPrtVidNamedChild<QARVidCtl>(self, "MinimumActivityCtl");
  maximumFrame_ = QARPrtVidNamedChild<QARVidCtl>(self, "MaximumActivityCtl");
}

// Builds the four control names from the stem: "Angle" gives "MinAngleCheck", "MaxAngleCheck",
// "MinAngleCtl" and "MaxAngleCtl". The controls are only returned, not yet entered in a record.
QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::RangeControls
QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::FindRangeControls(const std::string& stem) {
  const QARVidCtl& self = *this;
  RangeControls controls;
  controls.stem = stem;
  controls.minCheck = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, ("Min" + stem + "Check").c_str());
  controls.maxCheck = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, ("Max" + stem + "Check").c_str());
  controls.minFrame = QARPrtVidNamedChild<QARVidCtl>(self, ("Min" + stem + "Ctl").c_str());
  controls.maxFrame = QARPrtVidNamedChild<QARVidCtl>(self, ("Max" + stem + "Ctl").c_str());
  return controls;
}

void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::SetRangeParams(const QARUnicodeString& name,
                                                                        const QARIQvoParm_var& minimum,
                                                                        const QARIQvoParm_var& maximum) {
  GetRecords().BindRange(name, minimum, maximum);
}

void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::SetMinActivity(const QARUnicodeString& name, bool on) {
  SetBoundActivity(name, &Records::Range::minActivity, on);
}

void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::SetMaxActivity(const QARUnicodeString& name, bool on) {
  SetBoundActivity(name, &Records::Range::maxActivity, on);
}

// The member pointer selects the bound, so one body serves minimum and maximum. No box is recorded
// until LabelRange has run, and a call before that changes nothing.
void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::SetBoundActivity(const QARUnicodeString& name,
                                                                          QARVidCtlCheckBox* Records::Range::*bound,
                                                                          bool on) {
  QARVidCtlCheckBox* box = GetRecords().ControlOf(name, bound);
  if (!box) return;
  SetButtonChecked(box, on);
  UpdateFrame(name);
}

QARVidCtlCheckBox* QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::GetMinActivity(const QARUnicodeString& name) {
  return GetRecords().ControlOf(name, &Records::Range::minActivity);
}

QARVidCtlCheckBox* QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::GetMaxActivity(const QARUnicodeString& name) {
  return GetRecords().ControlOf(name, &Records::Range::maxActivity);
}

// Enables or disables the frames, whereas a single value's frame is shown or hidden. All four
// controls must be recorded: with one absent, neither frame is touched.
void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::UpdateFrame(const QARUnicodeString& name) {
  Records::Range* range = GetRecords().FindRange(name);
  if (!range || !range->minActivity || !range->maxActivity || !range->minFrame || !range->maxFrame) return;
  range->minFrame->SetEnableFlag(IsButtonChecked(range->minActivity) ? 1 : 0);
  range->maxFrame->SetEnableFlag(IsButtonChecked(range->maxActivity) ? 1 : 0);
}

// Called when the user switches a box. Unchecking the maximum of "RibbonLength" disables its
// maximum frame and sends the maximum kind with 0. The notification goes out even when UpdateFrame
// returned early for want of a frame.
void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::RangeBoundChanged(const QARUnicodeString& name, bool minimum) {
  Records::Range* range = GetRecords().FindRange(name);
  QARVidCtlCheckBox* box = range ? (minimum ? range->minActivity : range->maxActivity) : nullptr;
  if (!box) return;
  UpdateFrame(name);
  SendNotif(new QARDefeaturingFilterWithRangeNotification_EditValueActivity(
      name, minimum ? QARDefeaturingFilterWithRangeMinimum : QARDefeaturingFilterWithRangeMaximum,
      IsButtonChecked(box) ? 1 : 0));
}

void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::ChgDefaultMinActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged(kDefault, true);
}

void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::ChgDefaultMaxActivity(QARBaseUnknown*, QARSYPEventArgs*) {
  RangeBoundChanged(kDefault, false);
}

// Kept apart from InitializeWidget, so that calling the base's InitializeWidget alone subscribes
// nothing. Each box is tested separately, and one found without the other still gets its handler.
void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::BindDefaultHandlers() {
  using W = QARPrtDefeaturingFilterWithRangeBasePanelVidWidget;
  if (minimumActivity_)
    QARPrtVidEventSubscription::Subscribe(minimumActivity_, QARVidCtlButton::CheckStateChanged(), this,
                                          &W::ChgDefaultMinActivity);
  if (maximumActivity_)
    QARPrtVidEventSubscription::Subscribe(maximumActivity_, QARVidCtlButton::CheckStateChanged(), this,
                                          &W::ChgDefaultMaxActivity);
}

void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeWidget() {
  QARPrtDefeaturingFilterBasePanelVidWidget::InitializeWidget();
  // Both the external name and the display text are looked up through the resource name, so the
  // default range is left unlabelled while that name is empty.
  if (!GetFilterResourceFileName().str().empty()) InitializeDefaultComponent();
}

QARUnicodeString QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::GetDefaultRangeExternalName() const {
  return QARRscCatalog::BuildResource(GetFilterResourceFileName(), "DefaultRange.ExternalName", "Default");
}

// Needs a bound "Default" record and the four controls of RetrieveDefaultControls; otherwise the
// range stays without controls and its setters have no effect.
void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeDefaultComponent() {
  Records::Range* range = GetRecords().FindRange(kDefault);
  if (!range || !minimumActivity_ || !maximumActivity_ || !minimumFrame_ || !maximumFrame_) return;
  const QARUnicodeString external = GetDefaultRangeExternalName();
  // The external name is the first part of the message key: "Default" would give
  // "Default.NameOfRangedValues".
  const QARUnicodeString display = FilterText(QARString((external.str() + ".NameOfRangedValues").c_str()));
  // The last argument lets the frames be recorded even when the range has no parameters, so the
  // boxes still enable and disable them.
  LabelRange(*range, minimumActivity_, maximumActivity_, minimumFrame_, maximumFrame_, "MinimumActivityCtl",
             "MaximumActivityCtl", display, true);
}

// Labels both bounds and writes their controls into the record, the minimum first. It returns
// false at the first bound without a parameter unless bindWithoutParameters is set. The caller
// must pass non-null controls, as they are used here without a test.
bool QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::LabelRange(Records::Range& range, QARVidCtlCheckBox* minCheck,
                                                                    QARVidCtlCheckBox* maxCheck, QARVidCtl* minFrame,
                                                                    QARVidCtl* maxFrame, const char* minFrameName,
                                                                    const char* maxFrameName,
                                                                    const QARUnicodeString& display,
                                                                    bool bindWithoutParameters) {
  // One row for each bound, so that the loop treats both alike. The parameter and the two record
  // members are references into the range, which must outlive the table.
  struct Bound {
    const char* key;
    const char* shortHelp;
    const char* longHelp;
    const QARIQvoParm_var& parameter;
    QARVidCtlCheckBox* check;
    QARVidCtl* frame;
    const char* frameName;
    QARVidCtlCheckBox*& recordCheck;
    QARVidCtl*& recordFrame;
  };
  const Bound bounds[] = {{"MinimumKey", "MinimumActivityShortHelp", "MinimumActivityLongHelp", range.minimum, minCheck,
                           minFrame, minFrameName, range.minActivity, range.minFrame},
                          {"MaximumKey", "MaximumActivityShortHelp", "MaximumActivityLongHelp", range.maximum, maxCheck,
                           maxFrame, maxFrameName, range.maxActivity, range.maxFrame}};
  for (const Bound& bound : bounds) {
    // The display name is the one argument put into the message, so the minimum and maximum texts
    // both name the range.
    const QARUnicodeString label =
        QARMsgCatalog::BuildMessage(kDefeaturingFilterWithRangeBasePanelVidWidgetCatalog, bound.key, &display, 1);
    // Written through the reference into the range itself, even though the row is const.
    bound.recordCheck = bound.check;
    bound.check->SetLabel(bound.parameter ? bound.parameter->GetName() : label);
    bound.check->SetTooltipShortHelp(
        QARMsgCatalog::BuildMessage(kDefeaturingFilterWithRangeBasePanelVidWidgetCatalog, bound.shortHelp));
    bound.check->SetTooltipLongHelp(
        QARMsgCatalog::BuildMessage(kDefeaturingFilterWithRangeBasePanelVidWidgetCatalog, bound.longHelp));
    // The box of this bound is already recorded and labelled here. With only the maximum's
    // parameter absent, the minimum is complete but maxFrame is not set by this call.
    if (!bound.parameter && !bindWithoutParameters) return false;
    // The catalog text serves as the frame's help even when the box shows the parameter's name
    // instead.
    bound.frame->SetTooltipLongHelp(label);
    InitializeVidFrameParameter(this, bound.parameter.get(), bound.frame, bound.frameName, QARQvo::QARQvoNoLabel);
    bound.recordFrame = bound.frame;
  }
  // Left until after the loop, because UpdateFrame needs the boxes and frames of both bounds.
  UpdateFrame(range.name);
  return true;
}

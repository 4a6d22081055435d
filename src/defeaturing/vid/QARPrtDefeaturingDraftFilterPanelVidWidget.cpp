// The draft filter's widget: its controls, the direction field and the thin-wall boxes.
#include "defeaturing/vid/QARPrtDefeaturingDraftFilterPanelVidWidget.h"

#include "framework/panels/SelectorContextItems.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/guimenus.h"

// Extends the ranged filter widget with a pulling direction, its tolerance and a maximum wall
// thickness. TemplateDataUpdated looks the controls up by their style names, and InitializeWidget
// then labels them, connects them and places the parameter editors. The thickness boxes report
// through the base by the value's name, while the direction field sends notifications of its own.
// The wall thickness must already be among the base's records when InitializeWidget runs.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingDraftFilterPanelVidWidget, QARPrtDefeaturingFilterWithRangeBasePanelVidWidget,
                        TypeOfClass_Implementation, "QARNull")
QAR_PRT_VID_DEFINE_EVENT(QARPrtDefeaturingDraftFilterPanelVidWidget, QARPullingDirectionClickEvent)

namespace {

constexpr const char* kDefeaturingDraftFilterPanelVidWidgetCatalog = "QARPrtDefeaturingDraftFilterPanelVidWidget";
// The key of the thickness record: InitializeWidget finds the record by it and both check box
// handlers pass it on, so they all mean the same value.
const QARUnicodeString kMaxWallThickness("MaxWallThickness");

}  // namespace

// The draft widget's resource chain skips the ranged base: its own catalog, then the toolkit's.
QARString QARPrtDefeaturingDraftFilterPanelVidWidget::GetResourceFilename(int level) const {
  return level <= 0 ? QARString("QARPrtDefeaturingDraftFilterPanelVidWidget")
                    : QARVidWidget::GetResourceFilename(level - 1);
}

QARPrtDefeaturingDraftFilterPanelVidWidget::QARPrtDefeaturingDraftFilterPanelVidWidget(QARCommand* dialog,
                                                                                       const QARString& name)
    : QARPrtDefeaturingFilterWithRangeBasePanelVidWidget(dialog, name) {}

QARPrtDefeaturingDraftFilterPanelVidWidget::QARPrtDefeaturingDraftFilterPanelVidWidget() = default;

QARPrtDefeaturingDraftFilterPanelVidWidget::~QARPrtDefeaturingDraftFilterPanelVidWidget() = default;

// The names must match those in the style. The results are kept without a test here, and
// InitializeWidget checks the controls before it uses them directly.
void QARPrtDefeaturingDraftFilterPanelVidWidget::TemplateDataUpdated() {
  const QARVidCtl& self = *this;
  RetrieveDefaultControls();
  advanced_ = QARPrtVidNamedChild<QARVidCtlExpander>(self, "AdvanceParametersSyp");
  directionLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "PullingDirectionLabelSyp");
  toleranceLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "PullingDirectionToleranceLabelSyp");
  direction_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "PullingDirSelectorSyp");
  toleranceFrame_ = QARPrtVidNamedChild<QARVidCtl>(self, "PullingDirToleranceCtlSyp");
  thinWall_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "FilterOutThinWallDraftsChkBoxSyp");
  autoThickness_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "AutoMaxThicknessChkBoxSyp");
  thicknessFrame_ = QARPrtVidNamedChild<QARVidCtl>(self, "MaxWallThicknessCtlSyp");
  thicknessLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "MaxThicknessLabelSyp");
}

void QARPrtDefeaturingDraftFilterPanelVidWidget::InitializeWidget() {
  using W = QARPrtDefeaturingDraftFilterPanelVidWidget;
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeWidget();
  // The master panel's first initialisation comes before the command registered its values.
  if (GetFilterResourceFileName().str().empty()) return;
  InitializeLabelWithNLS(directionLabel_, "PullingDirectionLabel", kDefeaturingDraftFilterPanelVidWidgetCatalog);
  InitializeLabelWithNLS(toleranceLabel_, "PullingDirectionToleranceLabel",
                         kDefeaturingDraftFilterPanelVidWidgetCatalog);
  if (direction_) {
    direction_->SetFatherWidget(this);
    direction_->SetAutomaticAddInHSO(0);
    // Starts with an empty menu; UpdatePullingDirectionSelector puts in the items once there is a
    // direction for them to act on.
    direction_->SetContextualMenu(QARGuiContextualMenuData());
    direction_->SetFlagLabel(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "PullingDirectionLabel"));
    direction_->SetTooltipShortHelp(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "PullingDirectionHelp"));
    QARPrtVidEventSubscription::Subscribe(direction_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this,
                                          &W::OnPullingDirectionSelectorClick);
    // Removal reaches the widget as a notification and not as a widget event, hence the callback
    // here and the different signature of its handler.
    AddAnalyseNotificationCB(direction_, QARZVNUISelectorRemoveNotification::ClassName(),
                             &W::OnPullingDirectionClearSelClick, nullptr);
  }
  // The command has to register this value beforehand. Without the record the method ends here,
  // and the steps below, BindDefaultHandlers included, do not run.
  Records::Single* wall = GetRecords().FindSingle(kMaxWallThickness);
  if (!wall) return;
  // Links the box to the value it switches, under the same record that OnFilterOutWallDraftClick
  // names. The link is made before the test, so the record may hold null.
  wall->activity = thinWall_;
  if (thinWall_) {
    thinWall_->SetLabel(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "FilterOutThinWallDraftLabel"));
    thinWall_->SetTooltipShortHelp(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "FilterOutThinWallDraftHelp"));
    thinWall_->SetTooltipLongHelp(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "FilterOutThinWallDraftLongHelp"));
    QARPrtVidEventSubscription::Subscribe(thinWall_, QARVidCtlButton::CheckStateChanged(), this,
                                          &W::OnFilterOutWallDraftClick);
  }
  // The automatic thickness is a second switch on the same value, kept apart from the activity
  // above.
  wall->subActivity = autoThickness_;
  if (autoThickness_) {
    autoThickness_->SetLabel(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "AutoMaxThicknessLabel"));
    autoThickness_->SetTooltipShortHelp(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "AutoMaxThicknessHelp"));
    QARPrtVidEventSubscription::Subscribe(autoThickness_, QARVidCtlButton::CheckStateChanged(), this,
                                          &W::OnAutoMaxThicknessClick);
  }
  InitializeLabelWithNLS(thicknessLabel_, "MaxThicknessLabel", kDefeaturingDraftFilterPanelVidWidgetCatalog);
  if (wall->parameter && thicknessFrame_) {
    thicknessFrame_->SetTooltipShortHelp(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "MaxThicknessSpinnerHelp"));
    // The style's frame holds the parameter's editor, named as the value.
    QARVidCtl* editor = thicknessFrame_;
    // The call receives the pointer's address and may change it, so a local copy is passed:
    // thicknessFrame_ keeps pointing to the style's frame, and the record takes whatever editor
    // comes back.
    InitializeVidFrameParameter(this, wall->parameter.get(), &editor, "WallMaxThicknessVal", QARQvo::QARQvoNoLabel);
    wall->valueFrame = editor;
  }
  if (advanced_)
    advanced_->SetLabel(QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "AdvancedLabel"));
  // The direction and its tolerance come from the filter's draft interface; a filter that does not
  // offer it skips this block.
  if (const QARIPrtDefeaturingDraftSpecificFilter_var draft{GetFilter().get()}) {
    QARIQvoParm_var tolerance;
    // Needs a successful call, a parameter and a frame to hold it; if one is lacking, the
    // tolerance gets no editor.
    if (SUCCEEDED(draft->GetDirectionToleranceParm(tolerance)) && tolerance && toleranceFrame_) {
      toleranceFrame_->SetTooltipShortHelp(
          QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterPanelVidWidgetCatalog, "PullingDirectionToleranceHelp"));
      InitializeVidFrameParameter(this, tolerance.get(), toleranceFrame_, "PullingDirTolerance", QARQvo::QARQvoNoLabel);
    }
    QARISpecObject_var direction;
    // The result is not tested because a null direction is a valid outcome, which the call below
    // shows as an empty field.
    draft->GetPullingDirection(direction);
    UpdatePullingDirectionSelector(direction);
  }
  BindDefaultHandlers();
}

// Shows the direction and fits the menu to it: with a direction it offers items such as remove,
// centre and reframe, and with null it is empty, as there is nothing to act on.
void QARPrtDefeaturingDraftFilterPanelVidWidget::UpdatePullingDirectionSelector(QARISpecObject_var direction) {
  if (!direction_) return;
  direction_->AddElement(direction.get());
  direction_->SetContextualMenu(
      direction
          ? ContextualItemsMenu("", {"QARZVNRemoveMenu", "QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu",
                                     "QARZVNSwapHideShowMenu", "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"})
          : QARGuiContextualMenuData());
}

void QARPrtDefeaturingDraftFilterPanelVidWidget::GetFiltOutThinWallDraftStatus(unsigned char& status) const {
  // Just the checked state gives 1, any other state gives 0. Without the box the argument keeps
  // its value, so the caller should set it first.
  if (thinWall_) status = thinWall_->GetCheckState() == QARVidChecked ? 1 : 0;
}

void QARPrtDefeaturingDraftFilterPanelVidWidget::OnFilterOutWallDraftClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Passes the value's name alone; the box was linked to that record in InitializeWidget.
  SingleActivityChanged(kMaxWallThickness);
}

void QARPrtDefeaturingDraftFilterPanelVidWidget::OnAutoMaxThicknessClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SingleSubActivityChanged(kMaxWallThickness);
}

void QARPrtDefeaturingDraftFilterPanelVidWidget::OnPullingDirectionSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Sent without an element: the click asks for a direction to be picked, and the result is shown
  // through UpdatePullingDirectionSelector.
  SendNotif(new QARPrtPullDirDraftFilterNotification());
}

void QARPrtDefeaturingDraftFilterPanelVidWidget::OnPullingDirectionClearSelClick(QARCommand*, QARNotification*, void*) {
  // Leaves the field as it is and just reports the removal.
  SendNotif(new QARPrtPullDirDraftFilterClearSelNotification());
}

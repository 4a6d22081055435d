// The widget of the multi-pad and multi-pocket widget panel: its children, the profile, direction
// and domain frames it fills from the feature, the setters its command calls and the named events
// of the user's actions on the direction.
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"

#include <algorithm>

#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/guimenus.h"
#include "qar/sketch.h"

// Shows a multi-pad's or multi-pocket's profile, direction and domain lengths in a template-based
// widget, and reports the user's actions on the direction as the three events named here. The
// template's children are found in TemplateDataUpdated, the feature arrives through SetFeature,
// and InitializeWidget then fills the frames from both. The handlers dispatch events without
// changing the direction themselves.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtMultiPrismPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMultiPrismPanelVidWidget, QARPrtVidMultiPrismNotNormalDirectionClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMultiPrismPanelVidWidget, QARPrtVidMultiPrismNormalDirectionClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtMultiPrismPanelVidWidget, QARPrtVidMultiPrismReverseDirectionClick)

namespace {

using Widget = QARPrtMultiPrismPanelVidWidget;

const char* const kCatalog = "QARPrtMultiPrismPanelVidWidget";
constexpr int kPlainTextOpacity = 255;
// The table shows a header line and at most ten rows; more domains scroll.
constexpr int kListWidth = 230;
// Counts for the header line as well as for the domain rows when the table's height is worked out.
constexpr int kRowHeight = 25;
constexpr int kVisibleRows = 10;
// This column and the two limit columns take 60 + 80 + 80 = 220 of the table's width of 230, so
// the four widths should be changed together.
constexpr int kIndexWidth = 60;
constexpr int kLimitWidth = 80;

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

}  // namespace

// Init comes first so that the child pointers are null until the template's children have been
// found.
QARPrtMultiPrismPanelVidWidget::QARPrtMultiPrismPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtMultiPrismPanelVidWidget.sypstyle", "Default", "");
  QARPrtVidCommandStackRelay::SubscribeCommandStack(this);
}

// Has no dialog and, unlike the other constructor, subscribes to no command stack.
QARPrtMultiPrismPanelVidWidget::QARPrtMultiPrismPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtMultiPrismPanelVidWidget::~QARPrtMultiPrismPanelVidWidget() {
  Init();
  feature_ = nullptr;
}

// Clears the pointers without deleting anything, as the widget does not own what they point to. It
// leaves feature_ alone but clears father_, so the father command is set after construction.
void QARPrtMultiPrismPanelVidWidget::Init() {
  profileLabel_ = nullptr;
  profileSelector_ = nullptr;
  reverseDirection_ = nullptr;
  directionLabel_ = nullptr;
  directionSelector_ = nullptr;
  domainList_ = nullptr;
  father_ = nullptr;
}

void QARPrtMultiPrismPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  // The reverse button's click is reached through this registered name; AddEventHandlers only
  // connects the direction selector.
  builder.EventHandler<&Widget::OnReverseDirectionBtnClick>("OnReverseDirectionBtnClick");
}

// Finds the children by their names in the template. It has to run before InitializeWidget, whose
// steps return early when the children they need are null.
void QARPrtMultiPrismPanelVidWidget::TemplateDataUpdated() {
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  profileLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "MPrismProfileLabel");
  profileSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "MPrismProfileSelector");
  reverseDirection_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "MPrismReverseDirectionBtn");
  directionLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "MPrismDirectionLabel");
  directionSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "MPrismDirectionSelector");
  domainList_ = QARPrtVidNamedChild<QARKstVidGenericTable>(*this, "MPrismDomainList");
  // This notification is the request to go back to the normal direction, which the handler turns
  // into a named event.
  if (directionSelector_)
    AddAnalyseNotificationCB(directionSelector_, QARZVNUIDefaultSelNotification::ClassName(),
                             &Widget::ResendNotifDefaultSelNotification, nullptr);
}

// Only stores the feature: the frames stay as they are until InitializeWidget reads it.
void QARPrtMultiPrismPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

void QARPrtMultiPrismPanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

// Needs the template's children and the feature. Each step tests what it uses, so one missing
// child leaves the other frames working. The steps add elements, columns and rows and remove none
// beforehand.
void QARPrtMultiPrismPanelVidWidget::InitializeWidget() {
  InitializeProfileFrame();
  InitializeDirectionFrame();
  InitializeDomainsList();
  AddEventHandlers();
}

// ---------------------------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismPanelVidWidget::InitializeProfileFrame() {
  QARIMultiPrism_var prism(feature_);
  if (!prism || !profileLabel_ || !profileSelector_) return;
  InitializeLabelWithNLS(profileLabel_, "ProfileLabel", kCatalog);
  SetEnableDisableLabel(profileLabel_, 0);
  profileSelector_->SetSelectorWithoutIndicator();
  profileSelector_->SetContextualMenuStyle(1);
  profileSelector_->SetTooltipShortHelp(message("ToolTipProfile"));
  QARIPrtProfile_var profile(prism->GetProfile());
  // Without a profile the label and the tooltip are already set, and the selector stays empty.
  if (!profile) return;
  // The profile is shown, never changed, from this panel.
  const QARISpecObject_var first = profile->GetElementCount() > 0 ? profile->GetElement(1) : QARISpecObject_var();
  // Elements count from 1, and only the first one is shown. A profile with no element passes null
  // here.
  profileSelector_->AddElement(first.get());
  profileSelector_->SetEnableFlag(0);
  profileSelector_->SetButtonVisibility(0);
}

void QARPrtMultiPrismPanelVidWidget::InitializeDirectionFrame() {
  QARIMultiPrism_var prism(feature_);
  if (!prism || !QARIPrtMultiPrism_var(feature_) || !directionLabel_ || !directionSelector_) return;
  InitializeLabelWithNLS(directionLabel_, "DirectionLabel", kCatalog);
  directionSelector_->SetFatherWidget(this);
  directionSelector_->SetFlagLabel(message("DirectionFlag"));
  // A normal direction has no element to show; its text comes from the call below, which also sets
  // the menu.
  if (!IsDirectionNormal()) directionSelector_->AddElement(prism->GetDirectionElement().get());
  ManageDefaultTextOfDirection();
}

// Reads the direction from the feature and not from the selector, so it is called again after each
// change of the element shown.
void QARPrtMultiPrismPanelVidWidget::ManageDefaultTextOfDirection() {
  if (!QARIPrtMultiPrism_var(feature_) || !directionSelector_) return;
  const bool normal = IsDirectionNormal();
  // Going back to the normal direction is offered only while the direction is another one.
  directionSelector_->SetContextualMenu(QARPrtVidSelectorMenus::DirectionMenu(!normal));
  // For another direction the selector keeps showing its element, so the normal direction's text
  // must not replace it.
  if (!normal) return;
  directionSelector_->SetSelectorTextOpacity(kPlainTextOpacity);
  directionSelector_->SetText(message("KeyNormalDir"), 0, 0);
}

void QARPrtMultiPrismPanelVidWidget::InitializeDomainsList() {
  QARIMultiPrism_var prism(feature_);
  if (!prism || !domainList_) return;
  const int count = prism->GetNumberOfDomains();
  // The height is one header line plus the rows, up to ten: 3 domains give (3 + 1) * 25 = 100, 12
  // give (10 + 1) * 25 = 275, and none gives 25 for the header alone.
  domainList_->SetWidgetListSize(QARMathPoint2Df{static_cast<float>(kListWidth),
                                                 static_cast<float>((std::min(count, kVisibleRows) + 1) * kRowHeight)});
  domainList_->AddAutoIndexColumn(message("FirstColTitle"), kIndexWidth);
  // "Limit_1" and "Limit_2" are the columns' keys. The tooltips and the cells below use the same
  // strings, so a key changed in one place must be changed in all.
  domainList_->AddColumnForParameter(message("SecondColTitle"), "Limit_1", kLimitWidth);
  domainList_->AddColumnForParameter(message("ThirdColTitle"), "Limit_2", kLimitWidth);
  domainList_->InitializeMainListHeaderTollTip("Limit_1", message("SecondColTooltip"));
  domainList_->InitializeMainListHeaderTollTip("Limit_2", message("ThirdColTooltip"));
  for (int number = 1; number <= count; ++number) {
    // Declared inside the loop so that a domain without a limit gets a null parameter and not the
    // one from the row before.
    QARIQvoParm_var first;
    QARIQvoParm_var second;
    RetrieveDepthParameters(prism->GetDomain(number), first, second);
    // The cell is given the domain's own length, where the classic panel edits the domain
    // manager's free parameters. A cell is added even for a null parameter, which keeps the row
    // numbers equal to the domain numbers.
    InitializeVidFrameParameter(this, first.get(),
                                dynamic_cast<QARVidCtl*>(domainList_->AddParameterInColumn("Limit_1")), "Param_1",
                                QARQvo::QARQvoNoLabel);
    InitializeVidFrameParameter(this, second.get(),
                                dynamic_cast<QARVidCtl*>(domainList_->AddParameterInColumn("Limit_2")), "Param_2",
                                QARQvo::QARQvoNoLabel);
  }
  domainList_->InitializeAllTitlesOfColumns();
}

// Leaves an output untouched when its limit is missing, so callers pass in null parameters. The
// two limits are read separately, and one can be found without the other.
void QARPrtMultiPrismPanelVidWidget::RetrieveDepthParameters(const QARIPrtExtrusionDomain_var& domain,
                                                             QARIQvoParm_var& first, QARIQvoParm_var& second) {
  if (!domain) return;
  if (QARIPrtLimit_var limit{domain->GetFirstLimit()}) first = limit->GetLength();
  if (QARIPrtLimit_var limit{domain->GetSecondLimit()}) second = limit->GetLength();
}

void QARPrtMultiPrismPanelVidWidget::AddEventHandlers() {
  if (!directionSelector_) return;
  SubscribeSelectorClicks(directionSelector_, this, &Widget::OnDirectionEditorClick);
}

// Also false when there is no feature or it is of another kind. Callers that act on a direction
// that is not normal therefore test the feature as well.
bool QARPrtMultiPrismPanelVidWidget::IsDirectionNormal() const {
  QARIPrtMultiPrism_var prism(feature_);
  return prism && prism->IsNormalDirection();
}

// ---------------------------------------------------------------------------------------------
// What the command sets
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismPanelVidWidget::ManageSelectorFocus(bool focus) {
  if (directionSelector_) directionSelector_->SetHasFocus(focus ? 1 : 0);
}

// The feature must already have its new direction, since the text and the menu are chosen from it.
// The element is added first so that the normal direction's text, when it applies, is the last
// thing written.
void QARPrtMultiPrismPanelVidWidget::SetDirectionSelector(const QARISpecObject_var& element) {
  if (!directionSelector_) return;
  directionSelector_->AddElement(element.get());
  ManageDefaultTextOfDirection();
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtMultiPrismPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtMultiPrismPanelVidWidget::ResendNotifDefaultSelNotification(QARCommand*, QARNotification*, void*) {
  // A request for the normal direction is dropped when the direction is already normal, so the
  // command gets no event for a change that would do nothing.
  if (QARIPrtMultiPrism_var(feature_) && !IsDirectionNormal()) DispatchNew(QARPrtVidMultiPrismNormalDirectionClick());
}

// Only reports the click and leaves the reversal to the event's receiver, whereas the classic
// panel reverses the feature itself before it notifies.
void QARPrtMultiPrismPanelVidWidget::OnReverseDirectionBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidMultiPrismReverseDirectionClick());
}

// A click in the selector means that the user wants a direction other than the normal one. The
// element comes back later through SetDirectionSelector.
void QARPrtMultiPrismPanelVidWidget::OnDirectionEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtVidMultiPrismNotNormalDirectionClick());
}

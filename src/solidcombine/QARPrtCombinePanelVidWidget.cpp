// The widget of the solid combine widget panel: its children, the two components it fills from
// the feature, the menus and default texts that follow the feature, the setters its command calls
// and the named events of the user's clicks.
#include "solidcombine/QARPrtCombinePanelVidWidget.h"

#include "framework/sketchbased/ProfileSelectorContent.h"
#include "framework/vid/ProfileWidgetStart.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidProfileContent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/features/solidcombine.h"
#include "qar/guimenus.h"
#include "qar/sketch.h"

// The widget shows the two components of a solid combine and turns clicks into named events,
// without changing the feature itself. TemplateDataUpdated finds the child controls by name,
// SetFeature gives the feature, and InitializeWidget then fills the controls from it and
// subscribes to the clicks, so it must come last. Later the setters refresh one selector at a
// time, and each refresh also recomputes the direction's menu and default text, which depend on
// the profile as well as on the direction.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtCombinePanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineFirstProfileEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineSecondProfileEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineFirstDirectionEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineSecondDirectionEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineFirstDirectionNormalClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineSecondDirectionNormalClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineFirstDirectionNotNormalClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtCombinePanelVidWidget, QARPrtCombineSecondDirectionNotNormalClick)

namespace {

using Widget = QARPrtCombinePanelVidWidget;

const char* const kCatalog = "QARPrtCombinePanelVidWidget";
// The direction's default texts are read from the prism panel's catalog, so a key changed there
// changes this panel too.
const char* const kPrismCatalog = "QARPrtPrismPanelVidWidget";
// The text that names the normal is drawn at 255 and the text for no selection at 125, which sets
// the two apart.
constexpr int kPlainTextOpacity = 255;
constexpr int kNoSelectionOpacity = 125;

QARUnicodeString message(const char* catalog, const char* key) { return QARMsgCatalog::BuildMessage(catalog, key); }

}  // namespace

QARPrtCombinePanelVidWidget::QARPrtCombinePanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // The child pointers are null until TemplateDataUpdated finds the controls, which is why the
  // methods below test them.
  Init();
  StartProfileWidget(this, "QARPrtCombinePanelVidWidget.sypstyle");
}

QARPrtCombinePanelVidWidget::QARPrtCombinePanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtCombinePanelVidWidget::~QARPrtCombinePanelVidWidget() {
  // This only forgets the children and the father command; neither is owned, so nothing is deleted
  // here.
  Init();
  feature_ = nullptr;
}

void QARPrtCombinePanelVidWidget::Init() {
  first_ = Component();
  second_ = Component();
  father_ = nullptr;
}

void QARPrtCombinePanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>&) {}

void QARPrtCombinePanelVidWidget::TemplateDataUpdated() {
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  // Each row holds profile label, direction label, profile selector and direction selector, in the
  // order n[0] to n[3] is read below. Component 2 takes row names[1].
  static constexpr const char* names[2][4] = {{"CombineFirstProfileLabel", "CombineFirstDirectionLabel",
                                               "CombineFirstProfileSelector", "CombineFirstDirectionSelector"},
                                              {"CombineSecondProfileLabel", "CombineSecondDirectionLabel",
                                               "CombineSecondProfileSelector", "CombineSecondDirectionSelector"}};
  for (int k = 1; k <= 2; ++k) {
    Component& c = Of(k);
    const auto& n = names[k - 1];
    c.profileLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, n[0]);
    c.directionLabel = QARPrtVidNamedChild<QARVidGPLabel>(*this, n[1]);
    c.profileSelector = QARPrtVidNamedChild<QARKstVidSelector>(*this, n[2]);
    c.directionSelector = QARPrtVidNamedChild<QARKstVidSelector>(*this, n[3]);
    // Only the direction selectors are listened to for the default selection, as it stands for the
    // way back to the normal.
    if (c.directionSelector)
      AddAnalyseNotificationCB(c.directionSelector, QARZVNUIDefaultSelNotification::ClassName(),
                               &Widget::ResendNotifDefaultSelNotification, nullptr);
  }
}

void QARPrtCombinePanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

void QARPrtCombinePanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

void QARPrtCombinePanelVidWidget::InitializeWidget() {
  InitializeComponent(1);
  InitializeComponent(2);
  AddEventHandlers();
}

// Null when the feature is not a solid combine or has no such profile; the callers pass that null
// on.
QARISpecObject_var QARPrtCombinePanelVidWidget::Profile(int k) const {
  QARISpecObject_var profile;
  if (QARISolidCombine_var combine{feature_}) combine->GetProfile(k, profile);
  return profile;
}

// ---------------------------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------------------------
void QARPrtCombinePanelVidWidget::InitializeComponent(int k) {
  Component& c = Of(k);
  // A component is filled wholly or not at all: one missing control, or a feature without both
  // interfaces, leaves its labels and selectors untouched.
  if (!QARISolidCombine_var(feature_) || !QARIPrtSolidCombine_var(feature_) || !c.profileLabel || !c.directionLabel ||
      !c.profileSelector || !c.directionSelector)
    return;
  const char* profileKey = k == 1 ? "FirstProfileLabel" : "SecondProfileLabel";
  const char* directionKey = k == 1 ? "FirstDirectionLabel" : "SecondDirectionLabel";
  InitializeLabelWithNLS(c.profileLabel, profileKey, kCatalog);
  InitializeLabelWithNLS(c.directionLabel, directionKey, kCatalog);
  c.profileSelector->SetFatherWidget(this);
  c.profileSelector->SetFlagLabel(message(kCatalog, profileKey));
  SetProfileContextualMenu(k);
  SetProfileContent(k);
  c.directionSelector->SetFatherWidget(this);
  c.directionSelector->SetFlagLabel(message(kCatalog, directionKey));
  SetDirectionContentAndContextualMenu(k);
}

void QARPrtCombinePanelVidWidget::SetProfileContent(int k) {
  QARISpecObject_var element;
  QARISpecObject_var flag;
  // When there is no content to show, the selector stays as it is. Otherwise SetProfileSelector
  // also sets the menu again and redoes the direction's default text.
  if (QARPrtVidProfileContent::Of(Profile(k), element, flag)) SetProfileSelector(k, element, flag);
}

void QARPrtCombinePanelVidWidget::SetProfileContextualMenu(int k) {
  QARPrtVidSelectorMenus::SetProfileMenu(Of(k).profileSelector, Profile(k));
}

void QARPrtCombinePanelVidWidget::SetDirectionContentAndContextualMenu(int k) {
  QARIPrtSolidCombine_var computed(feature_);
  QARISolidCombine_var combine(feature_);
  if (!computed || !combine) return;
  QARISpecObject_var direction;
  combine->GetDirection(k, direction);
  if (direction && Of(k).directionSelector) {
    QARISpecObject_var element;
    // For a normal direction the element stays null, and that null is what the selector receives;
    // the text naming the normal comes from ManageDefaultTextOfDirection below.
    if (!computed->IsDirectionNormal(k)) computed->GetDirectionElement(k, element);
    Of(k).directionSelector->AddElement(element.get());
  }
  ManageDefaultTextOfDirection(k);
}

// The way back to the normal is offered while the direction is another and the normal can be had.
void QARPrtCombinePanelVidWidget::ManageDefaultTextOfDirection(int k) {
  QARIPrtSolidCombine_var computed(feature_);
  QARKstVidSelector* selector = Of(k).directionSelector;
  if (!computed || !QARISolidCombine_var(feature_) || !selector) return;
  const bool normal = computed->IsDirectionNormal(k) != 0;
  const bool locked = computed->IsNormalUnavailable(k) != 0;
  // The menu gets true in one case of four: direction not normal and normal available. With a
  // normal direction, or with the normal unavailable, it gets false.
  selector->SetContextualMenu(QARPrtVidSelectorMenus::DirectionMenu(!normal && !locked));
  // A direction picked by the user keeps the element shown in its selector; the default texts are
  // for the normal only.
  if (!normal) return;
  if (locked) {
    selector->SetNoSelectionText(message(kPrismCatalog, "KeyNoDirSel"), kNoSelectionOpacity, 1, 0);
    return;
  }
  QARIPrtProfile_var profile(Profile(k));
  // A profile that is missing or has no element gives no normal to name, so the selector's text is
  // left alone.
  if (!profile || profile->GetElementCount() < 1) return;
  selector->SetSelectorTextOpacity(kPlainTextOpacity);
  selector->SetText(message(kPrismCatalog, "KeyNormalDir"), 0, 0);
}

void QARPrtCombinePanelVidWidget::AddEventHandlers() {
  // Each selector has its own handler, so the event already tells the command which component and
  // which input was clicked.
  SubscribeSelectorClicks(first_.profileSelector, this, &Widget::OnFirstProfileEditorClick);
  SubscribeSelectorClicks(first_.directionSelector, this, &Widget::OnFirstDirectionEditorClick);
  SubscribeSelectorClicks(second_.profileSelector, this, &Widget::OnSecondProfileEditorClick);
  SubscribeSelectorClicks(second_.directionSelector, this, &Widget::OnSecondDirectionEditorClick);
}

// ---------------------------------------------------------------------------------------------
// What the command sets
// ---------------------------------------------------------------------------------------------
void QARPrtCombinePanelVidWidget::SetProfileSelector(int k, const QARISpecObject_var& element,
                                                     const QARISpecObject_var& flag) {
  QARKstVidSelector* selector = Of(k).profileSelector;
  if (!selector) return;
  // The menu is set from the feature's profile, not from the element given, so the command must
  // change the feature before it calls this.
  SetProfileContextualMenu(k);
  ShowInProfileSelector(selector, element, flag);
  // A new profile can make the normal available or take it away, so the direction's text and menu
  // are redone though only the profile was set.
  ManageDefaultTextOfDirection(k);
}

void QARPrtCombinePanelVidWidget::SetDirectionSelector(int k, const QARISpecObject_var& element) {
  // The element may be null, as for a direction that goes back to the normal; the default text is
  // then worked out from the feature.
  if (QARKstVidSelector* selector = Of(k).directionSelector) selector->AddElement(element.get());
  ManageDefaultTextOfDirection(k);
}

void QARPrtCombinePanelVidWidget::ManageSelectorFocus(const int& which, unsigned char focus) {
  // Both profiles come before both directions here, unlike the order by component used elsewhere:
  // number 2 is the second profile and 3 the first direction. The command passes the same numbers
  // when it enters and leaves its states.
  QARKstVidSelector* const selectors[] = {first_.profileSelector, second_.profileSelector, first_.directionSelector,
                                          second_.directionSelector};
  if (which < 1 || which > 4) return;
  if (QARKstVidSelector* selector = selectors[which - 1]) selector->SetHasFocus(focus);
}

void QARPrtCombinePanelVidWidget::SetSelectorIndicatorVisibility(unsigned char visible) {
  for (QARKstVidSelector* selector :
       {first_.profileSelector, first_.directionSelector, second_.profileSelector, second_.directionSelector})
    if (selector) selector->SetIndicatorVisibility(visible);
}

// ---------------------------------------------------------------------------------------------
// Notifications
// ---------------------------------------------------------------------------------------------
void QARPrtCombinePanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtCombinePanelVidWidget::ResendGoToProfileNotifStackCommand(QARCommand* sender, QARNotification*, void*) {
  int k = 0;
  // The sender is tested for null first, as a null sender would otherwise equal a selector that
  // was not found.
  if (sender && sender == first_.profileSelector) k = 1;
  if (sender && sender == second_.profileSelector) k = 2;
  if (k == 0 || !QARISolidCombine_var(feature_)) return;
  QARPrtVidCommandStackRelay::SendGoToProfile(this, father_, Profile(k));
}

void QARPrtCombinePanelVidWidget::ResendNotifDefaultSelNotification(QARCommand* sender, QARNotification*, void*) {
  QARIPrtSolidCombine_var computed(feature_);
  if (!computed || !sender) return;
  // A direction that is the normal already sends no event, so the command is not asked for a
  // change that would do nothing.
  if (sender == first_.directionSelector && !computed->IsDirectionNormal(1))
    DispatchNew(QARPrtCombineFirstDirectionNormalClick());
  else if (sender == second_.directionSelector && !computed->IsDirectionNormal(2))
    DispatchNew(QARPrtCombineSecondDirectionNormalClick());
}

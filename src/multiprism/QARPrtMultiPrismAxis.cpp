// The multi-prism's direction arrow: its place at the running midpoint of the domains' points,
// the click that reverses the direction, its contextual menu and the direction events it follows.
#include "multiprism/QARPrtMultiPrismAxis.h"

#include <algorithm>

#include "framework/agents/ContextualMenuOf.h"
#include "framework/sketchbased/UnitDirection.h"
#include "multiprism/MultiPrismDomainProfiles.h"
#include "multiprism/MultiPrismJournalEntries.h"
#include "multiprism/RunShowingHostError.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/settings.h"

namespace {

// Draws the direction arrow from the feature's domains and direction, and turns a click or a menu
// choice into a notification for the command. A reversal or a return to the normal is written into
// the feature first, while choosing an element is only announced, the pick being handled by the
// command. Changes of the direction object come back through the model callbacks, which show the
// arrow and refresh it. The menu's own callbacks live from BuildContextualMenu to
// EndContextualMenu.
constexpr const char* kPrismAxisCatalog = "QARPrtPrismAxis";

}  // namespace

QARPrtMultiPrismAxis::QARPrtMultiPrismAxis(QARCommand* father) : MultiPrismHandle(father, "MultiPrismAxis", 8) {
  Set3DVisuMode(1, 0);
  Set2DVisuMode(-1, 0);
  if (!new_manip_3d) Disable3D();
}

// The model callbacks capture this object, so they are removed before its members go; the menu's
// callbacks are dropped as well, in case a menu is still open.
QARPrtMultiPrismAxis::~QARPrtMultiPrismAxis() {
  SetVisibility(0, 0);
  ManageCallbacks(0);
  EndContextualMenu();
}

void QARPrtMultiPrismAxis::Initialize() { ShowFollowing(); }

// The running midpoint of the domains' points: starting at the first, each domain in turn moves
// the origin halfway to its point, so that the last domain weighs half.
void QARPrtMultiPrismAxis::ComputePosition() {
  if (!feature_) return;
  QARIPrtAxis1_var axis(feature_->GetDirection());
  const std::vector<QARBody_var> profiles = ReadDomainProfiles(feature_);
  // The smaller of the two counts keeps the index d - 1 inside the profiles when fewer of them
  // were read than the feature has domains.
  const int count = std::min(feature_->GetNumberOfDomains(), static_cast<int>(profiles.size()));
  // With no domain to place it by, the arrow keeps its position, but its direction is still
  // brought up to date below.
  if (count > 0) {
    QARMathPoint origin = DomainPoint(profiles.front());
    // The first pass moves nothing, as the origin is already that point. With points at x = 0, 4
    // and 8 the origin goes 0, 2, 5, where the plain mean would be 4, so the order of the domains
    // matters.
    for (int d = 1; d <= count; ++d)
      origin = origin + 0.5 * (DomainPoint(profiles[static_cast<size_t>(d - 1)]) - origin);
    SetPosition(origin);
  }
  // A direction that cannot be read (a profile left without element) keeps the arrow where it
  // points; the host's error is let go.
  QARMathVector direction(1.0, 0.0, 0.0);
  // Without an axis the result is null and neither branch below runs, so the placeholder vector
  // never reaches the arrow.
  QARError* unreadable = axis ? QARXHContext::Catch([&] { direction = axis->GetDirection(); }) : nullptr;
  if (unreadable)
    unreadable->Flush();
  else if (axis)
    SetDirection(UnitDirection(direction));
}

// The feature is reversed before the notification goes out, so that a receiver reading the
// direction finds the new one.
void QARPrtMultiPrismAxis::ReverseDirection() {
  if (feature_) ReverseMultiPrismDirection(QARISpecObject_var(feature_.get()));
  SendAndDelete(new QARPrtAxisRevNotification);
}

void QARPrtMultiPrismAxis::ActivateCB(QARCommand*, QARNotification*, void*) { ReverseDirection(); }

void QARPrtMultiPrismAxis::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  ReverseDirection();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

void QARPrtMultiPrismAxis::ContextCB(QARCommand*, QARNotification* notification, void*) {
  MenuSteps().Context(notification);
}

void QARPrtMultiPrismAxis::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().RightClick(cmd, notification, data);
}

void QARPrtMultiPrismAxis::EndContextCB(QARCommand*, QARNotification*, void*) { MenuSteps().EndContext(); }

void QARPrtMultiPrismAxis::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().EndRightClick(cmd, notification, data);
}

// Each menu event builds this helper anew from the arrow and the two methods that fill and end the
// menu; what must last from one event to the next is held by the arrow, as menuCallbacks_ is.
HandleMenuSteps<QARPrtMultiPrismAxis, QARAuiInvertor> QARPrtMultiPrismAxis::MenuSteps() {
  return {*this, &QARPrtMultiPrismAxis::BuildContextualMenu, &QARPrtMultiPrismAxis::EndContextualMenu};
}

void QARPrtMultiPrismAxis::BuildContextualMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  auto title = [](const char* key) { return QARMsgCatalog::BuildMessage(kPrismAxisCatalog, key, nullptr, 0, ""); };
  auto* select = new QARDlgPushItem(menu, "ItemSel");
  select->SetTitle(title("ItemSel"));
  select->SetFather(this);
  // The callback's identifier is kept so that EndContextualMenu can remove it when the menu ends.
  menuCallbacks_[kItemSel] = AddAnalyseNotificationCB(select, QARDlgPushItem::GetMenuIActivateNotification(),
                                                      &QARPrtMultiPrismAxis::ItemSelCB, nullptr);
  QARIPrtMultiPrism_var modeler(feature_);
  auto* normal = new QARDlgCheckItem(menu, "ItemNorm");
  normal->SetTitle(title("ItemNorm"));
  // The check mark is read from the feature each time the menu is built; without a modeler the
  // item is unchecked.
  normal->SetState(modeler && modeler->IsNormalDirection() ? QARDlgCheck : QARDlgUncheck);
  normal->SetFather(this);
  menuCallbacks_[kItemNorm] = AddAnalyseNotificationCB(normal, QARDlgCheckItem::GetChkItemModifyNotification(),
                                                       &QARPrtMultiPrismAxis::ItemNormCB, nullptr);
}

// The destructor calls this too, so it can run when no menu was ever opened.
void QARPrtMultiPrismAxis::EndContextualMenu() {
  Prehighlight(0, 0);
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

void QARPrtMultiPrismAxis::ItemSelCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtAxisSelNotification);
}

void QARPrtMultiPrismAxis::ItemNormCB(QARCommand*, QARNotification*, void*) {
  QARIPrtMultiPrism_var modeler(feature_);
  // Clicking the item while the direction is already normal asks for an element instead; the
  // feature stays normal until one is picked.
  if (modeler && modeler->IsNormalDirection()) {
    SendAndDelete(new QARPrtAxisSelNotification);
    return;
  }
  // If making the direction normal raises an error, the notification is not sent and the command's
  // state does not move.
  RunShowingHostError([&] {
    MakeMultiPrismDirectionNormal(QARISpecObject_var(feature_.get()));
    SendAndDelete(new QARPrtAxisNormalNotification);
  });
}

// Turning off removes both callbacks at once. Turning on ties them to the direction object the
// feature has at that moment; with no feature or no direction, nothing is added.
void QARPrtMultiPrismAxis::ManageCallbacks(int on) {
  if (!on) {
    modelCallbacks_.RemoveAll();
    return;
  }
  QARISpecObject_var direction = feature_ ? feature_->GetDirection() : nullptr;
  if (!direction) return;
  // Both events share one reaction, as either may change where the arrow points; it is made
  // visible first, then refreshed.
  auto changed = [this] {
    SetVisibility(1, 0);
    Refresh();
  };
  modelCallbacks_.Add(kDirectionCB, direction.get(), "QARPrtModifyDirectionNotification", changed);
  modelCallbacks_.Add(kReverseCB, direction.get(), "QARPrtModifyRevNotification", changed);
}

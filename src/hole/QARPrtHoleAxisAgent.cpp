// The hole's direction arrow: its placement, its click, its contextual menu and the hole events it
// follows.
#include "hole/QARPrtHoleAxisAgent.h"

#include <cstdint>

#include "framework/agents/ContextualMenuOf.h"
#include "framework/agents/InvertorStyle.h"
#include "hole/HoleMenuChoice.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/settings.h"

// Shows a hole's direction as an arrow and turns clicks and menu choices into a reversal or a
// notification. The hole is the single source of the direction: a click changes the hole, and the
// arrow moves only when the hole publishes the change. Those subscriptions live while the arrow is
// visible, so SetHole must be followed by SetVisibility(1, ...) before the arrow tracks the new
// hole. The menu callbacks live from BuildContextMenu to ClearContextMenu.
QAR_IMPLEMENT_CLASS(QARPrtHoleAxisAgent, QARAuiInvertor, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

namespace {
constexpr const char* kHoleAxisAgentCatalog = "QARPrtHoleAxisAgent";

using hole_menu::ChoiceData;
}  // namespace

QARPrtHoleAxisAgent::QARPrtHoleAxisAgent() : QARAuiInvertor(nullptr, "HoleAxisAgent", kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  if (!new_manip_3d) Disable3D();
}

QARPrtHoleAxisAgent::~QARPrtHoleAxisAgent() {
  // The model callbacks capture this, so they must be gone before the object is.
  SubscribeToHole(false);
  ClearContextMenu();
}

void QARPrtHoleAxisAgent::SetHole(QARINewHole* hole) {
  // The subscriptions were made on the old hole's publisher, so they go before hole_ changes.
  SubscribeToHole(false);
  hole_ = QARINewHole_var(hole);
}

void QARPrtHoleAxisAgent::SetVisibility(int visible, int refresh) {
  // A hidden arrow receives no hole events, so showing it again has to read the placement afresh
  // before the base class displays it.
  SubscribeToHole(visible == 1);
  if (visible == 1) PlaceOnHole();
  QARAuiInvertor::SetVisibility(visible, refresh);
}

void QARPrtHoleAxisAgent::PlaceOnHole() {
  if (!hole_) return;
  QARMathPoint origin;
  QARMathVector direction;
  // When the hole cannot give an origin, the arrow keeps its previous position and direction.
  if (FAILED(hole_->GetOrigin(origin, direction))) return;
  SetPosition(origin);
  SetDirection(QARMathDirection(direction));
}

void QARPrtHoleAxisAgent::PlaceAndRefresh() {
  PlaceOnHole();
  RefreshRep();
}

void QARPrtHoleAxisAgent::OnReversed() {
  // Flips the arrow's current direction without reading the hole, so it relies on one event for
  // each reversal: two events bring the arrow back to where it started.
  ReverseDirection();
  RefreshRep();
}

void QARPrtHoleAxisAgent::SubscribeToHole(bool on) {
  if (!on) {
    modelCallbacks_.RemoveAll();
    return;
  }
  // Events are published by the implementation behind the interface, so the callbacks are attached
  // to that object and not to hole_ itself.
  QARISpecObject_var spec(hole_);
  if (!spec) return;
  QARBaseUnknown* publisher = spec->GetImpl();
  modelCallbacks_.Add(kDirectionCB, publisher, QARPrtModifyDirectionNotification::ClassName(),
                      [this] { PlaceAndRefresh(); });
  modelCallbacks_.Add(kReverseCB, publisher, QARPrtModifyRevNotification::ClassName(), [this] { OnReversed(); });
  modelCallbacks_.Add(kOriginCB, publisher, QARPrtModifyManipHoleOriginNotification::ClassName(),
                      [this] { PlaceAndRefresh(); });
}

// ---------------------------------------------------------------------------------------------
// The click
// ---------------------------------------------------------------------------------------------
void QARPrtHoleAxisAgent::ReverseHole() {
  // The arrow is not turned here: the reverse event does it through OnReversed, and turning it
  // here too would cancel the flip.
  if (hole_) hole_->Reverse();
  SendAndDelete(new QARPrtPreviewNotification);
}

void QARPrtHoleAxisAgent::ActivateCB(QARCommand*, QARNotification*, void*) { ReverseHole(); }

void QARPrtHoleAxisAgent::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  // The hole is reversed before the base class handles the press.
  ReverseHole();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

// ---------------------------------------------------------------------------------------------
// The contextual menu
// ---------------------------------------------------------------------------------------------
void QARPrtHoleAxisAgent::ContextCB(QARCommand*, QARNotification* notification, void*) {
  MenuSteps().Context(notification);
}

void QARPrtHoleAxisAgent::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().RightClick(cmd, notification, data);
}

void QARPrtHoleAxisAgent::EndContextCB(QARCommand*, QARNotification*, void*) { MenuSteps().EndContext(); }

void QARPrtHoleAxisAgent::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().EndRightClick(cmd, notification, data);
}

HandleMenuSteps<QARPrtHoleAxisAgent, QARAuiInvertor> QARPrtHoleAxisAgent::MenuSteps() {
  // Binds this agent to its own build and clear methods; the small helper is made anew for each
  // menu callback and holds nothing between them.
  return {*this, &QARPrtHoleAxisAgent::BuildContextMenu, &QARPrtHoleAxisAgent::ClearContextMenu};
}

void QARPrtHoleAxisAgent::BuildContextMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  auto title = [](const char* key) { return QARMsgCatalog::BuildMessage(kHoleAxisAgentCatalog, key, nullptr, 0, ""); };
  // A hole without a direction element counts as normal to its support, and so does an agent
  // without a hole.
  const bool normal = !hole_ || !hole_->GetDirectionElement();
  auto* normalItem = new QARDlgCheckItem(menu, "CtxNormal");
  normalItem->SetTitle(title("ItmNormal"));
  normalItem->SetState(normal ? QARDlgCheck : QARDlgUncheck);
  normalItem->SetFather(this);
  // The item carries the choice that a click leads to, not the present one: checked (normal) it
  // sends 0 to leave the normal, unchecked it sends 1 to return to it.
  menuCallbacks_[kNormalItem] =
      AddAnalyseNotificationCB(normalItem, QARDlgCheckItem::GetChkItemModifyNotification(),
                               &QARPrtHoleAxisAgent::SendNormalChoice, ChoiceData(normal ? 0 : 1));
  auto* selectItem = new QARDlgPushItem(menu, "CtxSelect");
  selectItem->SetTitle(title("ItmSelect"));
  selectItem->SetFather(this);
  // While the direction is normal the item is greyed and gets no callback, so its slot is left
  // unfilled; otherwise it sends choice 0, to ask for another element.
  if (normal)
    selectItem->SetSensitivity(QARDlgDisable);
  else
    menuCallbacks_[kSelectItem] = AddAnalyseNotificationCB(selectItem, QARDlgPushItem::GetMenuIActivateNotification(),
                                                           &QARPrtHoleAxisAgent::SendNormalChoice, ChoiceData(0));
  new QARDlgSeparator(menu, "CtxSptr2");
  auto* reverseItem = new QARDlgPushItem(menu, "CtxReverse");
  reverseItem->SetTitle(title("ItmReverse"));
  reverseItem->SetFather(this);
  menuCallbacks_[kReverseItem] = AddAnalyseNotificationCB(reverseItem, QARDlgPushItem::GetMenuIActivateNotification(),
                                                          &QARPrtHoleAxisAgent::ReverseItem, nullptr);
}

void QARPrtHoleAxisAgent::ClearContextMenu() {
  // The destructor calls this too, perhaps with no menu ever built; the slots then still hold
  // their initial zeros.
  Prehighlight(0, 0);
  RefreshRep();
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

// Choice 0 leaves the normal direction for a selected one; any other comes back to the normal.
void QARPrtHoleAxisAgent::SendNormalChoice(QARCommand*, QARNotification*, void* data) {
  if (data == ChoiceData(0))
    SendAndDelete(new QARPrtAxisNoNormalNotification);
  else
    SendAndDelete(new QARPrtAxisNormalNotification);
}

void QARPrtHoleAxisAgent::ReverseItem(QARCommand*, QARNotification*, void*) { ReverseHole(); }

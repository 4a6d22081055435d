// The direction arrow of pads and pockets: its placement on the profile, the click that reverses
// the direction, its contextual menu and the model events it follows.
#include "prism/QARPrtPrismAxis.h"

#include "framework/agents/ContextualMenuOf.h"
#include "framework/agents/InvertorStyle.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/UnitDirection.h"
#include "notifications/QARPrtNotifications.h"
#include "prism/PrismModelEvents.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/settings.h"

namespace {

// Places the direction arrow of a prism and turns clicks and menu choices on it into changes of
// the model. SetPrism must come before Initialize, which positions the arrow and starts following
// the direction and profile events; these events run Refresh, so the arrow catches up with the
// model from there. A click or the normal-direction item changes the prism, then sends a
// notification, then updates the current shape. The selection item only sends a notification and
// leaves the prism alone.
constexpr const char* kPrismAxisCatalog = "QARPrtPrismAxis";

}  // namespace

QARPrtPrismAxis::QARPrtPrismAxis(QARCommand* father) : QARAuiInvertor(father, "PrismAxis", kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  if (!new_manip_3d) Disable3D();
}

QARPrtPrismAxis::~QARPrtPrismAxis() {
  // The model callbacks capture this object, so they must be gone before its members are
  // destroyed. Inside a destructor the virtual call runs this class's own ManageCallbacks.
  ManageCallbacks(0);
  EndContextualMenu();
}

void QARPrtPrismAxis::SetPrism(QARIPrism_var prism) {
  // ManageCallbacks works on prism_, so the old prism must be let go before the member is
  // overwritten.
  if (!prism) ManageCallbacks(0);
  prism_ = prism;
  geometry_.SetPrism(prism);
}

void QARPrtPrismAxis::Initialize() {
  ComputePosition();
  ManageCallbacks(1);
}

void QARPrtPrismAxis::Refresh() {
  ComputePosition();
  RefreshRep();
}

void QARPrtPrismAxis::ComputePosition() {
  if (!prism_) return;
  // A prism whose profile went away shows no arrow, as an empty profile does (rather than raising
  // from inside the model event that told of it).
  if (!geometry_.HasProfile() || geometry_.IsProfileEmpty()) {
    SetVisibility(0, 0);
    return;
  }
  // Without an axis the arrow keeps its last position and visibility.
  if (!geometry_.HasDirectionAxis()) return;
  SetPosition(geometry_.GetReferencePoint());
  if (geometry_.IsDirectionValid()) {
    SetDirection(UnitDirection(geometry_.GetDirection()));
    SetVisibility(1, 0);
  } else {
    // The position has been set, but the arrow stays hidden until a later refresh finds a valid
    // direction.
    SetVisibility(0, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// The click
// ---------------------------------------------------------------------------------------------
void QARPrtPrismAxis::Reverse() {
  // The prism turns first, so that the receivers of the notification and the shape update find the
  // new direction. The arrow is not moved here.
  if (prism_) prism_->ReverseDirection();
  SendAndDelete(new QARPrtAxisRevNotification);
  UpdateCurrentShape<QARPrtModifyPrismCom>();
}

void QARPrtPrismAxis::ActivateCB(QARCommand*, QARNotification*, void*) { Reverse(); }

void QARPrtPrismAxis::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  Reverse();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

// ---------------------------------------------------------------------------------------------
// The contextual menu
// ---------------------------------------------------------------------------------------------
void QARPrtPrismAxis::ContextCB(QARCommand*, QARNotification* notification, void*) {
  MenuSteps().Context(notification);
}

void QARPrtPrismAxis::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().RightClick(cmd, notification, data);
}

void QARPrtPrismAxis::EndContextCB(QARCommand*, QARNotification*, void*) { MenuSteps().EndContext(); }

void QARPrtPrismAxis::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().EndRightClick(cmd, notification, data);
}

HandleMenuSteps<QARPrtPrismAxis, QARAuiInvertor> QARPrtPrismAxis::MenuSteps() {
  // The helper is built anew at each call, so state that must last from one menu step to the next
  // belongs in the arrow, as menuCallbacks_ does.
  return {*this, &QARPrtPrismAxis::BuildContextualMenu, &QARPrtPrismAxis::EndContextualMenu};
}

void QARPrtPrismAxis::BuildContextualMenu(QARDlgContextualMenu* menu) {
  // A locked direction leaves the menu without the items of this arrow.
  if (!menu || directionLocked_ != 0) return;
  auto title = [](const char* key) { return QARMsgCatalog::BuildMessage(kPrismAxisCatalog, key, nullptr, 0, ""); };
  auto* select = new QARDlgPushItem(menu, "ItemSel");
  select->SetTitle(title("ItemSel"));
  select->SetFather(this);
  // The id is kept so that EndContextualMenu can remove the callback when the menu closes.
  menuCallbacks_[kItemSel] = AddAnalyseNotificationCB(select, QARDlgPushItem::GetMenuIActivateNotification(),
                                                      &QARPrtPrismAxis::OnItemSel, nullptr);
  QARIPrtPrism_var modeled(prism_);
  // The check item needs a prism that answers QARIPrtPrism and a planar profile; otherwise its
  // slot in menuCallbacks_ gets no id.
  if (modeled && !modeled->IsNonPlanarProfile()) {
    auto* normal = new QARDlgCheckItem(menu, "ItemNorm");
    normal->SetTitle(title("ItemNorm"));
    normal->SetState(modeled->IsNormalToProfile() ? QARDlgCheck : QARDlgUncheck);
    normal->SetFather(this);
    menuCallbacks_[kItemNorm] = AddAnalyseNotificationCB(normal, QARDlgCheckItem::GetChkItemModifyNotification(),
                                                         &QARPrtPrismAxis::OnItemNorm, nullptr);
  }
}

void QARPrtPrismAxis::EndContextualMenu() {
  Prehighlight(0, 0);
  RefreshRep();
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

void QARPrtPrismAxis::OnItemSel(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARPrtAxisSelNotification); }

void QARPrtPrismAxis::OnItemNorm(QARCommand*, QARNotification*, void*) {
  QARIPrtPrism_var modeled(prism_);
  if (!modeled) return;
  // Unchecking asks for a direction to be selected; the prism keeps its own until then.
  if (modeled->IsNormalToProfile()) {
    SendAndDelete(new QARPrtAxisSelNotification);
    return;
  }
  modeled->SetNormalToProfile();
  SendAndDelete(new QARPrtAxisNormalNotification);
  UpdateCurrentShape<QARPrtModifyPrismCom>();
}

// ---------------------------------------------------------------------------------------------
// Model callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtPrismAxis::ManageCallbacks(int add) {
  using P = PrismPublisher;
  auto refresh = [this] { Refresh(); };
  // Any non-zero add starts following, zero stops. Two events share the Direction publisher, and
  // all three only place the arrow again from the model, so the order in which they arrive does
  // not matter.
  FollowPrismModel(modelCallbacks_, prism_, add != 0,
                   {{kDirectionCB, P::Direction, "QARPrtModifyDirectionNotification", refresh},
                    {kReverseCB, P::Direction, "QARPrtModifyRevNotification", refresh},
                    {kProfileCB, P::Profile, "QARPrtModifyProfileNotification", refresh}});
}

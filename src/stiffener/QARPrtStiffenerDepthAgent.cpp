// The depth arrow of stiffeners: where it stands and points (across the profile's first edge from
// the side, along the profile plane's normal from the top), the reversal of the depth by a click
// or by its contextual item, and the model events that move it.
#include "stiffener/QARPrtStiffenerDepthAgent.h"

#include "framework/agents/ContextualMenuOf.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/UnitDirection.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"

namespace {
// Shows the depth direction of a stiffener as an arrow and turns every reversal request into one
// call on the running definition command. Place reads mode, orientation and profile from the
// stiffener and derives position and direction from them, so the arrow keeps no direction of its
// own. Click, press and contextual item all end in Reverse, which changes the model side and not
// the arrow. The menu handlers go through MenuSteps, while menuCallback_ holds the item's
// subscription until RemoveMenuCallback.
constexpr int kInvertorStyle = 8;
}  // namespace

QARPrtStiffenerDepthAgent::QARPrtStiffenerDepthAgent(QARIStiffener_var stiffener, QARCommand* father)
    : StiffenerHandle(stiffener, {QARPrtModifyDirectionNotification::ClassName()}, father, "StiffDepth",
                      kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  // The 3D form of the arrow is given up when the new_manip_3d setting is 0.
  if (new_manip_3d == 0) Disable3D();
}

QARPrtStiffenerDepthAgent::~QARPrtStiffenerDepthAgent() { RemoveMenuCallback(); }

void QARPrtStiffenerDepthAgent::Place() {
  QARIPrtStiffener_var modeled(stiffener_);
  if (!stiffener_ || !modeled) return;
  QARIPrtProfile_var profile(stiffener_->GetProfile());
  if (!profile) return;
  // This test must come before GetComponent(1, ...) below, which needs a first edge to stand on.
  if (profile->GetComponentCount() == 0) {
    SetVisibility(0, 0);
    return;
  }
  const int fromTop = stiffener_->IsFromTop();
  // A stiffener whose depth was never oriented gets its mode's default now.
  if (stiffener_->GetDepthOrientation() == 0) {
    if (fromTop)
      modeled->ComputeFromTopOrientation();
    else
      modeled->ComputeFromSideOrientation();
  }
  // Read only after the default was computed above, so that a stiffener that came in with
  // orientation 0 is drawn with its computed one.
  const int orientation = stiffener_->GetDepthOrientation();
  QARMathPoint position;
  QARMathVector direction;
  if (fromTop) {
    QARMathPlane plane;
    // The orientation acts as a sign: 1 keeps the plane's normal, -1 turns the arrow against it.
    if (SUCCEEDED(profile->GetPlane(plane))) direction = orientation * QARMathVector(plane.GetNormal());
    modeled->GetFromTopHandlePoint(position);
  } else {
    QARMathVector across;
    // Example: with orientation 1, a component whose side is 1 gives across, and one whose side is
    // -1 gives -across.
    int side = 0;
    // The depth grows on the component's side that the orientation names.
    if (SUCCEEDED(profile->GetComponent(1, position, across, side))) direction = side == orientation ? across : -across;
  }
  SetDirection(UnitDirection(direction));
  SetPosition(position);
  SetVisibility(1, 0);
}

void QARPrtStiffenerDepthAgent::Reverse() {
  // When the current command is no stiffener definition command the pointer is null and the
  // request is dropped.
  if (auto* command = CurrentDefinitionCommand<QARPrtStiffenerModifyCmd>()) command->ReverseStiffenerDepth();
}

void QARPrtStiffenerDepthAgent::ActivateCB(QARCommand*, QARNotification*, void*) { Reverse(); }

void QARPrtStiffenerDepthAgent::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  Reverse();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

void QARPrtStiffenerDepthAgent::ContextCB(QARCommand*, QARNotification* notification, void*) {
  MenuSteps().Context(notification);
}

void QARPrtStiffenerDepthAgent::EndContextCB(QARCommand*, QARNotification*, void*) { MenuSteps().EndContext(); }

void QARPrtStiffenerDepthAgent::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().RightClick(cmd, notification, data);
}

void QARPrtStiffenerDepthAgent::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().EndRightClick(cmd, notification, data);
}

// A new helper is made for each call, so what must last from one menu step to the next, such as
// menuCallback_, is kept in the agent.
HandleMenuSteps<QARPrtStiffenerDepthAgent, QARAuiInvertor> QARPrtStiffenerDepthAgent::MenuSteps() {
  return {*this, &QARPrtStiffenerDepthAgent::BuildContextualMenu, &QARPrtStiffenerDepthAgent::RemoveMenuCallback};
}

void QARPrtStiffenerDepthAgent::BuildContextualMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  auto* item = new QARDlgPushItem(menu, "CtxMenuRev");
  if (menuCallback_ != 0) return;
  item->SetTitle(QARMsgCatalog::BuildMessage("QARPrtStiffenerPanel", "FrmRoot.FrmMain.FrmDepth.PshDepthDir.Title"));
  item->SetFather(this);
  // The id is kept because RemoveMenuCallback, also called by the destructor, needs it to end the
  // subscription.
  menuCallback_ = AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(),
                                           &QARPrtStiffenerDepthAgent::OnReverseItem, nullptr);
}

void QARPrtStiffenerDepthAgent::RemoveMenuCallback() { RemoveMenuItemCallbacks(*this, std::span(&menuCallback_, 1)); }

void QARPrtStiffenerDepthAgent::OnReverseItem(QARCommand*, QARNotification*, void*) { Reverse(); }

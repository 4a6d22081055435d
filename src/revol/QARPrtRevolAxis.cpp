// The axis arrow of shafts and grooves: where it stands and points, the reversal of the axis by a
// click or by its contextual item, and the model events that move it.
#include "revol/QARPrtRevolAxis.h"

#include "framework/agents/ContextualMenuOf.h"
#include "framework/agents/InvertorStyle.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/ProfileGeometry.h"
#include "framework/sketchbased/UnitDirection.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/settings.h"
#include "revol/QARPrtModifyRevolCom.h"

// Stands an arrow on the profile that points the way a positive turn about the axis moves it.
// ComputePosition derives place and direction from the profile and the axis, and the model
// callbacks run Refresh when either changes. The click, the press and the menu item meet in
// Reverse, which changes the model and leaves the arrow to follow through the axis event.
QARPrtRevolAxis::QARPrtRevolAxis(QARCommand* father) : RevolHandle(father, "RevolAxis", kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  if (new_manip_3d == 0) Disable3D();
}

QARPrtRevolAxis::~QARPrtRevolAxis() {
  ManageCallbacks(0);
  RemoveMenuCallback();
}

void QARPrtRevolAxis::ComputePosition() {
  // A missing feature, profile or modeled revolution leaves the arrow as it is, while an empty
  // profile or an unusable axis hides it.
  if (!feature_) return;
  QARIPrtProfile_var profile(feature_->GetProfile());
  QARIPrtRevol_var modeled(feature_);
  if (!profile || !modeled) return;
  QARMathLine axis;
  if (IsProfileEmpty(profile) || !modeled->HasValidAxis() || FAILED(modeled->GetAxisLine(axis))) {
    SetVisibility(0, 0);
    return;
  }
  const QARMathPoint point = GetProfileReferencePoint(profile);
  SetPosition(point);
  // The X direction remains as the normal when the profile has no support plane.
  QARMathVector normal(1.0, 0.0, 0.0);
  if (QARMathPlane support; GetProfileSupport(profile, support)) normal = support.GetNormal();
  // The sign of the triple product picks the side. With the axis along Z through the origin, the
  // point (2, 0, 0) and the normal Y, normal ^ along is X and the product is 2, so the arrow takes
  // Y, the way a positive turn moves that point.
  const QARMathDirection& along = axis.GetDirection();
  // For a profile plane that holds the axis, the normal on the side a positive turn moves the point to.
  if ((normal ^ along) * (point - axis.GetOrigin()) > 0.0)
    SetDirection(QARMathDirection(normal));
  else
    SetDirection(UnitDirection(-normal));
  // If an error is thrown, the arrow keeps its place, its last direction and its previous
  // visibility, as the call that shows it is skipped.
  try {
    if (modeled->GetSurfaceProfileStatus() >= 0) {
      // A surface profile has no plane: the tangent of a positive turn at the point.
      const QARMathVector towardsAxis = axis.Project(point) - point;
      // For an axis along Z and a point on the X axis, (-1, 0, 0) ^ (0, 0, 1) gives (0, 1, 0),
      // which replaces the direction set from the normal.
      SetDirection(UnitDirection(UnitDirection(towardsAxis) ^ along));
    }
    SetVisibility(1, 0);
  } catch (QARError* error) {
    error->Flush();
  }
}

void QARPrtRevolAxis::ManageCallbacks(int add) {
  if (!add) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!feature_) return;
  QARISpecObject_var profile = feature_->GetProfile();
  // Without a profile nothing is followed, not even the axis.
  if (!profile) return;
  modelCallbacks_.Add(kAxisCB, feature_->GetImpl(), QARPrtModifyAxisNotification::ClassName(), [this] { Refresh(); });
  modelCallbacks_.Add(kProfileCB, profile->GetImpl(), QARPrtModifyProfileNotification::ClassName(),
                      [this] { Refresh(); });
}

void QARPrtRevolAxis::Reverse() {
  if (!feature_) return;
  // The model is reversed first, so that whoever receives the notification and the shape update
  // after it work from the new axis.
  if (QARIPrtRevDirAxis_var axis{feature_.get()}) axis->Reverse();
  SendAndDelete(new QARPrtAxisRevNotification);
  UpdateCurrentShape<QARPrtModifyRevolCom>();
}

void QARPrtRevolAxis::ActivateCB(QARCommand*, QARNotification*, void*) { Reverse(); }

void QARPrtRevolAxis::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  Reverse();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

void QARPrtRevolAxis::ContextCB(QARCommand*, QARNotification* notification, void*) {
  MenuSteps().Context(notification);
}

void QARPrtRevolAxis::EndContextCB(QARCommand*, QARNotification*, void*) { MenuSteps().EndContext(); }

void QARPrtRevolAxis::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().RightClick(cmd, notification, data);
}

void QARPrtRevolAxis::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().EndRightClick(cmd, notification, data);
}

HandleMenuSteps<QARPrtRevolAxis, QARAuiInvertor> QARPrtRevolAxis::MenuSteps() {
  return {*this, &QARPrtRevolAxis::BuildContextualMenu, &QARPrtRevolAxis::RemoveMenuCallback};
}

void QARPrtRevolAxis::BuildContextualMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  auto* item = new QARDlgPushItem(menu, "ItemSel");
  item->SetTitle(QARMsgCatalog::BuildMessage("QARPrtRevolAxis", "ItemSel"));
  item->SetFather(this);
  // The identifier is kept because RemoveMenuCallback needs it to undo this registration when the
  // menu ends.
  menuCallback_ = AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(),
                                           &QARPrtRevolAxis::OnItemSel, nullptr);
}

// The shared helper works on a range of identifiers; the single one is passed as a span of length
// 1.
void QARPrtRevolAxis::RemoveMenuCallback() { RemoveMenuItemCallbacks(*this, std::span(&menuCallback_, 1)); }

void QARPrtRevolAxis::OnItemSel(QARCommand*, QARNotification*, void*) { Reverse(); }

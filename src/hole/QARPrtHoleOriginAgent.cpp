// The hole's position handle: its placement, the drag that moves the position point, its end.
#include "hole/QARPrtHoleOriginAgent.h"

#include "hole/HolePositionPoint.h"
#include "hole/HoleWireSketch.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/settings.h"

// Keeps a plane handle and the hole's position point in step while the user drags. During a drag
// the callbacks send the handle's position to MoveHoleOrigin, which snaps it into the positioning
// sketch and moves the point there; PlaceOnHole goes the other way and sets the handle from the
// hole. EndMove closes either kind of drag by notifying the hole, then the sketch, then asking for
// a preview.
QAR_IMPLEMENT_CLASS(QARPrtHoleOriginAgent, QARAuiPlaneTranslator, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtHoleOriginAgent::QARPrtHoleOriginAgent(QARCommand* father) : QARAuiPlaneTranslator("HoleTranslator", father) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(0, 0);
  if (!new_manip_3d) Disable3D();
}

void QARPrtHoleOriginAgent::SetHole(QARINewHole* hole) {
  hole_ = QARINewHole_var(hole);
  sketch_ = HolePositioningSketch(hole);
  if (hole_) PlaceOnHole();
  RefreshRep();
}

void QARPrtHoleOriginAgent::SetVisibility(int visible, int) {
  if (visible == 1 && hole_) PlaceOnHole();
  QARAuiPlaneTranslator::SetVisibility(visible, 0);
}

void QARPrtHoleOriginAgent::PlaceOnHole() {
  if (!hole_) return;
  QARMathPoint origin;
  QARMathVector direction;
  // A failed read or a zero direction leaves the handle where it was, and keeps the division below
  // from dividing by zero.
  if (FAILED(hole_->GetOrigin(origin, direction)) || direction.Norm() <= 0.0) return;
  const QARMathVector d = (1.0 / direction.Norm()) * direction;
  const QARMathVector u = HoleWireSide(d);
  // The second axis is the cross product: d = (0,0,1) with u = (1,0,0) gives (0,1,0), so the
  // plane's normal follows the hole.
  SetTranslationPlane(QARMathPlane(origin, u, d ^ u));
}

void QARPrtHoleOriginAgent::MoveHoleOrigin() {
  double u = 0.0, v = 0.0;
  QARIPrtHole_var modeled(hole_);
  // Without a snapped position, u and v mean nothing and the point stays put.
  if (!modeled || FAILED(QARSnapPointInSketch(sketch_.get(), GetPosition(), u, v))) return;
  modeled->MovePositionPoint(u, v);
}

void QARPrtHoleOriginAgent::EndMove() {
  Prehighlight(0, 0);
  RefreshRep();
  if (hole_) {
    auto moved = QARHandle<QARPrtModifyManipHoleOriginNotification>::Adopt(
        new QARPrtModifyManipHoleOriginNotification(hole_.get()));
    if (QARIModelEvents_var events{hole_.get()}) events->Dispatch(moved.get());
  }
  if (QARISpecObject_var sketch{sketch_}) {
    auto constraints = QARHandle<QARMuiAppendConstraint>::Adopt(new QARMuiAppendConstraint(sketch->GetImpl()));
    if (QARIModelEvents_var events{sketch_.get()}) events->Dispatch(constraints.get());
  }
  SendAndDelete(new QARPrtPreviewNotification);
}

void QARPrtHoleOriginAgent::ManipulateCB(QARCommand*, QARNotification*, void*) {
  MoveHoleOrigin();
  // Placed again after the move, so the handle shows the position the hole really took.
  PlaceOnHole();
  RefreshRep();
}

void QARPrtHoleOriginAgent::TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  // The hole is moved before the base class handles the notification.
  MoveHoleOrigin();
  QARAuiPlaneTranslator::TranslateCB(cmd, notification, data);
}

void QARPrtHoleOriginAgent::EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  QARAuiPlaneTranslator::EndManipulateCB(cmd, notification, data);
}

void QARPrtHoleOriginAgent::EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  PlaceOnHole();
  QARAuiPlaneTranslator::EndDragCB(cmd, notification, data);
}

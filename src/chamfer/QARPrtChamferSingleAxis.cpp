// The arrow of one chamfer ribbon: its place on the ribbon's first element and the press it reports.
#include "chamfer/QARPrtChamferSingleAxis.h"

#include "chamfer/ChamferArrowPlacement.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/settings.h"

QAR_IMPLEMENT_CLASS(QARPrtChamferSingleAxis, QARAuiInvertor, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

namespace {
constexpr int kInvertorStyle = 8;
}  // namespace

QARPrtChamferSingleAxis::QARPrtChamferSingleAxis(QARCommand* father)
    : QARAuiInvertor(father, "ChamferSingleAxis", kInvertorStyle) {
  Set3DVisuMode(0, 0);
  Set2DVisuMode(-1, 0);
  if (!new_manip_3d) Disable3D();
}

void QARPrtChamferSingleAxis::SetConfiguration() {
  // The defaults are set and the arrow hidden first, so that a ribbon that is missing or has no
  // elements leaves no earlier place behind.
  SetPosition(ChamferArrowDefaultPosition());
  SetDirection(ChamferArrowDefaultDirection());
  SetVisibility(0, 0);
  const QARListValQARBaseUnknown_var elements = ribbon_ ? ribbon_->GetElements() : QARListValQARBaseUnknown_var();
  // Only the ribbon's first element, number 1 in the list, carries the arrow.
  if (elements.Size() > 0) SetArrowOnEdge(QARISpecObject_var(elements[1]));
  // Visibility depends on the ribbon having an element and on hidden_, not on the placement: if
  // SetArrowOnEdge finds no edge, the arrow is shown at its default place.
  if (elements.Size() > 0 && hidden_ == 0) SetVisibility(1, 0);
  RefreshRep();
}

void QARPrtChamferSingleAxis::SetArrowOnEdge(const QARISpecObject_var& edge) {
  if (!ribbon_ || !chamfer_) return;
  const int orientation = ribbon_->GetOrientation();
  // An orientation other than 0 or 1 chooses no face, so the arrow is left where it is.
  if (orientation != 0 && orientation != 1) return;
  QARMathPoint position = GetPosition();
  QARMathDirection direction = GetDirection();
  if (!PlaceChamferArrowOnElement(chamfer_, edge, orientation, position, direction)) return;
  SetPosition(position);
  SetDirection(direction);
}

void QARPrtChamferSingleAxis::ActivateCB(QARCommand*, QARNotification*, void*) { Report(); }

void QARPrtChamferSingleAxis::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  Report();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

void QARPrtChamferSingleAxis::Report() {
  // Marked before the notification goes out, because a command that handles it at once must
  // already find which arrow was pressed.
  clicked_ = 1;
  SendAndDelete(new QARPrtAxisRevNotification);
}

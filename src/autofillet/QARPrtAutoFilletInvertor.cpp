// The automatic fillet's arrow on its support surface.
#include "autofillet/QARPrtAutoFilletInvertor.h"

#include "framework/agents/InvertorStyle.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/features/autofillet.h"
#include "qar/settings.h"

// Shows the material side of an automatic fillet as an arrow and turns clicks on it into reverse
// notifications. SetElement only stores the feature, while SetSupport also calls UpdatePosition,
// so a feature set after the support needs its own call to UpdatePosition. That method reads the
// side and the radius option from the feature each time and keeps no copy of them.
QARPrtAutoFilletInvertor::QARPrtAutoFilletInvertor(QARCommand* father)
    : QARAuiInvertor(father, "AutoFilletInvertor", kInvertorStyle) {
  Set2DVisuMode(-2, 0);
  Set3DVisuMode(1, 0);
  if (new_manip_3d == 0) Disable3D();
}

QARPrtAutoFilletInvertor::~QARPrtAutoFilletInvertor() = default;

void QARPrtAutoFilletInvertor::SetSupport(const QARBaseUnknown_var& support) {
  support_ = support;
  UpdatePosition();
}

void QARPrtAutoFilletInvertor::UpdatePosition() {
  QARMathPoint point(0, 0, 0);
  QARMathDirection direction(1, 0, 0);
  // These defaults hold when no feature is set; same at 1 then keeps the arrow hidden.
  int side = 0, same = 1;
  if (const QARIPrtAutoFillet_var autoFillet{feature_}) {
    side = autoFillet->GetMaterialSide();
    same = autoFillet->GetSameRadius();
  }
  if (support_)
    if (const QARBody_var body = QARGmoUtilitiesBody::GetFirstBody(support_.get())) {
      const auto domains = body->GetDomains();
      // The centre and normal are taken only from a first domain of dimension 2; otherwise the
      // point stays at the origin and the direction along X.
      if (!domains.empty() && domains.front()->GetDimension() == 2)
        QARGmoUtilitiesBody::GetShellCenterNormaleUI(*body, *domains.front(), point, direction);
    }
  const bool shown = support_ && same == 0;
  if (shown) {
    SetPosition(point);
    SetDirection(direction);
    if (side == 1) ReverseDirection();
  }
  SetVisibility(shown ? 1 : 0, 0);
  RefreshRep();
}

void QARPrtAutoFilletInvertor::ActivateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtAutoFilletReverseNotification());
}

void QARPrtAutoFilletInvertor::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  SendAndDelete(new QARPrtAutoFilletReverseNotification());
  QARAuiInvertor::PressCB(cmd, notification, data);
}

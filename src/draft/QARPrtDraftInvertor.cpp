// The draft's pulling-direction arrow: placed from the draft, a click sent to the owning command.
#include "draft/QARPrtDraftInvertor.h"

#include "notifications/QARPrtNotifications.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"

// Draws an arrow whose origin and direction are worked out separately from the draft, each with
// its own default, then applied together. A press or activation changes nothing in the draft here
// and only notifies. The draft is stored before the first update, which reads it for side 0.
QARPrtDraftInvertor::QARPrtDraftInvertor(QARCommand* owner, QARISpecObject_var draft)
    : QARAuiInvertor(owner, "Invertor", 8), draft_(draft) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  if (new_manip_3d == 0) Disable3D();
  UpdatePosition(0, true);
}

QARPrtDraftInvertor::~QARPrtDraftInvertor() = default;

void QARPrtDraftInvertor::UpdatePosition(int side, bool refresh) {
  QARMathPoint origin;
  QARMathVector direction(1.0, 0.0, 0.0);
  if (QARIDraft_var(draft_)) {
    QARMathPoint found;
    if (QARPrtDraftPullDirServices::GetPullDirPosition(draft_.get(), found, side, 0) >= 0) {
      origin = found;
    } else {
      // Side 1 falls back to side 2 and side 2 to side 1; any other value tries 0. If that fails
      // too, the origin keeps its default.
      const int other = side == 1 ? 2 : side == 2 ? 1 : 0;
      if (QARPrtDraftPullDirServices::GetPullDirPosition(draft_.get(), found, other, 0) >= 0) origin = found;
    }
  }
  if (QARIPrtDraft_var sides{draft_}) {
    QARMathVector pulling(1.0, 0.0, 0.0);
    // On failure the arrow keeps the direction (1, 0, 0).
    if (SUCCEEDED(sides->GetPullingDirection(side, pulling))) direction = pulling;
  }
  SetDirection(QARMathDirection(direction));
  SetPosition(origin);
  if (refresh) RefreshRep();
}

void QARPrtDraftInvertor::SetDraft(QARISpecObject_var draft, int side) {
  draft_ = draft;
  UpdatePosition(side, true);
}

void QARPrtDraftInvertor::ActivateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtAxisRev2Notification());
}

void QARPrtDraftInvertor::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  SendAndDelete(new QARPrtAxisRev2Notification());
  QARAuiInvertor::PressCB(cmd, notification, data);
}

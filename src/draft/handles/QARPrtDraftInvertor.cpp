// The draft's pulling-direction arrow: placed from the draft, a click sent to the owning command.
#include "draft/handles/QARPrtDraftInvertor.h"

#include "framework/agents/InvertorStyle.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/env.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"

namespace {
// The older placement of the arrow, kept for sessions that must look as they used to.
bool IsCompatiblePlacement() { return QARGetEnvValue("PRT_DRAFT_PULLDIR_TQZ_MAXIMIZE_COMPATIBILITY", nullptr) == 0; }
}  // namespace

QARPrtDraftInvertor::QARPrtDraftInvertor(QARCommand* owner, QARISpecObject_var draft)
    : QARAuiInvertor(owner, "Invertor", kInvertorStyle), draft_(draft) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  if (new_manip_3d == 0) Disable3D();
  UpdatePosition(0, true);
}

QARPrtDraftInvertor::~QARPrtDraftInvertor() = default;

void QARPrtDraftInvertor::UpdatePosition(int side, bool refresh) {
  QARMathPoint origin;
  QARMathVector direction(1.0, 0.0, 0.0);
  if (QARIDraft_var(draft_) && IsCompatiblePlacement()) {
    ComputeCompatiblePosition(side, origin);
  } else if (QARIDraft_var(draft_)) {
    QARMathPoint found;
    if (QARPrtDraftPullDirServices::GetPullDirPosition(draft_.get(), found, side, 0) >= 0) {
      origin = found;
    } else {
      const int other = side == 1 ? 2 : side == 2 ? 1 : 0;
      if (QARPrtDraftPullDirServices::GetPullDirPosition(draft_.get(), found, other, 0) >= 0) origin = found;
    }
  }
  if (QARIPrtDraft_var sides{draft_}) {
    QARMathVector pulling(1.0, 0.0, 0.0);
    if (SUCCEEDED(sides->GetPullingDirection(side, pulling))) direction = pulling;
  }
  SetDirection(QARMathDirection(direction));
  SetPosition(origin);
  if (refresh) RefreshRep();
}

// At the side's pulling-direction element, else at the centre of the first plane among the side's
// neutral elements, else at the origin.
void QARPrtDraftInvertor::ComputeCompatiblePosition(int side, QARMathPoint& origin) {
  origin = QARMathPoint();
  QARIPrtDraft_var sides{draft_};
  if (!QARIDraft_var(draft_) || !sides) return;
  if (const QARISpecObject_var element = sides->GetPullingDirectionElement(side)) {
    QARPrtHybridTopoServices::GetGenericOrigin(draft_.get(), element.get(), origin);
    return;
  }
  const QARListValQARISpecObject_var elements = sides->GetNeutralElements(side);
  for (int i = 1; i <= elements.Size(); ++i)
    if (QARHandle<QARPlane>(elements[i].get())) {
      QARPrtHybridTopoServices::GetCenterMfSur(draft_.get(), elements[i].get(), origin, 1);
      return;
    }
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

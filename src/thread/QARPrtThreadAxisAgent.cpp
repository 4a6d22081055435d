// The thread's axis arrow.
#include "thread/QARPrtThreadAxisAgent.h"

#include "framework/agents/InvertorStyle.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/thread.h"
#include "qar/settings.h"
#include "thread/ThreadHandlePlace.h"

// Shows an arrow on the thread and turns a press or an activation into a reversal notification. It
// does not flip itself: changes of the limit, direction or support come back through model
// callbacks, which place it again. SetThread has to come before Initialize, because the callbacks
// are registered there on the thread held at that time.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAxisAgent, QARAuiInvertor, TypeOfClass_Implementation, "QARNull")

QARPrtThreadAxisAgent::QARPrtThreadAxisAgent(QARCommand* father)
    : QARAuiInvertor(father, "ThreadAxis", kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  if (!new_manip_3d) Disable3D();
}

// The callbacks capture this, so they must be gone before the agent is.
QARPrtThreadAxisAgent::~QARPrtThreadAxisAgent() { callbacks_.RemoveAll(); }

void QARPrtThreadAxisAgent::SetThread(const QARISpecObject_var& thread) {
  if (thread)
    thread_ = thread;
  else
    callbacks_.RemoveAll();
}

void QARPrtThreadAxisAgent::Initialize() {
  QARAuiInvertor::Initialize();
  // Called even without a thread; only the registration of callbacks below needs one.
  PlaceOnThread();
  if (!thread_) return;
  auto changed = [this] { OnThreadChanged(); };
  callbacks_.Add(kLimitCB, thread_.get(), QARPrtModifyThreadLimitNotification::ClassName(), changed);
  callbacks_.Add(kReverseCB, thread_.get(), QARPrtModifyRevNotification::ClassName(), changed);
  callbacks_.Add(kSupportCB, thread_.get(), QARPrtModifyThreadSupportNotification::ClassName(), changed);
}

void QARPrtThreadAxisAgent::PlaceOnThread() {
  PlaceThreadHandle(*this, thread_, [this](const ThreadHandlePlace& place) {
    SetPosition(place.origin);
    SetDirection(place.axis);
  });
}

void QARPrtThreadAxisAgent::OnThreadChanged() {
  PlaceOnThread();
  // Both faces are required: with a lateral face but no limit face the value is 0 and the arrow is
  // hidden.
  if (QARIThread_var thread{thread_}) SetVisibility(thread->GetLateralFace() && thread->GetLimitFace() ? 1 : 0, 0);
  RefreshRep();
}

void QARPrtThreadAxisAgent::ActivateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtAxisRevNotification);
}

void QARPrtThreadAxisAgent::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  SendAndDelete(new QARPrtAxisRevNotification);
  QARAuiInvertor::PressCB(cmd, notification, data);
}

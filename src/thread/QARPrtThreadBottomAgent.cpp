// The thread's depth handle: its placement, its drag and the events it follows.
#include "thread/QARPrtThreadBottomAgent.h"

#include <cmath>

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/catalogs.h"
#include "qar/features/thread.h"
#include "qar/settings.h"
#include "thread/ThreadHandlePlace.h"
#include "threading/DepthHandle.h"

// Keeps a drag handle at the bottom of a thread and turns its movement into depth values.
// SetThread subscribes to the thread and its parameters, and each event runs Refresh, which places
// the handle again from the model and redraws it. The manipulate and drag callbacks share
// StartDrag, DragStep and EndMove, run before the base class's own handling. depth_ holds the last
// depth read or written during a drag.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadBottomAgent, QARAuiTranslator, TypeOfClass_Implementation, "QARNull")

QARPrtThreadBottomAgent::QARPrtThreadBottomAgent(QARCommand* father) : QARAuiTranslator("BottomAgent", 1.0, father) {
  SetUpDepthHandle(*this);
}

// The subscribed lambdas hold this, so they must be gone before the agent is.
QARPrtThreadBottomAgent::~QARPrtThreadBottomAgent() { callbacks_.RemoveAll(); }

void QARPrtThreadBottomAgent::SetThread(const QARISpecObject_var& thread) {
  // Dropped first, so that a second call leaves no subscription on the former thread.
  callbacks_.RemoveAll();
  QARIThread_var modeler(thread);
  if (thread) {
    thread_ = thread;
    if (modeler && QARIPrtThread_var(thread)) {
      auto refresh = [this] { Refresh(); };
      callbacks_.Add(kModifiedCB, thread.get(), QARPrtModifyAfterNotification::ClassName(), refresh);
      // Depth and diameter are followed on their own parameters, the other two events on the
      // thread itself.
      callbacks_.Add(kDepthCB, modeler->GetDepthParm().get(), nullptr, refresh);
      callbacks_.Add(kDiameterCB, modeler->GetDiameterParm().get(), nullptr, refresh);
      callbacks_.Add(kReverseCB, thread.get(), QARPrtModifyRevNotification::ClassName(), refresh);
    }
    PlaceOnThread();
  }
  RefreshRep();
}

void QARPrtThreadBottomAgent::Refresh() {
  PlaceOnThread();
  RefreshRep();
}

void QARPrtThreadBottomAgent::PlaceOnThread() {
  PlaceThreadHandle(*this, thread_, [this](const ThreadHandlePlace& place) {
    SetOrigin(place.origin);
    SetTranslationDirection(place.axis);
    SetAbsDistance(QARIThread_var(thread_)->GetDepth());
    // The text is looked up under the hole handle's name, not this class's.
    SetLabel(QARMsgCatalog::BuildMessage("QARPrtHoleBottomAgent", new_manip_3d ? "LimitName" : "Name", nullptr, 0, ""));
  });
}

void QARPrtThreadBottomAgent::StartDrag() {
  QARIThread_var thread(thread_);
  if (!thread || !QARIPrtThread_var(thread_)) return;
  depth_ = thread->GetDepth();
  QARIQvoParm_var parameter = thread->GetDepthParm();
  // DragStep makes the same test, so a read-only depth is not written by a drag.
  if (!parameter || parameter->IsReadOnly() == QARQvo::True) return;
  if (QARIParmManipulator_var range = parameter->GetManipulator()) SetStep(range->GetStep());
}

void QARPrtThreadBottomAgent::DragStep() {
  QARIThread_var thread(thread_);
  if (!thread || !QARIPrtThread_var(thread_)) return;
  QARIQvoParm_var parameter = thread->GetDepthParm();
  if (!parameter || parameter->IsReadOnly() == QARQvo::True) return;
  UpdatePosition();
  const double depth = GetDistance();
  // With depth_ at 10, a step that still measures 10 writes nothing; one that measures 12 writes
  // 12, and the next step compares with 12.
  if (std::abs(depth - depth_) > 0) {
    // Stored before SetDepth, because that call raises the depth event that runs Refresh.
    depth_ = depth;
    thread->SetDepth(depth);
  }
}

void QARPrtThreadBottomAgent::EndMove() {
  Prehighlight(0, 0);
  // Puts the handle back on the depth the model holds, wherever the pointer left it.
  PlaceOnThread();
  RefreshRep();
}

void QARPrtThreadBottomAgent::BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  StartDrag();
  QARAuiTranslator::BeginManipulateCB(cmd, notification, data);
}

void QARPrtThreadBottomAgent::ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  DragStep();
  QARAuiTranslator::ManipulateCB(cmd, notification, data);
}

void QARPrtThreadBottomAgent::EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  QARAuiTranslator::EndManipulateCB(cmd, notification, data);
}

void QARPrtThreadBottomAgent::BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  StartDrag();
  QARAuiTranslator::BeginDragCB(cmd, notification, data);
}

void QARPrtThreadBottomAgent::TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  DragStep();
  QARAuiTranslator::TranslateCB(cmd, notification, data);
}

void QARPrtThreadBottomAgent::EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndMove();
  QARAuiTranslator::EndDragCB(cmd, notification, data);
}

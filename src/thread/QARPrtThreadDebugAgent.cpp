// The thread's debug geometry.
#include "thread/QARPrtThreadDebugAgent.h"

#include "qar/features/thread.h"
#include "qar/settings.h"
#include "qar/visualization.h"
#include "threading/ThreadEdgeReps.h"

// Draws the edges of a body derived from the thread's debug body, and has the thread clean its
// debug geometry when the agent is destroyed.
QARPrtThreadDebugAgent::QARPrtThreadDebugAgent()
    : QARPrtObjectAgent(QAR3DManipulator::ManipulationStyle(0), QAR3DManipulator::ManipulationStyle(0),
                        "QARPrtObjectAgent") {}

QARPrtThreadDebugAgent::~QARPrtThreadDebugAgent() {
  if (QARIPrtThread_var thread{feature_}) thread->CleanDebugGeometry();
  feature_ = nullptr;
}

QAR3DRep* QARPrtThreadDebugAgent::BuildSpec3DRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  QARIPrtThread_var thread(feature_);
  // A bag is returned on every path; it stays empty when the switch is off or a body cannot be
  // obtained.
  if (thread_debug == 0 || !thread) return bag;
  QARBody_var first, second;
  if (FAILED(thread->GetDebugBody(0, first)) || !first) return bag;
  if (FAILED(thread->GetDebugBodyFrom(first.get(), second)) || !second) return bag;
  // The edges are taken from the body before it is removed from the part below.
  AddThreadEdgeReps(bag, *second, {4, 248, 4});
  // The threaded-faces body made for the drawing goes with it.
  if (QARILifeCycleObject_var life{second.get()}) life->remove();
  return bag;
}

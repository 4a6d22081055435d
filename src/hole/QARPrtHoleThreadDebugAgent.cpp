// The thread debug agent: the thread geometry's edges in one bag.
#include "hole/QARPrtHoleThreadDebugAgent.h"

#include "library/VelmorUIFramework.h"
#include "qar/settings.h"
#include "qar/visualization.h"
#include "threading/ThreadEdgeReps.h"

QAR_IMPLEMENT_CLASS(QARPrtHoleThreadDebugAgent, QARPrtObjectAgent, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// How the thread's edges stand out from the hole's.
constexpr int kThickness = 4;
constexpr int kColor = 244;
constexpr int kLineType = 4;

}  // namespace

QAR3DRep* QARPrtHoleThreadDebugAgent::BuildSpec3DRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  QARIPrtHole_var modeler(hole_.get());
  if (thread_debug == 0 || !modeler) return bag;
  threadBody_ = QARHandle<QARBody>::Adopt(modeler->GetThreadBody());
  if (!threadBody_) return bag;
  AddThreadEdgeReps(bag, *threadBody_, {kThickness, kColor, kLineType});
  return bag;
}

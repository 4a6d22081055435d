// The thread debug agent: the thread geometry's edges in one bag.
#include "hole/QARPrtHoleThreadDebugAgent.h"

#include "library/VelmorUIFramework.h"
#include "qar/settings.h"
#include "qar/visualization.h"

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
  QARListPtrQARCell edges;
  threadBody_->GetCells(1, edges);
  for (int i = 1; i <= edges.Size(); ++i) {
    QARI3DGeoVisu_var visu(edges[i]);
    QARRep* rep = visu ? visu->BuildRep() : nullptr;
    if (!rep) continue;
    rep->SetInheritanceMode(0x1004);
    rep->SetInheritanceMode(0x10);
    rep->SetThickness(kThickness);
    rep->SetColor(kColor);
    rep->SetLineType(kLineType);
    bag->AddChild(rep);
    rep->Release();
  }
  return bag;
}

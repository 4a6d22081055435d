// The one-arrow agent: its arrow, bounded by a sphere of 15 pixels about its origin.
#include "framework/agents/QARPrtAxis1Agent.h"

#include "framework/agents/ObjectAgentArrow.h"

QARPrtAxis1Agent::QARPrtAxis1Agent(const QARString& name, QAR3DManipulator::ManipulationStyle style,
                                   QAR3DManipulator::ManipulationStyle secondStyle)
    : QARPrtObjectAgent(style, secondStyle, name) {}

QAR3DRep* QARPrtAxis1Agent::BuildSpec3DRep() {
  auto rep = QARHandle<QAR3DCustomRep>::Adopt(new QAR3DCustomRep);
  const QARMathPoint origin = GetOrigin();
  AddObjectAgentArrow(*rep, origin, GetFirstAxis());
  rep->SetBoundingElement(QAR3DBoundingSphere(QARMathPointf(origin), 0.0f, 15.0f));
  rep->SetHighlightMode(1, 0);
  return rep.Detach();
}

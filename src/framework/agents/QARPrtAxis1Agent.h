// QARPrtAxis1Agent: a 3D object agent that shows one arrow, at an origin along a first axis, for
// the user to act on.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/mathematics.h"

class QARPrtAxis1Agent : public QARPrtObjectAgent {
 public:
  QARPrtAxis1Agent(const QARString& name, QAR3DManipulator::ManipulationStyle style,
                   QAR3DManipulator::ManipulationStyle secondStyle);
  QARPrtAxis1Agent() = default;
  ~QARPrtAxis1Agent() override = default;

  // The arrow, through GetOrigin and GetFirstAxis.
  QAR3DRep* BuildSpec3DRep() override;

  virtual QARMathPoint GetOrigin() const { return origin_; }
  virtual void SetOrigin(const QARMathPoint& origin) { origin_ = origin; }
  virtual QARMathDirection GetFirstAxis() const { return firstAxis_; }
  virtual void SetFirstAxis(const QARMathDirection& axis) { firstAxis_ = axis; }

 private:
  QARMathPoint origin_;
  QARMathDirection firstAxis_;  // (1, 0, 0) until set
};

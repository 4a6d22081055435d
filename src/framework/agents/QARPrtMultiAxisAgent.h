// QARPrtMultiAxisAgent: a 3D object agent that shows several arrows, one per axis: a single one
// given by an origin and a first axis, or one per face of a feature's result, at the middle of the
// face along its outward normal.
#pragma once

#include <memory>

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"
#include "qar/mathsets.h"

class QARPrtMultiAxisAgent : public QARPrtObjectAgent {
 public:
  // No point and no direction yet; one axis.
  QARPrtMultiAxisAgent(const QARString& name, QAR3DManipulator::ManipulationStyle style,
                       QAR3DManipulator::ManipulationStyle secondStyle);
  // One point at the origin, no direction yet; one axis.
  QARPrtMultiAxisAgent();
  ~QARPrtMultiAxisAgent() override;

  // One arrow per axis, bounded by a sphere about the first point.
  QAR3DRep* BuildSpec3DRep() override;

  // Each makes the agent show one axis, its set holding that one entry.
  virtual void SetOrigin(const QARMathPoint& origin);
  virtual void SetFirstAxis(const QARMathDirection& axis);
  // One axis per face of the feature's result body, while a definition command runs on a part with
  // a geometry factory; otherwise the axes stay as they are. option is not used. Answers S_OK.
  virtual HRESULT SetConfiguration(QARISpecObject_var feature, int option);

 private:
  std::unique_ptr<QARMathSetOfPoints> points_;
  std::unique_ptr<QARMathSetOfVectors> directions_;
  int axisCount_ = 1;
};

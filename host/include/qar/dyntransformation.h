// The dynamic transformation of the modeler: a body moved by a transformation into a new body of
// the factory's model, its cells keeping their labels. This modeler moves the geometry its bodies
// hold: lines, circles, planes, cylinders and cones. A test can make the next runs raise the
// modeler's error, as a transformation the modeler cannot compute does.
#pragma once

#include "qar/brep.h"
#include "qar/features/algoconfig.h"
#include "qar/mathematics.h"

class QARDynTransformation {
 public:
  // The body is not taken; the factory makes the result body.
  QARDynTransformation(QARGeoFactory* factory, QARTopData* data, QARBody* body);
  void SetTransformation(const QARMathTransformation& transformation) { transformation_ = transformation; }
  // Computes the result: E_FAIL without the factory or the body. Raises the modeler's error
  // (QARError "TransformationFailed") when a test asked for it.
  HRESULT Run();
  // The body made by Run (in the factory's model, one reference for the caller), or null.
  QARBody_var GetResult() const { return result_; }

 private:
  QARGeoFactory* factory_;
  QARBody* body_;
  QARMathTransformation transformation_;
  QARBody_var result_;
};

// The operator on factory's model; the caller deletes it.
QARDynTransformation* QARCreateDynTransformation(QARGeoFactory* factory, QARTopData* data, QARBody* body);

// The host's control of the transformation, for tests.
class QARDynTransformationControl {
 public:
  // The next count runs raise the modeler's error instead of moving their body.
  static void FailNextRuns(int count);
  // How many runs were made since the session began.
  static int GetRunCount();
  // Forgets both (the session reset calls it).
  static void Reset();
};

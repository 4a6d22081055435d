// What the modeler makes of bodies for a drawing: a body placed elsewhere, and the combinations of
// two bodies that a preview draws as one (a dynamic boolean, a topological assembly). This modeler
// computes no intersection: a combination holds the cells of both operands side by side, so that
// the edges of both are drawn. A test can make the next combinations fail.
#pragma once

#include "qar/brep.h"
#include "qar/mathematics.h"

// A copy of body with its cells and labels placed by t (one reference for the caller).
QARBody* QARMovedBody(const QARBody& body, const QARMathTransformation& t);

// The dynamic boolean of two bodies (one reference for the caller). Type 1, the union, is the
// only one this modeler makes; any other type, or a failure a test asked for, raises a
// QARTopObjInternalError.
QARBody* QARCreateDynBoolean(int type, const QARBody& first, const QARBody& second);
// The topological assembly of two bodies, a new body of factory: it stays in the model of bodies
// (QARBodyModel) until it is removed (QARILifeCycleObject). One reference for the caller; raises a
// QARTopObjInternalError when a test asked for a failure.
QARBody* QARCreateTopAssemble(QARGeoFactory& factory, const QARBody& first, const QARBody& second);

class QARBodyCombineControl {
 public:
  // The next count combinations raise their error; -1: every one until set again (0 ends it).
  static void FailNextCombines(int count = 1);
};

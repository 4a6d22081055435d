// A geometrical set ("GeometricalSet" and its ordered kind) as the mechanical modeler presents it
// to commands that take it as a whole: the interface only tells that the object is one; its
// content is read with QARIDescendants.
#pragma once

#include "qar/features/spec.h"

class QARIMmiGeometricalSet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiGeometricalSet)
};
using QARIMmiGeometricalSet_var = QARHandle<QARIMmiGeometricalSet>;

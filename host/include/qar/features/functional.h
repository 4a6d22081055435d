// Functional design's containers in the feature model: a functional set holds functional features;
// a functional body is the functional set that makes a solid (a body that is also a functional
// set). Objects of the late types "FunctionalSet" and "FunctionalBody" answer these interfaces.
#pragma once

#include "qar/objectmodeler.h"

// Answered by functional sets and functional bodies.
class QARIFunctionalSet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIFunctionalSet)
};
using QARIFunctionalSet_var = QARHandle<QARIFunctionalSet>;

// Answered by functional bodies only.
class QARIFunctionalBody : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIFunctionalBody)
};
using QARIFunctionalBody_var = QARHandle<QARIFunctionalBody>;

// Answered by the functional features: those made in a functional set ("FunctionalFillet" and its
// kinds, here).
class QARIPrtFunctionalSpecification : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalSpecification)
};
using QARIPrtFunctionalSpecification_var = QARHandle<QARIPrtFunctionalSpecification>;

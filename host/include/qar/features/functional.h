// Functional design's containers in the feature model: a functional set holds functional features;
// a functional body is the functional set that makes a solid (a body that is also a functional
// set). Objects of the late types "FunctionalSet" and "FunctionalBody" answer these interfaces.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"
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

// The functional design's molding services (QARCreateQARIPrtFunctionalRVQServices, one reference
// for the caller): the part's functional molding holes, the holes of its functional holes that are
// tapped. A functional hole is repeated by the mold at the offsets of its double list
// "InstanceOffsets" (three coordinates for each instance past its own place); one without is made
// once.
class QARIPrtFunctionalRVQServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalRVQServices)
 public:
  // The molding holes (the holes, not their functional holes), depth first, appended to holes.
  virtual HRESULT GetFunctionalMoldingHoles(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& holes) = 0;
};
using QARIPrtFunctionalRVQServices_var = QARHandle<QARIPrtFunctionalRVQServices>;
QARIPrtFunctionalRVQServices* QARCreateQARIPrtFunctionalRVQServices();

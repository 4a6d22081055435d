// Fillets as the dress-up commands see them: the fillet's trim-support mode, its limiting elements
// (objects that each designate the element a fillet stops at) and those the last update resolved,
// the key of the limiting-element list, and the fillet's automation object for the macro journal.
#pragma once

#include "qar/features/facades.h"

// A fillet ("Fillet" late type). Its limiting elements are "LimitingElement" objects held in the
// list attribute "LimitingElements"; the update keeps in "ResolvedLimitingElements" those it could
// resolve.
#define QARIFillet_MEMBERS(X)                                                                   \
  X(Int, GetTrimSupport, SetTrimSupport, "TrimSupport")                                         \
  X(List, GetResolvedLimitingElements, SetResolvedLimitingElements, "ResolvedLimitingElements") \
  X(List, GetLimitingElements, SetLimitingElements, "LimitingElements")
QAR_DECLARE_FACADE_INTERFACE(QARIFillet, QARIFillet_MEMBERS)

// A limiting element: the element (a face, a plane...) it designates, null once that element no
// longer resolves.
#define QARIPrtLimitingElement_MEMBERS(X) X(Spec, GetElement, SetElement, "Element")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtLimitingElement, QARIPrtLimitingElement_MEMBERS)

// Keys of the attributes the base feature library gives fillets.
class QARKeySetFillet {
 public:
  static QARSpecAttrKey GetKeyFilletLimitingElements() { return QARSpecAttrKey("LimitingElements"); }
};

// The automation object of a fillet.
class OrvekFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekFillet)
 public:
  // Sets the fillet's trim-support mode.
  virtual HRESULT put_FilletTrimSupport(int mode) = 0;
};
using OrvekFillet_var = QARHandle<OrvekFillet>;

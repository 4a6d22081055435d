// Functional dress-ups: the functional modifier that holds a functional fillet or draft and the
// element it modifies (its "Reference"), and the queries of the functional design services that
// the dress-up commands ask (a component of those services that answers them implements
// QARIPrtFunctionalDressupServices; the caller asks the services it made for it).
#pragma once

#include "qar/features/facades.h"
#include "qar/services.h"

// A functional modifier ("FunctionalModifier" late type).
#define QARIPrtFunctionalModifier_MEMBERS(X) X(Spec, GetReference, SetReference, "Reference")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtFunctionalModifier, QARIPrtFunctionalModifier_MEMBERS)

class QARIPrtFunctionalDressupServices : public QARIPrtFunctionalServices {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalDressupServices)
 public:
  // The integer the services keep for a feature under key; S_OK when they found one.
  virtual HRESULT GetIntegerValue(QARBaseUnknown* feature, const char* key, int& value) = 0;
  // Takes back an element the functional design had handed out for a dress-up.
  virtual HRESULT TakeBackElement(QARBaseUnknown* element) = 0;
};
using QARIPrtFunctionalDressupServices_var = QARHandle<QARIPrtFunctionalDressupServices>;

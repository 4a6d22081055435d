// QARIPrtFunctionalUIServices's meta-class and creator.
#include "framework/dressup/QARIPrtFunctionalUIServices.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtFunctionalUIServices, kVelmorUIFramework)

HRESULT QARCreateQARIPrtFunctionalUIServices(QARIPrtFunctionalUIServices** out) {
  if (!out) return E_INVALIDARG;
  void* services = nullptr;
  const HRESULT rc =
      QARInstantiateComponent("QAREPrtFunctionalUIServices", QARIPrtFunctionalUIServices::ClassId(), &services);
  *out = static_cast<QARIPrtFunctionalUIServices*>(services);
  return rc;
}

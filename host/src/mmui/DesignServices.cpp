// The creators of the design services: each makes the component a test installed for its
// interface in this session, and fails while none is; the aggregation and functional services
// (and the ordering services, SetAndOrderingServices.cpp) then fall back on the host's own.
#include <map>
#include <string>

#include "InstalledServices.h"
#include "qar/features/functional.h"
#include "qar/services.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalServices, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalRVQServices, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtAggregationServices, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIFunctionalServices, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtDisplayOnlyParentsManager, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMmiSetServices, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARI3DMMIFrmFactoryServices, QARBaseUnknown)

namespace {

void resetInstalled();
std::map<std::string, QARNamedCreationFunction>& installed() {
  static std::map<std::string, QARNamedCreationFunction> services;
  static const bool hooked = (QARAddSessionResetHook(resetInstalled), true);
  (void)hooked;
  return services;
}
void resetInstalled() { installed().clear(); }

// The host's aggregation (qar/services.h).
class HostAggregationServices : public QARIPrtAggregationServices {
 public:
  HRESULT EditionCancelled(QARBaseUnknown*) override { return S_OK; }
  HRESULT TestFeature(QARBaseUnknown* feature) override {
    QARSpecObject* spec = QARSpecObject::From(feature);
    return spec && spec->GetInteger("_AggregationRefused") != 0 ? E_FAIL : S_OK;
  }
};

// The host's functional tests (qar/services.h).
class HostFunctionalServices : public QARIFunctionalServices {
 public:
  HRESULT TestElement(QARBaseUnknown* element, int code, int& answer) override {
    if (code != kSurfaceSupportTest) return E_INVALIDARG;
    QARSpecObject* spec = QARSpecObject::From(element);
    const QARIMf3DBehavior_var behavior(element);
    const bool surface = behavior && behavior->IsASurface() == S_OK;
    answer = spec && surface && spec->GetObject("Body") ? 0 : 1;
    return S_OK;
  }

 private:
  static constexpr int kSurfaceSupportTest = 12;
};

}  // namespace

HRESULT qar_services::CreateInstalled(const char* interfaceName, const IID& iid, void** out) {
  *out = nullptr;
  auto it = installed().find(interfaceName);
  if (it == installed().end()) return E_FAIL;
  QARBaseUnknown* component = it->second();
  if (!component) return E_FAIL;
  const HRESULT rc = component->QueryInterface(iid, out);
  component->Release();
  return SUCCEEDED(rc) ? S_OK : E_FAIL;
}

HRESULT QARIFunctionalServices::GetRealizingFeature(QARBaseUnknown* functional, QARISpecObject_var& feature) {
  QARSpecObject* spec = QARSpecObject::From(functional);
  feature = spec && QARIPrtFunctionalSpecification_var(functional)
                ? QARISpecObject_var(spec->GetObject("RealizingFeature"))
                : QARISpecObject_var();
  return feature ? S_OK : E_FAIL;
}

void QARInstallService(const char* interfaceName, QARNamedCreationFunction creator) {
  if (!interfaceName) return;
  if (creator)
    installed()[interfaceName] = creator;
  else
    installed().erase(interfaceName);
}

HRESULT QARMIUIServiceFactory::GetMIFrmFactoryServices(QARBaseUnknown_var& factory) {
  QARI3DMMIFrmFactoryServices* services = nullptr;
  const HRESULT rc = qar_services::CreateInstalled(&services);
  factory = QARBaseUnknown_var::Adopt(services);
  return rc;
}

HRESULT QARCreateQARIPrtFunctionalServices(QARIPrtFunctionalServices** out) {
  return qar_services::CreateInstalled(out);
}
HRESULT QARCreateQARIPrtFunctionalRVQServices(QARIPrtFunctionalRVQServices** out) {
  return qar_services::CreateInstalled(out);
}
HRESULT QARCreateQARIPrtAggregationServices(QARIPrtAggregationServices** out) {
  const HRESULT installedOne = qar_services::CreateInstalled(out);
  if (installedOne != E_FAIL) return installedOne;
  *out = new HostAggregationServices;
  return S_OK;
}
HRESULT QARCreateQARIFunctionalServices(QARIFunctionalServices** out) {
  const HRESULT installedOne = qar_services::CreateInstalled(out);
  if (installedOne != E_FAIL) return installedOne;
  *out = new HostFunctionalServices;
  return S_OK;
}
HRESULT QARCreateQARIPrtDisplayOnlyParentsManager(QARIPrtDisplayOnlyParentsManager** out) {
  return qar_services::CreateInstalled(out);
}
HRESULT QARMmiImplementServicesAccess::CreateMmiSetServices(QARIMmiSetServices** out) {
  return qar_services::CreateInstalled(out);
}

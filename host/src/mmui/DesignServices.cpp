// The creators of the design services: each makes the component a test installed for its
// interface in this session, and fails while none is; the aggregation and functional services
// then fall back on the host's own.
#include <map>
#include <string>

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

template <class Interface>
HRESULT createService(Interface** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  auto it = installed().find(Interface::ClassName());
  if (it == installed().end()) return E_FAIL;
  QARBaseUnknown* component = it->second();
  if (!component) return E_FAIL;
  const HRESULT rc = component->QueryInterface(Interface::ClassId(), reinterpret_cast<void**>(out));
  component->Release();
  return SUCCEEDED(rc) ? S_OK : E_FAIL;
}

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
  const HRESULT rc = createService(&services);
  factory = QARBaseUnknown_var::Adopt(services);
  return rc;
}

HRESULT QARCreateQARIPrtFunctionalServices(QARIPrtFunctionalServices** out) { return createService(out); }
HRESULT QARCreateQARIPrtFunctionalRVQServices(QARIPrtFunctionalRVQServices** out) { return createService(out); }
HRESULT QARCreateQARIPrtAggregationServices(QARIPrtAggregationServices** out) {
  const HRESULT installedOne = createService(out);
  if (installedOne != E_FAIL) return installedOne;
  *out = new HostAggregationServices;
  return S_OK;
}
HRESULT QARCreateQARIFunctionalServices(QARIFunctionalServices** out) {
  const HRESULT installedOne = createService(out);
  if (installedOne != E_FAIL) return installedOne;
  *out = new HostFunctionalServices;
  return S_OK;
}
HRESULT QARCreateQARIPrtDisplayOnlyParentsManager(QARIPrtDisplayOnlyParentsManager** out) { return createService(out); }
HRESULT QARMmiImplementServicesAccess::CreateMmiSetServices(QARIMmiSetServices** out) { return createService(out); }

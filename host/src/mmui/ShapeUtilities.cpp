// The creator of the shape utilities: the component a test put in place for the session, else the
// one registered by name.
#include "qar/shapeutilities.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtUIShapeUtilities, QARBaseUnknown)

namespace {

void resetReplacement();
QARNamedCreationFunction& replacement() {
  static QARNamedCreationFunction creator = nullptr;
  static const bool hooked = (QARAddSessionResetHook(resetReplacement), true);
  (void)hooked;
  return creator;
}
void resetReplacement() { replacement() = nullptr; }

}  // namespace

HRESULT QARCreateQARIPrtUIShapeUtilities(QARIPrtUIShapeUtilities** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (QARNamedCreationFunction creator = replacement()) {
    QARBaseUnknown* component = creator();
    if (!component) return E_FAIL;
    const HRESULT rc = component->QueryInterface(QARIPrtUIShapeUtilities::ClassId(), reinterpret_cast<void**>(out));
    component->Release();
    return SUCCEEDED(rc) ? S_OK : E_FAIL;
  }
  const HRESULT rc = QARInstantiateComponent("QAREPrtUIShapeUtilities", QARIPrtUIShapeUtilities::ClassId(),
                                             reinterpret_cast<void**>(out));
  return SUCCEEDED(rc) ? S_OK : E_FAIL;
}

void QARReplaceShapeUtilitiesComponent(QARNamedCreationFunction creator) { replacement() = creator; }

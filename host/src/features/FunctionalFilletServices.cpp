// The interfaces of the functional fillet queries; components of the functional design services
// and of the product context implement them. Unless a component says otherwise, the functional
// body is the one the path leads to, and the body's own maker makes its functional fillets.
#include "qar/features/functional.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/part.h"
#include "qar/path.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFilletServices, QARIPrtFunctionalDressupServices)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFilletRVQServices, QARIPrtFunctionalRVQServices)

HRESULT QARIPrtFunctionalRVQServices::IsFunctionalBody(QARPathElement* path, int& isBody) {
  isBody = path && path->FindElement(QARIFunctionalBody::ClassName()) ? 1 : 0;
  return S_OK;
}

HRESULT QARIPrtFunctionalServices::GetFilletMaker(QARBaseUnknown* container, QARPathElement* path,
                                                  QARIPrtFunctionalFilletMaker** maker) {
  if (!maker) return E_INVALIDARG;
  *maker = nullptr;
  QARBaseUnknown* body = path ? path->FindElement(QARIFunctionalBody::ClassName()) : nullptr;
  QARISpecObject_var tool;
  if (!body) {
    QARSpecObject* spec = QARSpecObject::From(container);
    QARIPrtPart_var part(spec ? spec->GetPartObject() : nullptr);
    tool = part ? part->GetCurrentTool() : QARISpecObject_var();
    if (QARIFunctionalBody_var(tool)) body = tool.get();
  }
  if (!body) return E_FAIL;
  return SUCCEEDED(body->QueryInterface(QARIPrtFunctionalFilletMaker::ClassId(), reinterpret_cast<void**>(maker))) &&
                 *maker
             ? S_OK
             : E_FAIL;
}

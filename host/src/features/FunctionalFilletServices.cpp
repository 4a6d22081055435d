// The interfaces of the functional body queries; components of the functional design services
// and of the product context implement them. Unless a component says otherwise, the functional
// body is the one the path leads to, and the body's own maker and factory make its functional
// fillets and holes.
#include "qar/features/functional.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/path.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFilletServices, QARIPrtFunctionalDressupServices)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFilletRVQServices, QARIPrtFunctionalRVQServices)

HRESULT QARIPrtFunctionalRVQServices::IsFunctionalBody(QARPathElement* path, int& isBody) {
  isBody = path && path->FindElement(QARIFunctionalBody::ClassName()) ? 1 : 0;
  return S_OK;
}

namespace {

// The functional body on path, else the part's current tool when it is one; null otherwise.
QARBaseUnknown* FunctionalBodyFor(QARBaseUnknown* container, QARPathElement* path) {
  if (QARBaseUnknown* body = path ? path->FindElement(QARIFunctionalBody::ClassName()) : nullptr) return body;
  QARSpecObject* spec = QARSpecObject::From(container);
  QARIPrtPart_var part(spec ? spec->GetPartObject() : nullptr);
  QARISpecObject_var tool = part ? part->GetCurrentTool() : QARISpecObject_var();
  return QARIFunctionalBody_var(tool) ? tool.get() : nullptr;
}

template <class Answer>
HRESULT AnswerOfBody(QARBaseUnknown* container, QARPathElement* path, Answer** answer) {
  if (!answer) return E_INVALIDARG;
  *answer = nullptr;
  QARBaseUnknown* body = FunctionalBodyFor(container, path);
  if (!body) return E_FAIL;
  return SUCCEEDED(body->QueryInterface(Answer::ClassId(), reinterpret_cast<void**>(answer))) && *answer ? S_OK
                                                                                                         : E_FAIL;
}

}  // namespace

HRESULT QARIPrtFunctionalServices::GetFilletMaker(QARBaseUnknown* container, QARPathElement* path,
                                                  QARIPrtFunctionalFilletMaker** maker) {
  return AnswerOfBody(container, path, maker);
}

HRESULT QARIPrtFunctionalServices::GetHoleFactory(QARBaseUnknown* container, QARPathElement* path,
                                                  QARIPrtFunctionalFactory** factory) {
  return AnswerOfBody(container, path, factory);
}

HRESULT QARIPrtFunctionalServices::CheckSupportFace(QARBaseUnknown*, QARBaseUnknown*) { return S_OK; }
HRESULT QARIPrtFunctionalServices::CheckSameFunctionalBody(QARBaseUnknown*, QARBaseUnknown*) { return S_OK; }

HRESULT QARIPrtFunctionalServices::TranslateSupportElement(QARBaseUnknown* support, QARISpecObject_var& shown) {
  shown = QARISpecObject_var(support);
  return shown ? S_OK : E_FAIL;
}

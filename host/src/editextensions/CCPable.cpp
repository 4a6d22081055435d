// The copy check of the mechanical features.
#include "qar/ccp.h"
#include "qar/features/spec.h"

QAR_IMPLEMENT_INTERFACE(QARICCPable, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARMechFeatCCPableAdaptor, QARICCPable, TypeOfClass_CacheExtension, "QARNull", "QARHost")

HRESULT QARMechFeatCCPableAdaptor::CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable,
                                               QARUnicodeString& message) {
  copiable = 0;
  if (elements.Size() == 0) return E_INVALIDARG;
  for (int i = 1; i <= elements.Size(); ++i) {
    QARSpecObject* feature = QARSpecObject::From(elements[i].get());
    if (!feature || !feature->GetFather()) {
      message = QARUnicodeString("Only features of the tree can be copied");
      return S_OK;
    }
  }
  copiable = 1;
  return S_OK;
}

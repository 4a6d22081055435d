// The automatic draft's copy check.
#include "autodraft/QARPrtAutoDraftCCPable.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/catalogs.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAutoDraftCCPable, QARICCPable, TypeOfClass_CacheExtension, "AutoDraft")

HRESULT QARPrtAutoDraftCCPable::CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable,
                                            QARUnicodeString& message) {
  QARMechFeatCCPableAdaptor::CanBeCopied(elements, copiable, message);
  // Only a verdict of exactly 1 keeps the adaptor's answer and message; a 2, for example, becomes
  // 0 and the message is replaced by the catalog's text.
  if (copiable == 1) return S_OK;
  message = QARMsgCatalog::BuildMessage("QARPrtCFOWarning", "CCPNotAuthorized");
  copiable = 0;
  return S_OK;
}

// The automatic fillet's copy check.
#include "autofillet/QARPrtAutoFilletCCPable.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAutoFilletCCPable, QARICCPable, TypeOfClass_CacheExtension, "AutoFillet")

HRESULT QARPrtAutoFilletCCPable::CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable,
                                             QARUnicodeString& message) {
  // The check itself never fails: only the host's copiable answer counts.
  QARMechFeatCCPableAdaptor::CanBeCopied(elements, copiable, message);
  if (copiable != 1) copiable = 0;
  return S_OK;
}

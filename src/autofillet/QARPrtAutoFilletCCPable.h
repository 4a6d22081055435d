// QARPrtAutoFilletCCPable: the copy check of automatic fillets (late type "AutoFillet"): what the
// mechanical features' check refuses is not copiable.
#pragma once

#include "qar/ccp.h"

class QARPrtAutoFilletCCPable : public QARMechFeatCCPableAdaptor {
  QAR_DECLARE_CLASS(QARPrtAutoFilletCCPable)
 public:
  // copiable is 1 only when the host's check answers 1; a failure of that check is passed on.
  HRESULT CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable, QARUnicodeString& message) override;
};

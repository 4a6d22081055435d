// QARPrtAutoDraftCCPable: the copy check of automatic drafts (late type "AutoDraft"): what the
// mechanical features' check refuses is not copiable, with the message that says so.
#pragma once

#include "qar/ccp.h"

class QARPrtAutoDraftCCPable : public QARMechFeatCCPableAdaptor {
  QAR_DECLARE_CLASS(QARPrtAutoDraftCCPable)
 public:
  // A failure of the host's check is passed on.
  HRESULT CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable, QARUnicodeString& message) override;
};

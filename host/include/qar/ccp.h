// Cut, copy and paste of features: what the host asks a feature before the user copies it
// (QARICCPable), with the host base of the mechanical features' answers.
#pragma once

#include "qar/lists.h"
#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARICCPable : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICCPable)
 public:
  // copiable 1 when elements can be copied, 0 with the reason in message otherwise.
  virtual HRESULT CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable,
                              QARUnicodeString& message) = 0;
};
using QARICCPable_var = QARHandle<QARICCPable>;

// The mechanical features' answer: elements can be copied when each is a feature of the tree (a
// spec object with a father); E_INVALIDARG, and not copiable, for an empty list.
class QARMechFeatCCPableAdaptor : public QARICCPable {
  QAR_DECLARE_CLASS(QARMechFeatCCPableAdaptor)
 public:
  HRESULT CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable, QARUnicodeString& message) override;
};

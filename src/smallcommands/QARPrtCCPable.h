// QARPrtCCPable: the deletion check of the solid features. What the mechanical features' check
// lets go must also pass the workbench's deletion rule; the copy is the mechanical features' own.
#pragma once

#include "qar/ccp.h"

class QARPrtCCPable : public QARMechFeatCCPableAdaptor {
  QAR_DECLARE_CLASS(QARPrtCCPable)
 public:
  HRESULT CanBeDeleted(const QARListValQARBaseUnknown_var& elements, int& deletable,
                       QARUnicodeString& message) override;
};

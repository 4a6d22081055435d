// QARPrtCreatePrtShaftCom: the shaft creation command of the part context, the one the host starts
// by name or the run-command extension starts from the stacked context.
#pragma once

#include "revol/QARPrtCreateShaftCom.h"

class QARPrtCreatePrtShaftCom : public QARPrtCreateShaftCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtShaftCom)
 public:
  QARPrtCreatePrtShaftCom(QARString* context, QARCommandMode mode);
  QARPrtCreatePrtShaftCom() = default;
  ~QARPrtCreatePrtShaftCom() override = default;

  const char* GetResourceFilename(int level) const override;
};

// QARPrtCreateGrooveCom: the groove creation command. A groove turns a profile around an axis and
// removes the volume; the command runs the groove's definition command, embedded.
#pragma once

#include "revol/QARPrtCreateRevolCom.h"

class QARPrtCreateGrooveCom : public QARPrtCreateRevolCom {
  QAR_DECLARE_CLASS(QARPrtCreateGrooveCom)
 public:
  // context "RevolInStackedContext": started over the stacked context.
  QARPrtCreateGrooveCom(QARString* context, QARCommandMode mode);
  QARPrtCreateGrooveCom();
  ~QARPrtCreateGrooveCom() override = default;

  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var CreateRevol(QARISpecObject_var& part, QARISpecObject_var& profile) override;
};

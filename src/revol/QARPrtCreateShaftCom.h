// QARPrtCreateShaftCom: the shaft creation command. A shaft turns a profile around an axis and
// adds the volume; the command runs the shaft's definition command, embedded.
#pragma once

#include "revol/QARPrtCreateRevolCom.h"

class QARPrtCreateShaftCom : public QARPrtCreateRevolCom {
  QAR_DECLARE_CLASS(QARPrtCreateShaftCom)
 public:
  // context "RevolInStackedContext": started over the stacked context.
  QARPrtCreateShaftCom(QARString* context, QARCommandMode mode);
  QARPrtCreateShaftCom();
  ~QARPrtCreateShaftCom() override = default;

  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var CreateRevol(QARISpecObject_var& part, QARISpecObject_var& profile) override;
};

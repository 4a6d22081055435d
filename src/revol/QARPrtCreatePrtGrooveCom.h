// QARPrtCreatePrtGrooveCom: the groove creation command of the part context, started by name or by
// the run-command extension. A groove removes material: on a main body without any feature it
// refuses to start.
#pragma once

#include "revol/QARPrtCreateGrooveCom.h"

class QARPrtCreatePrtGrooveCom : public QARPrtCreateGrooveCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtGrooveCom)
 public:
  QARPrtCreatePrtGrooveCom(QARString* context, QARCommandMode mode);
  QARPrtCreatePrtGrooveCom() = default;
  ~QARPrtCreatePrtGrooveCom() override = default;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
};

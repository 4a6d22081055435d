// QARPrtCreatePrtPocketCom: the pocket creation command of the part context, started by name or by
// the UI factory. A pocket needs material: on a main body without any feature it refuses to start.
#pragma once

#include "prism/QARPrtCreatePocketCom.h"

class QARPrtCreatePrtPocketCom : public QARPrtCreatePocketCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtPocketCom)
 public:
  QARPrtCreatePrtPocketCom(QARString* name, QARCommandMode mode);
  explicit QARPrtCreatePrtPocketCom(QARCommandMode mode = QARCommandModeExclusive);
  ~QARPrtCreatePrtPocketCom() override = default;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
};

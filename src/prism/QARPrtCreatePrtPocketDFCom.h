// QARPrtCreatePrtPocketDFCom: the drafted-filleted pocket creation command of the part context. A
// pocket needs material: on a main body without any feature it refuses to start.
#pragma once

#include "prism/QARPrtCreatePocketDFCom.h"

class QARPrtCreatePrtPocketDFCom : public QARPrtCreatePocketDFCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtPocketDFCom)
 public:
  QARPrtCreatePrtPocketDFCom() = default;
  ~QARPrtCreatePrtPocketDFCom() override = default;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
};

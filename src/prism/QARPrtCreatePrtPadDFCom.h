// QARPrtCreatePrtPadDFCom: the drafted-filleted pad creation command of the part context, the one
// the host starts by name.
#pragma once

#include "prism/QARPrtCreatePadDFCom.h"

class QARPrtCreatePrtPadDFCom : public QARPrtCreatePadDFCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtPadDFCom)
 public:
  QARPrtCreatePrtPadDFCom() = default;
  ~QARPrtCreatePrtPadDFCom() override = default;

  const char* GetResourceFilename(int level) const override;
};

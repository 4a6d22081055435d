// QARPrtCreatePrtMultiPadCom: the multi-pad creation command of the part context; a multi-pad may
// be the first feature of the part's main body.
#pragma once

#include "multiprism/QARPrtCreateMultiPadCom.h"

class QARPrtCreatePrtMultiPadCom : public QARPrtCreateMultiPadCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtMultiPadCom)
 public:
  QARPrtCreatePrtMultiPadCom() = default;
  ~QARPrtCreatePrtMultiPadCom() override = default;

  const char* GetResourceFilename(int level) const override;
};

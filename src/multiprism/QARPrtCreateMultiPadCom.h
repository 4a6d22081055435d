// QARPrtCreateMultiPadCom: the multi-pad creation command: the definition command of a
// multi-pad and the multi-pad's creation on the picked sketch.
#pragma once

#include "multiprism/QARPrtCreateMultiPrismCom.h"

class QARPrtCreateMultiPadCom : public QARPrtCreateMultiPrismCom {
  QAR_DECLARE_CLASS(QARPrtCreateMultiPadCom)
 public:
  QARPrtCreateMultiPadCom();
  ~QARPrtCreateMultiPadCom() override = default;

  // Its own resource file, then the host's (none).
  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var CreateMultiPrism(QARISpecObject_var& part, QARISpecObject_var& sketch) override;
};

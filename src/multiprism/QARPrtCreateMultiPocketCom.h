// QARPrtCreateMultiPocketCom: the multi-pocket creation command: the definition command of a
// multi-pocket and the multi-pocket's creation on the picked sketch.
#pragma once

#include "multiprism/QARPrtCreateMultiPrismCom.h"

class QARPrtCreateMultiPocketCom : public QARPrtCreateMultiPrismCom {
  QAR_DECLARE_CLASS(QARPrtCreateMultiPocketCom)
 public:
  QARPrtCreateMultiPocketCom();
  ~QARPrtCreateMultiPocketCom() override = default;

  // Its own resource file, then the host's (none).
  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var CreateMultiPrism(QARISpecObject_var& part, QARISpecObject_var& sketch) override;
};

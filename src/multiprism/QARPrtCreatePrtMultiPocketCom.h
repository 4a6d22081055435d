// QARPrtCreatePrtMultiPocketCom: the multi-pocket creation command of the part context. A
// multi-pocket cannot be the first feature of the part's main body: there the command says so and
// ends cancelled before any pick.
#pragma once

#include "multiprism/QARPrtCreateMultiPocketCom.h"

class QARPrtCreatePrtMultiPocketCom : public QARPrtCreateMultiPocketCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrtMultiPocketCom)
 public:
  QARPrtCreatePrtMultiPocketCom() = default;
  ~QARPrtCreatePrtMultiPocketCom() override = default;

  void BuildGraph() override;
  const char* GetResourceFilename(int level) const override;
};

// QARPrtEditMultiPocketCom: the edit command of an existing multi-pocket.
#pragma once

#include "multiprism/QARPrtEditMultiPrismCom.h"

class QARPrtEditMultiPocketCom : public QARPrtEditMultiPrismCom {
 public:
  explicit QARPrtEditMultiPocketCom(QARISpecObject_var feature);
  ~QARPrtEditMultiPocketCom() override = default;

  // Its resource file, then the host's (none).
  const char* GetResourceFilename(int level) const override;
};

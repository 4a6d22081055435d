// QARPrtEditMultiPadCom: the edit command of an existing multi-pad.
#pragma once

#include "multiprism/QARPrtEditMultiPrismCom.h"

class QARPrtEditMultiPadCom : public QARPrtEditMultiPrismCom {
 public:
  explicit QARPrtEditMultiPadCom(QARISpecObject_var feature);
  ~QARPrtEditMultiPadCom() override = default;

  // Its resource file, then the host's (none).
  const char* GetResourceFilename(int level) const override;
};

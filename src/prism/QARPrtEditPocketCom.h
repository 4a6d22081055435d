// QARPrtEditPocketCom: the edit command of an existing pocket, started by the pocket's edit extension.
#pragma once

#include "prism/QARPrtEditPrismCom.h"

class QARPrtEditPocketCom : public QARPrtEditPrismCom {
  QAR_DECLARE_CLASS(QARPrtEditPocketCom)
 public:
  explicit QARPrtEditPocketCom(QARISpecObject_var feature);
  ~QARPrtEditPocketCom() override = default;

  const char* GetResourceFilename(int level) const override;
};

// QARPrtEditPadCom: the edit command of an existing pad, started by the pad's edit extension.
#pragma once

#include "prism/QARPrtEditPrismCom.h"

class QARPrtEditPadCom : public QARPrtEditPrismCom {
  QAR_DECLARE_CLASS(QARPrtEditPadCom)
 public:
  explicit QARPrtEditPadCom(QARISpecObject_var feature);
  ~QARPrtEditPadCom() override = default;

  const char* GetResourceFilename(int level) const override;
};

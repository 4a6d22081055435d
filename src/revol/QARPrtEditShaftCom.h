// QARPrtEditShaftCom: the edit command of an existing shaft, started by the shaft's edit extension.
// It runs the revolution's definition command on the shaft; a cancel gives the shaft back as it was.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtEditShaftCom : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditShaftCom)
 public:
  explicit QARPrtEditShaftCom(QARISpecObject_var feature);
  ~QARPrtEditShaftCom() override = default;

  // Level 0 is the command's own resource file; past it the host has none.
  const char* GetResourceFilename(int level) const override;
};

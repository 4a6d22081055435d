// QARPrtEditGrooveCom: the edit command of an existing groove, started by the groove's edit extension.
// It runs the revolution's definition command on the groove; a cancel gives the groove back as it was.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtEditGrooveCom : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditGrooveCom)
 public:
  explicit QARPrtEditGrooveCom(QARISpecObject_var feature);
  ~QARPrtEditGrooveCom() override = default;

  // Level 0 is the command's own resource file; past it the host has none.
  const char* GetResourceFilename(int level) const override;
};

// QARPrtStiffenerEditCmd: the edit command of an existing stiffener, started by its edit
// extension: the stiffener definition command on it; a cancel gives the stiffener back as it was.
#pragma once

#include "framework/commands/QARPrtOwningEditCom.h"

class QARPrtStiffenerEditCmd : public QARPrtOwningEditCom {
  QAR_DECLARE_CLASS(QARPrtStiffenerEditCmd)
 public:
  explicit QARPrtStiffenerEditCmd(QARISpecObject_var feature);
  ~QARPrtStiffenerEditCmd() override = default;

  // Level 0 is the command's own resource file; past it the host has none.
  const char* GetResourceFilename(int level) const override;
};

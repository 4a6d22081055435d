// QARPrtRibEditCmd: the edit command of an existing rib, started by its edit extension: the
// rib and slot definition command on the rib; a cancel gives the rib back as it was.
#pragma once

#include "framework/commands/QARPrtOwningEditCom.h"

class QARPrtRibEditCmd : public QARPrtOwningEditCom {
  QAR_DECLARE_CLASS(QARPrtRibEditCmd)
 public:
  explicit QARPrtRibEditCmd(QARISpecObject_var feature);
  ~QARPrtRibEditCmd() override = default;

  // Level 0 is the command's own resource file; past it the host has none.
  const char* GetResourceFilename(int level) const override;
};

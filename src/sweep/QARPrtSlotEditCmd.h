// QARPrtSlotEditCmd: the edit command of an existing slot, started by its edit extension: the
// rib and slot definition command on the slot; a cancel gives the slot back as it was.
#pragma once

#include "framework/commands/QARPrtOwningEditCom.h"

class QARPrtSlotEditCmd : public QARPrtOwningEditCom {
  QAR_DECLARE_CLASS(QARPrtSlotEditCmd)
 public:
  explicit QARPrtSlotEditCmd(QARISpecObject_var feature);
  ~QARPrtSlotEditCmd() override = default;

  // Level 0 is the command's own resource file; past it the host has none.
  const char* GetResourceFilename(int level) const override;
};

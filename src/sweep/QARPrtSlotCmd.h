// QARPrtSlotCmd: the creation command of slots, without the checks of the interactive command.
#pragma once

#include "sweep/QARPrtSweepCmd.h"

class QARPrtSlotCmd : public QARPrtSweepCmd {
  QAR_DECLARE_CLASS(QARPrtSlotCmd)
 public:
  QARPrtSlotCmd() : QARPrtSweepCmd(4) {}
  ~QARPrtSlotCmd() override = default;

  QARISpecObject_var CreateSweep(const QARISpecObject_var& part) override { return NewSweep(part, true); }
};

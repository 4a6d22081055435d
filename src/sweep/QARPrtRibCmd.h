// QARPrtRibCmd: the creation command of ribs, without the checks of the interactive command.
#pragma once

#include "sweep/QARPrtSweepCmd.h"

class QARPrtRibCmd : public QARPrtSweepCmd {
  QAR_DECLARE_CLASS(QARPrtRibCmd)
 public:
  QARPrtRibCmd() : QARPrtSweepCmd(3) {}
  ~QARPrtRibCmd() override = default;

  QARISpecObject_var CreateSweep(const QARISpecObject_var& part) override { return NewSweep(part, false); }
};

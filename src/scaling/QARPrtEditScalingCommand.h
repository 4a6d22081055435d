// QARPrtEditScalingCommand: the edit command of a scaling. It runs the scaling definition command on
// the scaling, whose reference it highlights first (or says that the scaling has none).
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtModifyScalingCommand;

class QARPrtEditScalingCommand : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditScalingCommand)
 public:
  explicit QARPrtEditScalingCommand(const QARISpecObject_var& scaling);
  // The edition waits for the definition command it runs: nothing of its own on activation.
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  // However the edition ends, the reference it highlighted is no longer.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;

 private:
  QARPrtEditScalingCommand(const QARISpecObject_var& scaling, QARPrtModifyScalingCommand* definition);
};

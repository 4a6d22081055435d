// QARPrtGoToProfileDefRunCmd: the run-command extension of profiles, through which the
// shape-design command stack starts the profile definition command on a feature's profile.
#pragma once

#include "qar/editextensions.h"
#include "qar/zvnruncommand.h"

class QARPrtGoToProfileDefRunCmd : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtGoToProfileDefRunCmd)
 public:
  QARPrtGoToProfileDefRunCmd() = default;

  // A profile is never created from the stack: null.
  QARCommand* CreateCommand(QARZVNUIStateCmdInfo* info, void* reserved1, void* reserved2, QARCommandMode mode);
  // A new profile definition command on feature, run in mode.
  QARCommand* RunCommand(QARBaseUnknown_var& feature, void* reserved1, void* reserved2, QARCommandMode mode);
};

// QARIZVNRunCommand of a profile, forwarded to its extension.
class TIEQARIZVNRunCommandQARPrtGoToProfileDefRunCmd : public QARTieIZVNRunCommand<QARPrtGoToProfileDefRunCmd> {
  QAR_DECLARE_CLASS(TIEQARIZVNRunCommandQARPrtGoToProfileDefRunCmd)
 public:
  using QARTieIZVNRunCommand::QARTieIZVNRunCommand;
};

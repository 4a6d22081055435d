// PatternRunCommand: what the run-command extensions of the three pattern kinds share. In the
// stacked shape-design context the stack asks a pattern kind for the command that creates such a
// pattern or for the definition command that edits one.
#pragma once

#include "qar/zvnruncommand.h"

class PatternRunCommand : public QARIZVNRunCommand {
 public:
  // The kind's creation command built with (mode, info); null when it cannot be made.
  QARCommand* CreateCommand(QARZVNUIStateCmdInfo* info, void* reserved1, void* reserved2, QARCommandMode mode) override;
  // The kind's definition command on feature, not created by a creation command, in the pattern's
  // context value; null when it cannot be made.
  QARCommand* RunCommand(QARBaseUnknown_var& feature, void* reserved1, void* reserved2, QARCommandMode mode) override;

 protected:
  explicit PatternRunCommand(const char* kind) : kind_(kind) {}

 private:
  const char* kind_;
};

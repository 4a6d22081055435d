// QARPrtPartitioningRunCmd: the run-command extension of splits. The shape-design stack starts the
// split definition command on an existing split from it, over the running command; it creates
// nothing.
#pragma once

#include "qar/zvnruncommand.h"

class QARPrtPartitioningRunCmd : public QARIZVNRunCommand {
  QAR_DECLARE_CLASS(QARPrtPartitioningRunCmd)
 public:
  QARCommand* CreateCommand(QARZVNUIStateCmdInfo* info, void* reserved1, void* reserved2, QARCommandMode mode) override;
  QARCommand* RunCommand(QARBaseUnknown_var& feature, void* reserved1, void* reserved2, QARCommandMode mode) override;
};

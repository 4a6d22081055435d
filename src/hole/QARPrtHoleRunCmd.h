// QARPrtHoleRunCmd: the run-command extension of holes. The shape-design stack starts the hole
// creation command from it (in the functional context, or stacked from the hole's contextual
// item), and the definition command on an existing hole.
#pragma once

#include "qar/zvnruncommand.h"

class QARPrtHoleRunCmd : public QARIZVNRunCommand {
  QAR_DECLARE_CLASS(QARPrtHoleRunCmd)
 public:
  QARPrtHoleRunCmd() = default;
  ~QARPrtHoleRunCmd() override = default;

  QARCommand* CreateCommand(QARZVNUIStateCmdInfo* info, void* reserved1, void* reserved2, QARCommandMode mode) override;
  QARCommand* RunCommand(QARBaseUnknown_var& feature, void* reserved1, void* reserved2, QARCommandMode mode) override;
};

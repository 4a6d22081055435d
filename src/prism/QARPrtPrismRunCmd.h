// QARPrtPrismRunCmd: the run-command extension of pads and pockets (late types "Pad" and
// "Pocket"), through which the shape-design stack starts a part-context pad or pocket creation
// from the "VelmorPadCtxMenu" or "VelmorPocketCtxMenu" contextual item.
#pragma once

#include "framework/commands/StackedCreationRunCommand.h"

class QARPrtPrismRunCmd : public StackedCreationRunCommand {
  QAR_DECLARE_CLASS(QARPrtPrismRunCmd)
 public:
  QARPrtPrismRunCmd();
  ~QARPrtPrismRunCmd() override = default;
};

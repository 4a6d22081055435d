// QARPrtRevolRunCmd: the run-command extension of shafts and grooves (late types "Shaft" and
// "Groove"), through which the shape-design stack starts a part-context shaft or groove creation
// from the "VelmorShaftCtxMenu" or "VelmorGrooveCtxMenu" contextual item.
#pragma once

#include "framework/commands/StackedCreationRunCommand.h"

class QARPrtRevolRunCmd : public StackedCreationRunCommand {
  QAR_DECLARE_CLASS(QARPrtRevolRunCmd)
 public:
  QARPrtRevolRunCmd();
  ~QARPrtRevolRunCmd() override = default;
};

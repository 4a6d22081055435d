/*
 * Shows the command's update error when the update went unreported or the mode is 0.
 */
#include "mirror/MirrorUpdateReport.h"

#include "framework/commands/QARPrtModifyCmd.h"

namespace mirror_update {

void ShowUnreportedError(QARPrtModifyCmd& command) {
  if (command.IsUpdateUnreported() || command.GetMode() == 0) command.ShowUpdateError();
}

}  // namespace mirror_update

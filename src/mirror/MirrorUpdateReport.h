// What the mirror commands tell of a refused OK: the report of an edit's update is kept silently,
// as is one no update object could make, so the mirror's own update error is shown then, else
// nothing would tell the user why the OK was refused, whatever ends the command next.
#pragma once

class QARPrtModifyCmd;

namespace mirror_update {

// The error panel with the update error of the command's mirror when no report showed it.
void ShowUnreportedError(QARPrtModifyCmd& command);

}  // namespace mirror_update

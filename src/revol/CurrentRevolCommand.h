// The shaft and groove definition command that the 3D handles and arrows of a revolution serve:
// the current definition command, when it is one of the revolution's. A handle that changed the
// revolution asks it for the shape update.
#pragma once

class QARPrtModifyRevolCom;

// The current definition command when it is of the kind QARPrtModifyRevolCom, else null.
QARPrtModifyRevolCom* CurrentRevolCommand();
// UpdateShape (1, 1) of that command, when there is one.
void UpdateCurrentRevolShape();

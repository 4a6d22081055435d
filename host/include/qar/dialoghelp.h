// The long help of the classic toolkit's windows: the text the host shows when the user asks what
// a control (a field, its label) is for. The toolkit keeps it beside each window and forgets it
// when the window ends.
#pragma once

#include "qar/strings.h"

class QARDialog;

void QARDlgSetLongHelp(QARDialog* dialog, const QARUnicodeString& help);
// The long help of dialog; empty when none was set.
QARUnicodeString QARDlgGetLongHelp(const QARDialog* dialog);

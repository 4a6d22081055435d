// The helps of the classic toolkit's windows: the short help (the tooltip the host shows over a
// control), the long help (the text it shows when the user asks what a control, a field or its
// label, is for) and the help (the text of the status line while the pointer is over it). The
// toolkit keeps them beside each window and forgets them when the window ends.
#pragma once

#include "qar/strings.h"

class QARDialog;

void QARDlgSetShortHelp(QARDialog* dialog, const QARUnicodeString& help);
void QARDlgSetLongHelp(QARDialog* dialog, const QARUnicodeString& help);
void QARDlgSetHelp(QARDialog* dialog, const QARUnicodeString& help);
// Each help of dialog; empty when none was set.
QARUnicodeString QARDlgGetShortHelp(const QARDialog* dialog);
QARUnicodeString QARDlgGetLongHelp(const QARDialog* dialog);
QARUnicodeString QARDlgGetHelp(const QARDialog* dialog);

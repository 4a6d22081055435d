// Blocking messages and yes/no questions in the error and warning panels. Each call makes a new
// panel, shows it once, hides it and hands it to delayed destruction; questions answer the code
// of the button that closed it (3 Yes, 4 No), or 0 when no window could be made.
#pragma once

#include "qar/dialog.h"
#include "qar/objectmodeler.h"
#include "qar/strings.h"

// Toolkit styles of the message panels: an OK button, or Yes and No buttons.
inline constexpr QARDlgStyle kPrtMessagePanelOKStyle = 0x8100200;
inline constexpr QARDlgStyle kPrtMessagePanelYesNoStyle = 0x8800200;

void ManageErrorOKPanel(const QARString& name, const QARUnicodeString& message);
int ManageErrorMessageYesNoPanel(const QARString& name, const QARUnicodeString& message);
// The question is the message of key in catalog.
int ManageErrorYesNoPanel(const QARString& name, const QARString& catalog, const QARString& key);

void ManageWarningOKPanel(const QARString& name, const QARUnicodeString& message);
int ManageWarningMessageYesNoPanel(const QARString& name, const QARUnicodeString& message);
// The question is the message of key in catalog.
int ManageWarningYesNoPanel(const QARString& name, const QARString& catalog, const QARString& key);

// Shows the message of key in catalog in a visible warning panel named "Warning": S_OK, or
// E_FAIL when no window could be made.
HRESULT ThrowWarningPanel(const QARString& catalog, const QARString& key);

// What both panel classes do when they are made: the title given, the text "Problem.", hidden.
void PrepareMessagePanel(QARFrmNotify& panel, const QARUnicodeString& title);

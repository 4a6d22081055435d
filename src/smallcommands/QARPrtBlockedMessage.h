// A message of one of the small commands shown, blocking, in a notification window of its own on
// the application's main window, released once closed.
#pragma once

#include "qar/dialog.h"
#include "qar/strings.h"

// The host dialog style of these windows: an OK button, blocking.
inline constexpr QARDlgStyle kPrtBlockedMessageStyle = 0x10100200;

// The text of key under the title of titleKey, both of catalog (empty defaults), in a new window
// named windowName. The code of the button that closed it; 0 when no window could be made.
int ShowBlockedCatalogMessage(const char* windowName, const char* catalog, const char* key, const char* titleKey);
// The same for a text already made.
int ShowBlockedMessage(const char* windowName, const QARUnicodeString& text, const QARUnicodeString& title);

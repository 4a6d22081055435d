// The host's search of a text in a string.
#pragma once

#include "qar/strings.h"

// The position (from 0, in bytes) of what in text: mode 0 finds the first occurrence, mode 1 the
// last; -1 when text does not hold it.
int QARSearchSubString(const QARUnicodeString& text, const QARUnicodeString& what, int mode);

// The filter diameter as either panel of the thread and tap analysis shows it in its editor and
// reads it back: one text form for both, so that a value set in one generation reads the same in
// the other.
#pragma once

#include <string>

#include "qar/strings.h"

// The whole text read as a finite number; false, value unchanged, for "12mm", "twelve" or nothing.
bool ReadDiameterText(const std::string& text, double& value);
// The text the editor shows for value.
QARUnicodeString DiameterText(double value);

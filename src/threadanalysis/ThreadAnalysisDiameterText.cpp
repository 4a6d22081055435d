/*
 * Converts a diameter between a double and its editor text; %g keeps six significant digits, so
 * 12.3456789 is shown, and read back, as 12.3457.
 */
#include "threadanalysis/ThreadAnalysisDiameterText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

bool ReadDiameterText(const std::string& text, double& value) {
  char* end = nullptr;
  const double read = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use: for "12mm" end rests on the m, not on the
  // terminator.
  if (text.empty() || end == text.c_str() || *end != '\0' || !std::isfinite(read)) return false;
  value = read;
  return true;
}

QARUnicodeString DiameterText(double value) {
  char text[64] = {};
  std::snprintf(text, sizeof text, "%g", value);
  return QARUnicodeString(text);
}

// Words of a line.
#include "ScriptText.h"

#include "qar/strings.h"

std::pair<std::string, std::string> FirstWord(const std::string& text) {
  const std::string trimmed = QARTrimmed(text);
  const auto blank = trimmed.find_first_of(" \t");
  if (blank == std::string::npos) return {trimmed, {}};
  return {trimmed.substr(0, blank), QARTrimmed(trimmed.substr(blank))};
}

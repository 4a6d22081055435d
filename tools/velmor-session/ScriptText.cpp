// Words of a line.
#include "ScriptText.h"

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::pair<std::string, std::string> FirstWord(const std::string& text) {
  const std::string trimmed = Trimmed(text);
  const auto blank = trimmed.find_first_of(" \t");
  if (blank == std::string::npos) return {trimmed, {}};
  return {trimmed.substr(0, blank), Trimmed(trimmed.substr(blank))};
}

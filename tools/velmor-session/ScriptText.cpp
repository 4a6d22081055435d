// Words of a line.
#include "ScriptText.h"

#include "qar/strings.h"

std::pair<std::string, std::string> FirstWord(const std::string& text) {
  const std::string trimmed = QARTrimmed(text);
  const auto blank = trimmed.find_first_of(" \t");
  if (blank == std::string::npos) return {trimmed, {}};
  return {trimmed.substr(0, blank), QARTrimmed(trimmed.substr(blank))};
}

std::optional<PartLine> LeadingPartLine(std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    const std::string trimmed = QARTrimmed(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const auto [command, name] = FirstWord(trimmed);
    if (command != "part") return std::nullopt;
    return PartLine{number, name};
  }
  return std::nullopt;
}

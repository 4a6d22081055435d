// Cutting the words of a script line.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <utility>

// The first word of text and the rest, both without their leading and trailing blanks.
std::pair<std::string, std::string> FirstWord(const std::string& text);

// A script's part line: its number and the name it gives (empty when it gives none).
struct PartLine {
  int number;
  std::string name;
};
// The part line that opens script (its first line neither blank nor a comment), if it opens with
// one. Reads script up to that line.
std::optional<PartLine> LeadingPartLine(std::istream& script);

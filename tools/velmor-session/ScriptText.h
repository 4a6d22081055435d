// Cutting the words of a script line.
#pragma once

#include <string>
#include <utility>

// text without its leading and trailing blanks.
std::string Trimmed(const std::string& text);
// The first word of text and the rest, both trimmed.
std::pair<std::string, std::string> FirstWord(const std::string& text);

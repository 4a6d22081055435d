// Cutting the words of a script line.
#pragma once

#include <string>
#include <utility>

// The first word of text and the rest, both without their leading and trailing blanks.
std::pair<std::string, std::string> FirstWord(const std::string& text);

// The text of a session script: what makes a file one, its lines' words and comments, and texts cut
// to a length a terminal line can show.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <utility>

// Whether content reads as a script's text: no byte of it is a control character other than a tab,
// a line feed, a carriage return, a vertical tab or a form feed (a binary file holds some).
bool IsScriptText(const std::string& content);
// content without the UTF-8 byte-order mark some editors write at its start.
std::string WithoutByteOrderMark(std::string content);

// What a line says: the line without its comment (from a '#' that starts it or follows a blank) and
// without its leading and trailing blanks.
std::string WordsOf(const std::string& line);
// The first word of text and the rest, both without their leading and trailing blanks; a tab
// separates words as a space does.
std::pair<std::string, std::string> FirstWord(const std::string& text);

// The longest echo of a line, and the longest message, shown whole.
constexpr size_t kLongestEcho = 200;
constexpr size_t kLongestMessage = 1000;
// text as an echo or a message shows it: a word longer than a terminal line shows its start and its
// length, and so does a text longer than longest.
std::string Shortened(const std::string& text, size_t longest);

// A script's part line: its number and the name it gives (empty when it gives none).
struct PartLine {
  int number;
  std::string name;
};
// The part line that opens script (its first line that says anything), if it opens with one.
// Reads script up to that line.
std::optional<PartLine> LeadingPartLine(std::istream& script);

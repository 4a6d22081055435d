// Words of a line, and the texts a script is made of.
#include "ScriptText.h"

#include <algorithm>

#include "qar/strings.h"

namespace {

constexpr const char* kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The longest word shown whole.
constexpr size_t kLongestWord = 80;

// The first count bytes of text, shortened to end on a whole UTF-8 character.
std::string StartOf(const std::string& text, size_t count) {
  while (count > 0 && (static_cast<unsigned char>(text[count]) & 0xC0) == 0x80) --count;
  // The loop looks at the first byte left out: while that is a UTF-8 continuation byte, the cut
  // would split a character, so it moves back. Cutting a two-byte character at 1 gives 0. The
  // count must be below the text's size, which Cut ensures.
  return text.substr(0, count);
}

// The limit applies to the kept start; the note comes on top, so a result can exceed it.
std::string Cut(const std::string& text, size_t longest) {
  if (text.size() <= longest) return text;
  return StartOf(text, longest) + "... (" + std::to_string(text.size()) + " characters)";
}

}  // namespace

bool IsScriptText(const std::string& content) {
  return std::none_of(content.begin(), content.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && !(byte >= '\t' && byte <= '\r')) || byte == 0x7F;
  });
}

std::string WithoutByteOrderMark(std::string content) {
  if (content.starts_with(kByteOrderMark)) content.erase(0, kByteOrderMark.size());
  return content;
}

std::string WordsOf(const std::string& line) {
  size_t comment = line.find('#');
  // A '#' inside a word, as in "a#b", is text, so the search goes on to the next one.
  while (comment != std::string::npos && comment > 0 && line[comment - 1] != ' ' && line[comment - 1] != '\t')
    comment = line.find('#', comment + 1);
  // Without a comment the position is npos, and substr then takes the whole line.
  return QARTrimmed(std::string_view(line).substr(0, comment));
}

std::pair<std::string, std::string> FirstWord(const std::string& text) {
  const std::string trimmed = QARTrimmed(text);
  const auto blank = trimmed.find_first_of(kBlanks);
  if (blank == std::string::npos) return {trimmed, {}};
  return {trimmed.substr(0, blank), QARTrimmed(trimmed.substr(blank))};
}

std::string Shortened(const std::string& text, size_t longest) {
  std::string shortened;
  for (size_t from = 0; from < text.size();) {
    // At the last word the search finds nothing; the minimum turns npos into the text's end, which
    // also ends the loop.
    const size_t blank = std::min(text.find_first_of(kBlanks, from), text.size());
    shortened += Cut(text.substr(from, blank - from), kLongestWord);
    const size_t word = std::min(text.find_first_not_of(kBlanks, blank), text.size());
    shortened += text.substr(blank, word - blank);
    from = word;
  }
  // Words are cut first, so one word of 500 bytes becomes 80 and a note, which fits a limit of 200
  // without a second cut.
  return Cut(shortened, longest);
}

std::optional<PartLine> LeadingPartLine(std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    const std::string words = WordsOf(line);
    if (words.empty()) continue;
    const auto [command, name] = FirstWord(words);
    if (command != "part") return std::nullopt;
    return PartLine{number, name};
  }
  return std::nullopt;
}

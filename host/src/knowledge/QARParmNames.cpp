// The numbers the host appends to the names of the parameters it makes.
#include <cctype>
#include <string>

#include "qar/knowledge.h"

namespace {

// The digits of text from first to last (excluded) read as a number; 0 when there are none or any
// other character.
int DigitsBetween(const std::string& text, size_t first, size_t last) {
  if (first >= last) return 0;
  int number = 0;
  for (size_t i = first; i < last; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    number = number * 10 + (text[i] - '0');
  }
  return number;
}

}  // namespace

int GetDigitFromParamName(const QARUnicodeString& name) {
  const std::string& text = name.str();
  if (text.size() > 4 && text.ends_with("##")) {
    const size_t open = text.rfind("##", text.size() - 3);
    if (open != std::string::npos) return DigitsBetween(text, open + 2, text.size() - 2);
  }
  const size_t dot = text.rfind('.');
  return dot == std::string::npos ? 0 : DigitsBetween(text, dot + 1, text.size());
}

// Host strings: character counting, resizing, replacement and the number conversions. Formats come
// from callers, so each one is checked to hold one conversion of the right kind before it is used.
#include "qar/strings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The conversion character of a printf/scanf format holding exactly one conversion, with an
// optional 'l' length modifier, or 0 when the format holds none, several, or another shape.
struct Conversion {
  char kind = 0;
  bool longModifier = false;
};

Conversion SingleConversion(const char* format) {
  Conversion found;
  int count = 0;
  for (const char* p = format; p && *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    Conversion c;
    if (*p == 'l') {
      c.longModifier = true;
      ++p;
    }
    if (!*p) return {};
    c.kind = *p;
    found = c;
    ++count;
  }
  return count == 1 ? found : Conversion{};
}

bool IsIntConversion(const Conversion& c) { return !c.longModifier && (c.kind == 'd' || c.kind == 'i'); }
bool IsDoubleConversion(const Conversion& c) { return c.kind && std::strchr("eEfFgG", c.kind); }

}  // namespace

int QARUnicodeString::GetLengthInChar() const {
  int n = 0;
  for (unsigned char c : s_) n += !IsContinuationByte(c);
  return n;
}

void QARUnicodeString::Resize(int length) {
  if (length < 0) length = 0;
  int chars = 0;
  for (size_t i = 0; i < s_.size(); ++i) {
    if (IsContinuationByte(static_cast<unsigned char>(s_[i]))) continue;
    if (chars == length) {
      s_.resize(i);
      return;
    }
    ++chars;
  }
  s_.append(static_cast<size_t>(length - chars), ' ');
}

int QARUnicodeString::ReplaceAll(const QARUnicodeString& what, const QARUnicodeString& with) {
  if (what.s_.empty()) return 0;
  int count = 0;
  std::string result;
  size_t from = 0;
  for (size_t at = s_.find(what.s_); at != std::string::npos; at = s_.find(what.s_, from)) {
    result.append(s_, from, at - from).append(with.s_);
    from = at + what.s_.size();
    ++count;
  }
  result.append(s_, from, std::string::npos);
  s_ = std::move(result);
  return count;
}

int QARUnicodeString::BuildFromNum(int value, const char* format) {
  if (!IsIntConversion(SingleConversion(format))) return 0;
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, value);
  s_ = buffer;
  return 1;
}

int QARUnicodeString::BuildFromNum(double value, const char* format) {
  if (!IsDoubleConversion(SingleConversion(format))) return 0;
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, value);
  s_ = buffer;
  return 1;
}

int QARUnicodeString::ConvertToNum(int* value, const char* format) const {
  if (!value || !IsIntConversion(SingleConversion(format))) return 0;
  // The number the text begins with (after blanks); a text that holds none, or a number out of the
  // range of an int, converts to nothing.
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(s_.c_str(), &end, 10);
  if (end == s_.c_str() || errno == ERANGE || number < INT_MIN || number > INT_MAX) return 0;
  *value = static_cast<int>(number);
  return 1;
}

int QARUnicodeString::ConvertToNum(double* value, const char* format) const {
  if (!value || !IsDoubleConversion(SingleConversion(format))) return 0;
  char* end = nullptr;
  const double number = std::strtod(s_.c_str(), &end);
  if (end == s_.c_str()) return 0;
  *value = number;
  return 1;
}

char QARSysGetLocalDecimalChar() { return '.'; }

std::string QARTrimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

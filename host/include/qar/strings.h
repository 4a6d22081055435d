// Host strings: QARString (8-bit) and QARUnicodeString (text held as UTF-8), with the number
// conversions the panels use. Compare answers 0 for equal QARStrings, as the host does, but 2 for
// identical QARUnicodeStrings (and 0 otherwise), so callers that test "non-zero" mean "identical".
#pragma once

#include <string>
#include <string_view>

class QARUnicodeString;

class QARString {
 public:
  QARString() = default;
  QARString(const char* s) : s_(s ? s : "") {}
  QARString(std::string s) : s_(std::move(s)) {}
  QARString(std::string_view s) : s_(s) {}

  const char* CastToCharPtr() const { return s_.c_str(); }
  operator const char*() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  int GetLengthInChar() const { return static_cast<int>(s_.size()); }
  int GetLengthInByte() const { return static_cast<int>(s_.size()); }
  bool IsNull() const { return s_.empty(); }

  // 0 when equal, otherwise the sign of the byte-wise order.
  int Compare(const QARString& other) const { return s_ == other.s_ ? 0 : (s_ < other.s_ ? -1 : 1); }
  int compare(const QARString& other) const { return Compare(other); }

  QARString& Append(const QARString& other) {
    s_ += other.s_;
    return *this;
  }
  QARString& operator+=(const QARString& other) { return Append(other); }
  friend QARString operator+(const QARString& a, const QARString& b) { return QARString(a.s_ + b.s_); }
  friend bool operator==(const QARString& a, const QARString& b) { return a.s_ == b.s_; }
  friend bool operator==(const QARString& a, const char* b) { return a.s_ == (b ? b : ""); }
  friend bool operator<(const QARString& a, const QARString& b) { return a.s_ < b.s_; }

 private:
  std::string s_;
};

class QARUnicodeString {
 public:
  QARUnicodeString() = default;
  QARUnicodeString(const char* s) : s_(s ? s : "") {}
  QARUnicodeString(std::string s) : s_(std::move(s)) {}
  QARUnicodeString(const QARString& s) : s_(s.str()) {}

  // 2 when identical, 0 otherwise.
  int Compare(const QARUnicodeString& other) const { return s_ == other.s_ ? 2 : 0; }
  const char* ConvertToChar() const { return s_.c_str(); }
  QARString ConvertToString() const { return QARString(s_); }
  const std::string& str() const { return s_; }
  // Length in characters (code points), not bytes.
  int GetLengthInChar() const;
  int GetLengthInByte() const { return static_cast<int>(s_.size()); }
  bool IsNull() const { return s_.empty(); }

  QARUnicodeString& Append(const QARUnicodeString& other) {
    s_ += other.s_;
    return *this;
  }
  QARUnicodeString& operator+=(const QARUnicodeString& other) { return Append(other); }
  friend QARUnicodeString operator+(const QARUnicodeString& a, const QARUnicodeString& b) {
    return QARUnicodeString(a.s_ + b.s_);
  }
  friend bool operator==(const QARUnicodeString& a, const QARUnicodeString& b) { return a.s_ == b.s_; }

  // Cuts the text to length characters, or pads it with blanks up to that length.
  void Resize(int length);
  // Replaces every occurrence of what (not empty) by with, left to right; answers how many.
  int ReplaceAll(const QARUnicodeString& what, const QARUnicodeString& with);

  // Writes a number with a printf format holding exactly one conversion of the number's kind:
  // d or i for an int ("%d"), e, f or g for a double ("%g", "%le"); literal text may surround it.
  // Answers 1, or 0 (text unchanged) when the format does not fit the number.
  int BuildFromNum(int value, const char* format = "%d");
  int BuildFromNum(double value, const char* format = "%g");
  // Reads a number as scanf would with the format's conversion ("%d", "%le"): leading blanks are
  // skipped and reading stops at the first character that does not fit. Answers the count of
  // numbers read (1 or 0); value is left untouched when none was.
  int ConvertToNum(int* value, const char* format = "%d") const;
  int ConvertToNum(double* value, const char* format = "%le") const;

 private:
  std::string s_;
};

// The user's decimal separator. This host runs in the "C" locale: always '.'.
char QARSysGetLocalDecimalChar();

// text without its leading and trailing blanks (spaces, tabs, carriage returns), as the host's
// text files (catalogs, styles, scripts) are read.
std::string QARTrimmed(std::string_view text);

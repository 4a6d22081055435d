// Host strings: the two Compare conventions, number writing and reading with checked formats,
// resizing by characters and replacement.
#include <gtest/gtest.h>

#include "qar/strings.h"
#include "testkit/QARSessionTest.h"

namespace {

// Adds nothing to the shared fixture. The conversions report success as 1 and failure as 0, and a
// failed one leaves its target as it was.
class SystemStringsTest : public QARSessionTest {};

TEST_F(SystemStringsTest, CompareAnswersZeroForEqualStringsButTwoForIdenticalUnicodeStrings) {
  EXPECT_EQ(QARString("Pad").Compare("Pad"), 0);
  EXPECT_NE(QARString("Pad").Compare("Pocket"), 0);
  // A test for 0 means "equal" with QARString but "different" with QARUnicodeString, so code moved
  // from one type to the other must change its comparison.
  EXPECT_EQ(QARUnicodeString("Pad").Compare("Pad"), 2);
  EXPECT_EQ(QARUnicodeString("Pad").Compare("pad"), 0);
}

TEST_F(SystemStringsTest, BuildFromNumWritesWithFormatsOfTheNumbersKind) {
  struct Case {
    const char* format;
    bool isInt;
    int built;
    const char* text;
  };
  // A format is accepted when it holds exactly one conversion that fits the number. "%d" is
  // refused for a double, and "%ld" for an int because it expects a long.
  const Case cases[] = {
      {"%d", true, 1, "42"},     {"%d mm", true, 1, "42 mm"},
      {"%g", false, 1, "2.5"},   {"%le", false, 1, "2.500000e+00"},
      {"%d", false, 0, "old"},   {"%g", true, 0, "old"},
      {"%d %d", true, 0, "old"}, {"no conversion", true, 0, "old"},
      {"%ld", true, 0, "old"},
  };
  for (const Case& c : cases) {
    QARUnicodeString s("old");
    // The argument's type picks the overload: 42 is an int and 2.5 a double.
    int built = c.isInt ? s.BuildFromNum(42, c.format) : s.BuildFromNum(2.5, c.format);
    EXPECT_EQ(built, c.built) << c.format;
    EXPECT_EQ(s.str(), c.text) << c.format;
  }
}

TEST_F(SystemStringsTest, ConvertToNumReadsLikeScanfAndLeavesTheValueWhenNothingIsRead) {
  struct Case {
    const char* text;
    int read;
    double value;
  };
  // As with scanf, leading blanks are skipped and reading stops at the first character that does
  // not fit, so "  -0.25mm" gives -0.25.
  const Case cases[] = {{"1.5e3", 1, 1500.0}, {"  -0.25mm", 1, -0.25}, {"abc", 0, 7.0}, {"", 0, 7.0}};
  for (const Case& c : cases) {
    // Set again for each case, so that 7.0 afterwards means nothing was stored.
    double value = 7.0;
    EXPECT_EQ(QARUnicodeString(c.text).ConvertToNum(&value, "%le"), c.read) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
  int n = 0;
  EXPECT_EQ(QARUnicodeString("12").ConvertToNum(&n, "%d"), 1);
  EXPECT_EQ(n, 12);
  double d = 7.0;
  // "%d" would store an int into the memory of a double, so the mismatch is refused.
  EXPECT_EQ(QARUnicodeString("12").ConvertToNum(&d, "%d"), 0);
}

TEST_F(SystemStringsTest, ResizeCountsCharactersNotBytes) {
  // The accented letter takes two bytes in UTF-8. Cutting to two characters must keep three bytes,
  // and growing to four adds two blanks.
  QARUnicodeString s("\xC3\xA9t\xC3\xA9");  // three characters, five bytes
  EXPECT_EQ(s.GetLengthInChar(), 3);
  s.Resize(2);
  EXPECT_EQ(s.str(), "\xC3\xA9t");
  s.Resize(4);
  EXPECT_EQ(s.str(), "\xC3\xA9t  ");
  EXPECT_EQ(s.GetLengthInChar(), 4);
}

TEST_F(SystemStringsTest, ReplaceAllReplacesEveryOccurrenceOnce) {
  QARUnicodeString s("1.5.2");
  EXPECT_EQ(s.ReplaceAll(".", ","), 2);
  EXPECT_EQ(s.str(), "1,5,2");
  QARUnicodeString grow("aa");
  // Inserted text is not searched again. Otherwise each new "a" would match once more and the
  // replacement would never end.
  EXPECT_EQ(grow.ReplaceAll("a", "aa"), 2);
  EXPECT_EQ(grow.str(), "aaaa");
  EXPECT_EQ(grow.ReplaceAll("", "x"), 0);
}

}  // namespace

// The standards export's adaptor of thick surfaces, reached as the host reaches it: through the
// feature's late type.
#include <gtest/gtest.h>

#include "ThickSurfaceTestScene.h"

namespace {

class ThickSurfaceStandardsTest : public ThickSurfaceTestScene {
 protected:
  QARIPSDXMLStandards_var Adaptor() {
    StartThickSurface(false);
    return QARIPSDXMLStandards_var(Feature().get());
  }
};

TEST_F(ThickSurfaceStandardsTest, AKeyIsTheFeatureWordAPointAndTheName) {
  const QARIPSDXMLStandards_var adaptor = Adaptor();
  ASSERT_TRUE(adaptor);
  for (const char* name : {strThickSurfSmoothing, ""}) {
    QARString key;
    EXPECT_EQ(adaptor->GetStandardKey(QARString(name), key), S_OK);
    EXPECT_EQ(key.str(), std::string(strThickSurface) + "." + name);
  }
}

// A value text reads as its number whatever parameter it comes with; a text that matches nothing
// leaves the caller's number, and the answer is always done.
TEST_F(ThickSurfaceStandardsTest, ValueTextsReadAsTheirNumberWhateverTheParameter) {
  const QARIPSDXMLStandards_var adaptor = Adaptor();
  ASSERT_TRUE(adaptor);
  struct Case {
    const char* text;
    int value;
  };
  for (const Case& c : {Case{strNone, 0}, Case{strManual, 1}, Case{strAutomatic, 2}, Case{strLocal, 1},
                        Case{strGlobal, 2}, Case{"Sideways", 7}})
    for (const char* name : {strThickSurfSmoothing, strThickSurfRegularization, "Other"}) {
      SCOPED_TRACE(std::string(c.text) + " " + name);
      int value = 7;
      EXPECT_EQ(adaptor->GetValueFromString(QARString(name), QARString(c.text), value), S_OK);
      EXPECT_EQ(value, c.value);
    }
}

TEST_F(ThickSurfaceStandardsTest, NumbersWriteAsTheTextsOfTheirParameterOnly) {
  const QARIPSDXMLStandards_var adaptor = Adaptor();
  ASSERT_TRUE(adaptor);
  struct Case {
    const char* name;
    int value;
    const char* text;  // "kept": the caller's text stays
  };
  for (const Case& c : {Case{strThickSurfSmoothing, 0, strNone}, Case{strThickSurfSmoothing, 2, strAutomatic},
                        Case{strThickSurfSmoothing, 3, "kept"}, Case{strThickSurfRegularization, 1, strLocal},
                        Case{strThickSurfRegularization, 2, strGlobal}, Case{strThickSurfRegularization, 0, "kept"},
                        Case{"Other", 1, "kept"}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
    QARString text("kept");
    int value = c.value;
    EXPECT_EQ(adaptor->GetStringFromValue(QARString(c.name), text, value), S_OK);
    EXPECT_EQ(text.str(), c.text);
  }
}

}  // namespace

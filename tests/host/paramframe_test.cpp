// The classic in-panel parameter editor: a typed value goes to the parameter, unless the frame, the
// value or the parameter refuses it, and then nothing changes.
#include "qar/paramframe.h"

#include <gtest/gtest.h>

#include <limits>

#include "testkit/QARSessionTest.h"

namespace {

// The members are public because the case functions below reach them through a ParamFrameTest
// reference, which protected access would not allow.
class ParamFrameTest : public QARSessionTest {
 public:
  void SetUp() override {
    QARSessionTest::SetUp();
    window = new QARDlgFrame(nullptr, "Panel");
    // Adopt takes over the reference that came with the new parameter, so clearing the handle in
    // TearDown gives it up.
    parameter = QARIQvoParm_var::Adopt(QARCreateParameter("Length", QARParmLength, 20.0));
    frame = new QARQvoParamFrame(window, "LengthFrame", parameter, 0, QARUnicodeString("Length: "));
  }
  void TearDown() override {
    // The frame goes first, while its window and its parameter still exist.
    frame->Release();
    window->Release();
    parameter = nullptr;
    QARSessionTest::TearDown();
  }
  QARDlgFrame* window = nullptr;
  QARIQvoParm_var parameter;
  QARQvoParamFrame* frame = nullptr;
};

TEST_F(ParamFrameTest, ATypedValueValuatesTheParameterInPlace) {
  EXPECT_EQ(frame->GetShownValue().str(), "20mm");
  EXPECT_TRUE(frame->TypeValue(35.0));
  EXPECT_DOUBLE_EQ(parameter->GetRealValue(), 35.0);
  EXPECT_EQ(frame->GetShownValue().str(), "35mm");
}

TEST_F(ParamFrameTest, ARefusedValueLeavesTheParameterAsItWas) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture and receive the fixture as an
    // argument.
    void (*arrange)(ParamFrameTest&);
    double typed;
  };
  const Case cases[] = {
      {"not a number", [](ParamFrameTest&) {}, std::numeric_limits<double>::quiet_NaN()},
      {"infinite", [](ParamFrameTest&) {}, std::numeric_limits<double>::infinity()},
      {"insensitive frame", [](ParamFrameTest& t) { t.frame->SetSensitivity(QARDlgDisable); }, 35.0},
      {"read-only parameter", [](ParamFrameTest& t) { t.parameter->SetReadOnly(QARQvo::True); }, 35.0},
      {"out of range",
       [](ParamFrameTest& t) {
         auto* range = new QARParmManipulator;
         // Both limits are included, so 35 lies outside 0 to 30 while the starting value of 20
         // stays valid.
         range->SetRange(0.0, QARParmLimitIncluded, 30.0, QARParmLimitIncluded);
         t.parameter->SetManipulator(range);
         range->Release();
       },
       35.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh frame and parameter, or a disabled frame would refuse the later
    // values for the wrong reason. The framework has already run SetUp, so tearing down comes
    // first, and its final TearDown closes the last case.
    TearDown();
    SetUp();
    c.arrange(*this);
    EXPECT_FALSE(frame->TypeValue(c.typed));
    EXPECT_DOUBLE_EQ(parameter->GetRealValue(), 20.0);
  }
}

}  // namespace

namespace {

class TextParameterTest : public QARSessionTest {};

// A text parameter takes texts only, tells its subscribers once per real change, and a number
// parameter takes no text.
TEST_F(TextParameterTest, ATextParameterTakesTextsOnlyAndTellsEachChange) {
  QARIQvoParm_var text = QARIQvoParm_var::Adopt(QARCreateTextParameter("Description", QARUnicodeString("D6")));
  QARIQvoParm_var length = QARIQvoParm_var::Adopt(QARCreateParameter("Length", QARParmLength, 20.0));
  int changes = 0;
  QARIParmEvents_var events(text);
  // Without the events interface there would be no dispatcher to subscribe to, so the test stops
  // here.
  ASSERT_TRUE(events);
  const unsigned id = events->GetDispatcher()->AddCallback([&](QARNotification*) { ++changes; });
  EXPECT_EQ(text->Show().str(), "D6");
  // A number is refused even though the text "D6" contains a digit.
  EXPECT_TRUE(FAILED(text->Valuate(8.0)));
  EXPECT_TRUE(SUCCEEDED(text->ValuateText(QARUnicodeString("D8"))));
  // Setting the same text again succeeds but is no change, so the count stays at 1.
  EXPECT_TRUE(SUCCEEDED(text->ValuateText(QARUnicodeString("D8"))));
  EXPECT_EQ(text->GetTextValue().str(), "D8");
  EXPECT_EQ(changes, 1);
  text->SetReadOnly(QARQvo::True);
  // Being read-only refuses the new text and the old one stays.
  EXPECT_TRUE(FAILED(text->ValuateText(QARUnicodeString("D10"))));
  EXPECT_EQ(text->Show().str(), "D8");
  EXPECT_TRUE(FAILED(length->ValuateText(QARUnicodeString("D10"))));
  EXPECT_EQ(length->Show().str(), "20mm");
  // The callback refers to a local counter, so it must leave before the test ends.
  events->GetDispatcher()->RemoveCallback(id);
}

}  // namespace

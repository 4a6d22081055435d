// What the host's parameter editors, classic and widget, do with a typed value that the parameter
// does not take: the host's message in a blocking window, the last accepted value kept and shown,
// nothing journaled; a read-only parameter refuses without a word, and a value in range is taken
// and journaled as before.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// One editor of either generation, bound to the box pad's length (20mm, held in the part, so that
// a value taken is journaled).
struct Editor {
  // Answers true when the value was taken. Both generations are reduced to these two functions, so
  // the tests need not know which one they drive.
  std::function<bool(double)> type;
  std::function<std::string()> shown;
};

class ParamFrameRangesTest : public QARSessionTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    length_ = QARIQvoParm_var(box_.pad->GetObject("Length"));
    ASSERT_TRUE(length_);
    // Recording starts after the part is built, so the journal holds nothing but what the editor
    // does.
    QARMacroJournal::StartRecording();
    if (GetParam()) {
      widgetPanel_ = new QARVidCtl(nullptr, "Panel");
      widgetFrame_ = new QARKstVidParameterFrame(widgetPanel_, "DepthTopParmCtrl");
      InitializeVidFrameParameter(widgetPanel_, length_.get(), widgetFrame_, "Editor", QARQvo::QARQvoNoLabel);
      // The widget frame answers a result code and the classic one a bool; SUCCEEDED brings both
      // to the same form.
      editor_ = {[this](double value) { return SUCCEEDED(widgetFrame_->TypeValue(value)); },
                 [this] { return widgetFrame_->GetText().str(); }};
    } else {
      classicPanel_ = new QARDlgFrame(nullptr, "Panel");
      classicFrame_ = new QARQvoParamFrame(classicPanel_, "FraEnd2", length_, 0, QARUnicodeString("Length: "));
      editor_ = {[this](double value) { return classicFrame_->TypeValue(value); },
                 [this] { return classicFrame_->GetShownValue().str(); }};
    }
  }
  void TearDown() override {
    // Frames go before the panels that hold them. The pair of the generation not under test is
    // still null and is skipped.
    for (QARBaseUnknown* made : std::vector<QARBaseUnknown*>{widgetFrame_, widgetPanel_, classicFrame_, classicPanel_})
      if (made) made->Release();
    // The member handle outlives this method, so it is cleared by hand to let go of the parameter
    // before the session ends.
    length_ = nullptr;
    QARSessionTest::TearDown();
  }
  static std::vector<QARRecord> Windows() { return QARGetRecords(QARRecordKind::WindowShown); }

  QARTestBoxPart box_{};
  QARIQvoParm_var length_;
  Editor editor_;
  QARVidCtl* widgetPanel_ = nullptr;
  QARKstVidParameterFrame* widgetFrame_ = nullptr;
  QARDlgFrame* classicPanel_ = nullptr;
  QARQvoParamFrame* classicFrame_ = nullptr;
};

TEST_P(ParamFrameRangesTest, AValueOutOfRangeIsRefusedWithTheHostsMessageAndNothingJournaled) {
  // The last value lies just 1 beyond the upper limit of 1e6, the others far out on either side.
  for (double typed : {1e308, -1e308, 1e6 + 1.0}) {
    SCOPED_TRACE(typed);
    // Records add up over the loop, so each round compares with its own start: from 0 to 1, 1 to 2
    // and 2 to 3 windows.
    const size_t before = Windows().size();
    EXPECT_FALSE(editor_.type(typed));
    EXPECT_EQ(length_->GetRealValue(), 20.0);
    EXPECT_EQ(editor_.shown(), "20mm");
    ASSERT_EQ(Windows().size(), before + 1);
    const QARRecord shown = Windows().back();
    EXPECT_EQ(shown.subject, "QARParmValueRefused");
    EXPECT_EQ(shown.name, "Value refused");
    EXPECT_EQ(shown.catalog, "QARQvoParamFrame");
    EXPECT_EQ(shown.key, "ValueOutOfRange");
    // The refused value is written by the parameter itself, so the expected text follows its
    // format for numbers and units.
    EXPECT_EQ(shown.text, "Length takes a value from -1e+06mm to 1e+06mm: " + length_->ShowValue(typed).str() +
                              " is refused and Length stays 20mm.");
  }
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

TEST_P(ParamFrameRangesTest, TheMessageNamesTheManipulatorsNarrowerLimitsAndANumberThatIsNone) {
  auto* range = new QARParmManipulator;
  // The first pair is the lower limit, 0 and itself excluded. The second has no limit, so its 0.0
  // does not count and the message falls back to 1e+06mm.
  range->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit);
  length_->SetManipulator(range);
  // The test gives up its own reference; the range still works for the parameter in the next line.
  range->Release();
  EXPECT_FALSE(editor_.type(-2.0));
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Windows()[0].text,
            "Length takes a value from 0mm (excluded) to 1e+06mm: -2mm is refused and Length stays 20mm.");

  EXPECT_FALSE(editor_.type(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(editor_.type(std::numeric_limits<double>::infinity()));
  const std::vector<QARRecord> windows = Windows();
  ASSERT_EQ(windows.size(), 3u);
  // Window 0 belongs to the -2 refused above; 1 and 2 come from the NaN and the infinity.
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(windows[i].key, "ValueNotFinite");
    EXPECT_EQ(windows[i].text, "Length takes a finite number only: Length stays 20mm.");
  }
  EXPECT_EQ(length_->GetRealValue(), 20.0);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

TEST_P(ParamFrameRangesTest, AReadOnlyParameterRefusesWithoutAWordAndAValueInRangeIsTakenAndJournaled) {
  length_->SetReadOnly(QARQvo::True);
  // The value is out of range as well, yet no window comes up: being read-only outweighs the range
  // message.
  EXPECT_FALSE(editor_.type(1e308));
  EXPECT_TRUE(Windows().empty());
  length_->SetReadOnly(QARQvo::False);

  EXPECT_FALSE(editor_.type(1e308));
  // Exactly the upper limit, which is included.
  EXPECT_TRUE(editor_.type(1e6));
  EXPECT_EQ(length_->GetRealValue(), 1e6);
  EXPECT_EQ(editor_.shown(), "1e+06mm");
  // The one window is that of the 1e308 refused just before; the accepted value adds none.
  EXPECT_EQ(Windows().size(), 1u);
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{"parameter1.put_Value 1e+06"});
}

// Without a window (the toolkit could make none) the value is refused all the same.
TEST_P(ParamFrameRangesTest, AValueOutOfRangeIsRefusedWhenNoWindowCanBeMade) {
  // Has to come right before the typed value, as it makes the next window creation fail, whoever
  // asks for it.
  QARDlgFailNextWindowCreation();
  EXPECT_FALSE(editor_.type(1e308));
  EXPECT_EQ(length_->GetRealValue(), 20.0);
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

// The flag reaches SetUp through GetParam(): false builds the classic editor, true the widget one.
INSTANTIATE_TEST_SUITE_P(BothGenerations, ParamFrameRangesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace

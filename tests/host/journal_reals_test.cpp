// A real typed in a parameter editor, classic or widget, is journaled with every digit it has: the
// macro line reads back as the very double typed, and the journal replayed on a fresh copy of the
// model gives the parameter that same value, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/paramframe.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

struct TypedReal {
  const char* name;
  double typed;
  const char* journaled;
};

const TypedReal kTypedReals[] = {
    {"JustBelowAMillion", 999999.0, "999999"},
    {"AHalfBelowAMillion", 999999.5, "999999.5"},
    {"ATenth", 0.1, "0.1"},
    {"AThirdWithAllItsDigits", 0.3333333333333333, "0.3333333333333333"},
    {"MoreThanSixDigits", 123456.789, "123456.789"},
    {"AWholeNumber", 35.0, "35"},
    {"AMillion", 1e6, "1e+06"},
};

void PrintTo(const TypedReal& real, std::ostream* out) { *out << real.name; }

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The value a macro line's last argument reads as.
double ReadBack(const std::string& line) {
  const std::string text = line.substr(line.rfind(' ') + 1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc());
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return value;
}

class JournalRealsTest : public QARSessionTest, public ::testing::WithParamInterface<std::tuple<bool, TypedReal>> {
 public:
  static QARIQvoParm_var LengthOf(const QARTestBoxPart& box) { return QARIQvoParm_var(box.pad->GetObject("Length")); }

  // Types value into an editor of the pad's length of the generation asked for.
  static bool Type(bool widget, QARIQvoParm* length, double value) {
    if (widget) {
      auto* panel = new QARVidCtl(nullptr, "Panel");
      auto* frame = new QARKstVidParameterFrame(panel, "DepthTopParmCtrl");
      InitializeVidFrameParameter(panel, length, frame, "Editor", QARQvo::QARQvoNoLabel);
      const bool taken = SUCCEEDED(frame->TypeValue(value));
      frame->Release();
      panel->Release();
      return taken;
    }
    auto* panel = new QARDlgFrame(nullptr, "Panel");
    auto* frame = new QARQvoParamFrame(panel, "FraEnd2", QARIQvoParm_var(length), 0, QARUnicodeString("Length: "));
    const bool taken = frame->TypeValue(value);
    frame->Release();
    panel->Release();
    return taken;
  }
};

TEST_P(JournalRealsTest, ATypedRealIsJournaledExactlyAndReplaysToTheSameValue) {
  const auto& [widget, real] = GetParam();
  QARMacroJournal::StartRecording();
  const QARTestBoxPart box = QARBuildBoxPart();
  const int before = QARMacroJournal::GetItemCount();
  ASSERT_TRUE(Type(widget, LengthOf(box).get(), real.typed));
  EXPECT_EQ(Bits(LengthOf(box)->GetRealValue()), Bits(real.typed));

  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], std::string("parameter1.put_Value ") + real.journaled);
  EXPECT_EQ(Bits(ReadBack(lines[0])), Bits(real.typed)) << lines[0];

  const QARMacroScript script = QARMacroScript::Capture(box.part, before + 1);
  QARResetSession();
  const QARTestBoxPart fresh = QARBuildBoxPart();
  ASSERT_EQ(script.Replay(fresh.part), "");
  EXPECT_EQ(Bits(LengthOf(fresh)->GetRealValue()), Bits(real.typed));
}

// A value whoever follows the parameter gives back as it is valuated was refused by the model: no
// macro line records it, while one taken, and one typed again as the parameter holds it, are.
class JournalGivenBackTest : public QARSessionTest {};

TEST_F(JournalGivenBackTest, AValueGivenBackAtOnceIsNotJournaled) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARMacroJournal::StartRecording();
    const QARTestBoxPart box = QARBuildBoxPart();
    const QARIQvoParm_var length = JournalRealsTest::LengthOf(box);
    const double kept = length->GetRealValue();
    QARIParmEvents_var events(length);
    ASSERT_TRUE(events);
    bool givingBack = false;
    const unsigned id = events->GetDispatcher()->AddCallback([&](QARNotification*) {
      if (givingBack || length->GetRealValue() < 1000.0) return;
      givingBack = true;
      length->Valuate(kept);
      givingBack = false;
    });
    EXPECT_TRUE(JournalRealsTest::Type(widget, length.get(), 5000.0));
    EXPECT_EQ(length->GetRealValue(), kept);
    EXPECT_TRUE(QARMacroJournal::GetLines().empty());
    EXPECT_TRUE(JournalRealsTest::Type(widget, length.get(), kept));
    EXPECT_TRUE(JournalRealsTest::Type(widget, length.get(), 35.0));
    EXPECT_EQ(QARMacroJournal::GetLines(),
              (std::vector<std::string>{"parameter1.put_Value " + std::to_string(static_cast<int>(kept)),
                                        "parameter1.put_Value 35"}));
    events->GetDispatcher()->RemoveCallback(id);
    QARMacroJournal::StopRecording();
    QARResetSession();
  }
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, JournalRealsTest,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kTypedReals)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, TypedReal>>& info) {
                           return std::string(std::get<0>(info.param) ? "Widget" : "Classic") + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace

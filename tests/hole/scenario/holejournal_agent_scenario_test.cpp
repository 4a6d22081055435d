// The macro journal of a hole's changes while its definition command runs: each change the hole
// or its limit publishes becomes one entry on the hole's (or the limit's) automation object, a type
// change records the new type's values, nothing is written without an active journal or once the
// command has handed the hole away, and a recorded macro replays the user's edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../HoleScenario.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtHoleOriginAgent.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "testkit/QARSamplePart.h"

namespace {

using HoleJournalAgentTest = HoleScenarioTest;
using Lines = HoleScenarioTest::Lines;

// A parameter's recording without the parameter's name, which counts the parameters met so far.
std::string Unnamed(const std::string& line) {
  const size_t dot = line.find(".put_Value ");
  return line.rfind("parameter", 0) == 0 && dot != std::string::npos ? line.substr(dot + 1) : line;
}

Lines Unnamed(const Lines& lines) {
  Lines out;
  for (const std::string& line : lines) out.push_back(Unnamed(line));
  return out;
}

// The mode is the opposite of the threading: 1 for a plain hole, 0 for a threaded one.
TEST_F(HoleJournalAgentTest, TheThreadingModeIsOneForAPlainHoleAndZeroForAThreadedOne) {
  ASSERT_NE(CreateOnTop(), nullptr);
  size_t before = Journal().size();
  user.Check("ChkTh", true);
  ASSERT_TRUE(Hole()->IsThreaded());
  Lines written = JournalFrom(before);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), "hole1.put_ThreadingMode 0");
  before = Journal().size();
  user.Check("ChkTh", false);
  ASSERT_FALSE(Hole()->IsThreaded());
  written = JournalFrom(before);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), "hole1.put_ThreadingMode 1");
}

// The mode a macro replays is the user's threading, whichever way the user left it.
class HoleThreadingReplayTest : public HoleScenarioTest, public testing::WithParamInterface<bool> {};

TEST_P(HoleThreadingReplayTest, AReplayedMacroThreadsTheHoleAsTheUserLeftIt) {
  const bool threaded = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  if (!threaded) user.Check("ChkTh", false);
  user.OK();
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const QARSamplePart fresh = QARBuildSamplePart();
  QARMacroScript::Renaming made;
  EXPECT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  QARINewHole_var replayed(fresh.part->FindByName(made[0].second.c_str()));
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->IsThreaded() != 0, threaded);
}

INSTANTIATE_TEST_SUITE_P(Threading, HoleThreadingReplayTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Threaded" : "Plain"); });

// A type change writes the type, then the new type's values as a creation records them.
struct TypeRecordCase {
  const char* name;
  int csMode;  // the countersink mode the hole holds before the change
  int cdMode;  // the counterdrill mode
  QARPrtHoleType type;
  Lines written;  // parameters without their names
};

class HoleTypeRecordTest : public HoleScenarioTest, public testing::WithParamInterface<TypeRecordCase> {};

TEST_P(HoleTypeRecordTest, ATypeChangeWritesTheTypeThenItsValues) {
  const TypeRecordCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  HoleSpec()->SetAttribute("CSMode", c.csMode);
  HoleSpec()->SetAttribute("CDMode", c.cdMode);
  const size_t before = Journal().size();
  Hole()->SetType(c.type);
  EXPECT_EQ(Unnamed(JournalFrom(before)), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Types, HoleTypeRecordTest,
    testing::Values(TypeRecordCase{"Simple", 0, 0, PrtHoleSimple, {"hole1.put_Type 0"}},
                    TypeRecordCase{"Tapered", 0, 0, PrtHoleTapered, {"hole1.put_Type 1", "put_Value 6"}},
                    TypeRecordCase{
                        "Counterbored", 0, 0, PrtHoleCounterbored, {"hole1.put_Type 2", "put_Value 20", "put_Value 3"}},
                    TypeRecordCase{"CountersunkModeTwo",
                                   2,
                                   0,
                                   PrtHoleCountersunk,
                                   {"hole1.put_Type 3", "hole1.put_CounterSunkMode 2", "put_Value 20", "put_Value 90"}},
                    TypeRecordCase{"CounterdrilledModeZero",
                                   0,
                                   0,
                                   PrtHoleCounterdrilled,
                                   {"hole1.put_Type 4", "put_Value 20", "put_Value 3", "put_Value 90",
                                    "hole1.put_CounterDrilledMode 0"}},
                    TypeRecordCase{"CounterdrilledModeOne",
                                   0,
                                   1,
                                   PrtHoleCounterdrilled,
                                   {"hole1.put_Type 4", "put_Value 20", "put_Value 3", "put_Value 90",
                                    "hole1.put_CounterDrilledMode 1", "put_Value 15"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each published change is one entry on its object.
TEST_F(HoleJournalAgentTest, EachChangeOfTheHoleOrItsLimitIsOneEntryOnItsObject) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const size_t before = Journal().size();
  Hole()->SetAnchorMode(1);
  Hole()->SetBottomType(PrtHoleVBottom);
  Hole()->SetThreadSide(1);
  Hole()->SetThreadSide(0);
  Hole()->Reverse();
  Hole()->SetDirectionElement(QARISpecObject_var());
  Hole()->SetLimit(PrtLimitUpToLast, QARISpecObject_var());
  EXPECT_EQ(JournalFrom(before),
            (Lines{"hole1.put_AnchorMode 1", "hole1.put_BottomType 1", "hole1.put_ThreadSide 1",
                   "hole1.put_ThreadSide 0", "hole1.Reverse", "hole1.SetDirection Nothing", "limit1.put_LimitMode 2"}));
}

TEST_F(HoleJournalAgentTest, TheModesOfTheCountersinkAndTheCounterdrillAreWrittenAsTheMacroKnowsThem) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Countersunk");
  const struct {
    int mode;
    const char* written;
  } sunk[] = {
      {1, "hole1.put_CounterSunkMode 1"}, {2, "hole1.put_CounterSunkMode 2"}, {0, "hole1.put_CounterSunkMode 0"}};
  for (const auto& c : sunk) {
    const size_t before = Journal().size();
    QARICounterSunkHole_var(Hole())->SetMode(c.mode);
    const Lines written = JournalFrom(before);
    ASSERT_FALSE(written.empty()) << c.mode;
    EXPECT_EQ(written.front(), c.written);
  }
  user.Select("ComboTyp", "Counterdrilled");
  for (const auto& c :
       {std::pair{1, "hole1.put_CounterDrilledMode 1"}, std::pair{0, "hole1.put_CounterDrilledMode 0"}}) {
    const size_t before = Journal().size();
    QARIPrtCDSHoleManagement_var(Hole())->SetMode(c.first);
    const Lines written = JournalFrom(before);
    ASSERT_FALSE(written.empty()) << c.first;
    EXPECT_EQ(written.front(), c.second);
  }
}

TEST_F(HoleJournalAgentTest, ADraggedPositionIsWrittenAsTheHolesOrigin) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  const size_t before = Journal().size();
  {
    QARScriptedUser::Drag<QARPrtHoleOriginAgent> drag(*Definition()->GetOriginHandle());
    drag.By(QARMathVector(5, -4, 0));
  }
  const Lines written = JournalFrom(before);
  EXPECT_NE(std::find(written.begin(), written.end(), "hole1.SetOrigin 35, 16, 20"), written.end())
      << testing::PrintToString(written);
}

TEST_F(HoleJournalAgentTest, ADraggedDepthRecordsTheLimitsLength) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const size_t before = Journal().size();
  {
    QARScriptedUser::Drag<QARPrtHoleBottomAgent> drag(*Definition()->GetBottomHandle());
    drag.By(4.0);
  }
  EXPECT_EQ(Unnamed(JournalFrom(before)), Lines{"put_Value 14"});
}

TEST_F(HoleJournalAgentTest, NothingIsWrittenWithoutAnActiveJournal) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const Lines before = Journal();
  QARMacroJournal::StopRecording();
  Hole()->SetAnchorMode(1);
  Hole()->SetThreaded(1);
  Hole()->Reverse();
  QARMacroJournal::StartRecording();
  EXPECT_EQ(Journal(), before);
}

TEST_F(HoleJournalAgentTest, AHoleTheCommandNoLongerHoldsIsNotWatched) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARINewHole_var hole(Hole());
  user.Cancel();
  ASSERT_TRUE(hole);
  const size_t after = Journal().size();
  hole->SetAnchorMode(1);
  hole->Reverse();
  EXPECT_EQ(Journal().size(), after);
}

}  // namespace

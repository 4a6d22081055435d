// The values of a direction of a rectangular pattern, typed in either panel: each driving mode
// derives its third value from the two the user types, gives the derived one its read-only access
// and journals the mode; a count of 0, a negative count or a count that cannot be held is refused
// with its message and changes nothing; a count of 1 in both directions is reported; a length typed
// journals the spacing and the count it leaves; the unequal spacings follow the count.
#include <gtest/gtest.h>

#include <limits>

#include "RectPatternScenario.h"
#include "qar/widgets.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

using RectPatternValuesScenarioTest = RectPatternScenarioTest;
using Value = RectPatternScene::Value;

struct DerivationCase {
  const char* name;
  int mode;        // of direction 1, set in the pattern before the edit
  double spacing;  // of direction 1, in the pattern
  std::vector<std::pair<Value, const char*>> typed;
  int count;  // what the panel then shows for direction 1
  double spacingShown;
  double length;
};

class RectPatternDerivationScenarioTest : public RectPatternScene,
                                          public testing::WithParamInterface<std::tuple<Generation, DerivationCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    RectPatternScene::SetUp();
  }
};

// Counts of 3 and 2 at first; the length the panel opens with is (count - 1) x spacing.
const DerivationCase kDerivations[] = {
    {"InstancesAndSpacing_CountTyped", 1, 30.0, {{Value::Count, "4"}}, 4, 30.0, 90.0},
    {"InstancesAndSpacing_SpacingTyped", 1, 30.0, {{Value::Spacing, "25"}}, 3, 25.0, 50.0},
    {"InstancesAndLength_LengthTyped", 0, 30.0, {{Value::Length, "100"}}, 3, 50.0, 100.0},
    {"InstancesAndLength_CountTyped", 0, 30.0, {{Value::Count, "4"}}, 4, 20.0, 60.0},
    {"InstancesAndLength_OneInstance", 0, 30.0, {{Value::Count, "1"}, {Value::Length, "80"}}, 1, 0.0, 80.0},
    {"SpacingAndLength_LengthTyped", 2, 10.0, {{Value::Length, "45"}}, 5, 10.0, 45.0},
    {"SpacingAndLength_SpacingTyped", 2, 10.0, {{Value::Spacing, "15"}}, 2, 15.0, 20.0},
    {"SpacingAndLength_TenByThree", 2, 3.0, {{Value::Length, "10"}}, 4, 3.0, 10.0},
};

TEST_P(RectPatternDerivationScenarioTest, TheModeDerivesTheThirdValueAndThePatternTakesIt) {
  const DerivationCase& c = std::get<1>(GetParam());
  PatternSpec spec;
  spec.mode1 = c.mode;
  spec.spacing1 = c.spacing;
  MakeScene(spec);
  OpenEdit();
  for (const auto& [value, text] : c.typed) Type(value, 1, text);
  EXPECT_EQ(Shown(Value::Count, 1), c.count);
  EXPECT_NEAR(Shown(Value::Spacing, 1), c.spacingShown, 1e-9);
  EXPECT_NEAR(Shown(Value::Length, 1), c.length, 1e-9);
  // The other direction is left as it was.
  EXPECT_EQ(Shown(Value::Count, 2), 2);
  EXPECT_NEAR(Shown(Value::Spacing, 2), 20.0, 1e-9);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(Count(1), c.count);
  EXPECT_NEAR(Spacing(1), c.spacingShown, 1e-9);
  EXPECT_EQ(Mode(1), c.mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, RectPatternDerivationScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kDerivations)),
                         [](const testing::TestParamInfo<std::tuple<Generation, DerivationCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

// Choosing a mode stores it in the pattern and journals it (1 for unequal spacing, 0 otherwise);
// the two values it drives may be typed, the one it derives is shown only.
TEST_P(RectPatternValuesScenarioTest, EachModeIsStoredJournaledAndGivesTheDerivedValueItsReadOnlyAccess) {
  struct Case {
    int mode;
    int countAccess, spacingAccess, lengthAccess;
    const char* journal;
  };
  const Case cases[] = {{0, 3, 1, 3, "put_FirstRectangularPatternParameters 0"},
                        {2, 1, 3, 3, "put_FirstRectangularPatternParameters 0"},
                        {1, 3, 3, 1, "put_FirstRectangularPatternParameters 0"},
                        {3, 3, 3, 1, "put_FirstRectangularPatternParameters 1"}};
  OpenEdit();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    const size_t mark = Journal().size();
    SelectMode(1, c.mode);
    EXPECT_EQ(Mode(1), c.mode);
    EXPECT_EQ(ShownMode(1), c.mode);
    ASSERT_FALSE(CallsSince(mark).empty());
    EXPECT_EQ(CallsSince(mark).front(), c.journal);
    EXPECT_EQ(AccessOf(Value::Count, 1), c.countAccess);
    if (c.mode != 3) {
      EXPECT_EQ(AccessOf(Value::Spacing, 1), c.spacingAccess);
    }
    EXPECT_EQ(AccessOf(Value::Length, 1), c.lengthAccess);
  }
  // The second direction kept its own mode.
  EXPECT_EQ(Mode(2), 1);
  user->Cancel();
}

// Counts the pattern cannot make are refused with their message; the pattern, the panel and the
// preview keep what they had.
TEST_P(RectPatternValuesScenarioTest, ACountOfZeroANegativeOrAnOverflowingCountIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    int mode;
    Value value;
    const char* typed;
    const char* key;  // empty: an error message whatever its key
  };
  const Case cases[] = {{"zero", 1, Value::Count, "0", "PrtPattInp12"},
                        {"zero in instances and length", 0, Value::Count, "0", "PrtPattInp12"},
                        {"negative", 1, Value::Count, "-2", "PrtPattInp12"},
                        {"beyond an integer", 1, Value::Count, "3000000000", ""},
                        {"a length no count can reach", 2, Value::Length, "1e15", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PatternSpec spec;
    spec.mode1 = c.mode;
    MakeScene(spec);
    OpenEdit();
    const Offsets preview = PreviewOffsets();
    const double spacing = Shown(Value::Spacing, 1);
    const double length = Shown(Value::Length, 1);
    const size_t shownBefore = ShownKeys().size();
    try {
      Type(c.value, 1, c.typed);
    } catch (const ScriptFailure&) {
      // An editor may refuse the value itself; what matters is what the user is told and kept.
    }
    const std::vector<std::string> keys = ShownKeys();
    ASSERT_EQ(keys.size(), shownBefore + 1);
    if (*c.key) {
      EXPECT_EQ(keys.back(), c.key);
    }
    EXPECT_EQ(Count(1), 3);
    EXPECT_EQ(Shown(Value::Count, 1), 3);
    EXPECT_DOUBLE_EQ(Shown(Value::Spacing, 1), spacing);
    if (c.value != Value::Length) {
      EXPECT_DOUBLE_EQ(Shown(Value::Length, 1), length);
    }
    EXPECT_GT(Shown(Value::Spacing, 1), 0.0);
    EXPECT_EQ(PreviewOffsets(), preview);
    user->Cancel();
  }
}

// A count the pattern refuses is not journaled: the macro of the OK holds no value of that count,
// and played again on the pattern as it was it gives the pattern the model kept.
TEST_P(RectPatternValuesScenarioTest, ARefusedCountIsNotJournaledAndTheMacroReplaysToTheCountKept) {
  for (const char* typed : {"0", "-2147483648", "2000000"}) {
    SCOPED_TRACE(typed);
    MakeScene({});
    QARReplayOverAnUndo replay;
    OpenEdit();
    try {
      Type(Value::Count, 1, typed);
    } catch (const ScriptFailure&) {
      // An editor may refuse the value itself; what matters is what the pattern and the macro keep.
    }
    user->OK();
    EXPECT_EQ(Count(1), 3);
    const QARIQvoParm_var count = Rect()->GetCountParameter(1);
    for (int i = replay.FirstItem(); i <= QARMacroJournal::GetItemCount(); ++i) {
      const QARCallTrac2* item = QARMacroJournal::GetItem(i);
      const QARIQvoParm_var receiver(item->GetReceiver());
      EXPECT_FALSE(item->GetMethod() == "put_Value" && receiver && receiver->GetImpl() == count->GetImpl())
          << QARMacroJournal::Print();
    }
    replay.Undo(box.part);
    EXPECT_EQ(replay.Replay(box.part), "");
    EXPECT_EQ(Count(1), 3);
    QARMacroJournal::StartRecording();
  }
}

// A count the grid cannot hold is refused as soon as it is typed, even when the widget toolkit
// loses the panel's events: the pattern keeps its count, and the macro of the OK, played again on
// the pattern as it was, gives the same pattern.
TEST_P(RectPatternValuesScenarioTest, AnOverflowingCountTypedWhileThePanelsEventsAreLostIsRefusedAndReplays) {
  QARReplayOverAnUndo replay;
  OpenEdit();
  const size_t shownBefore = ShownKeys().size();
  QARVidSetEventFactoryAbsent(true);
  try {
    Type(Value::Count, 1, "1500000");
  } catch (const ScriptFailure&) {
    // An editor may refuse the value itself; what matters is what the pattern keeps.
  }
  QARVidSetEventFactoryAbsent(false);
  const std::vector<std::string> keys = ShownKeys();
  ASSERT_EQ(keys.size(), shownBefore + 1);
  EXPECT_EQ(keys.back(), "PrtPattInp12");
  EXPECT_EQ(Count(1), 3);
  user->OK();
  EXPECT_EQ(Count(1), 3);
  replay.Undo(box.part);
  EXPECT_EQ(replay.Replay(box.part), "");
  EXPECT_EQ(Count(1), 3);
  const QARIParmManipulator_var range = Rect()->GetRowParameter(1)->GetManipulator();
  ASSERT_TRUE(range);
  double lower = 0.0, upper = 0.0;
  int lowerKind = 0, upperKind = 0;
  range->GetRange(lower, lowerKind, upper, upperKind);
  EXPECT_EQ(upper, 3.0);
}

// One instance in one direction is a pattern along the other; one in both is reported.
TEST_P(RectPatternValuesScenarioTest, ACountOfOneIsTakenWhileTheOtherDirectionHasMoreAndReportedWhenBothHaveOne) {
  OpenEdit();
  Type(Value::Count, 2, "1");
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Count(2), 1);
  Type(Value::Count, 1, "1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp6"});
  user->Cancel();
}

// A length typed journals the spacing of its direction, then its count, as they then stand.
TEST_P(RectPatternValuesScenarioTest, ALengthTypedJournalsTheSpacingThenTheCountItLeaves) {
  PatternSpec spec;
  spec.mode1 = 0;
  MakeScene(spec);
  OpenEdit();
  const size_t mark = Journal().size();
  Type(Value::Length, 1, "100");
  const std::vector<std::string> calls = CallsSince(mark);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
            (std::vector<std::string>{"put_Value 50", "put_Value 3"}));
  user->Cancel();
}

// A spacing typed while count and spacing drive: the length it gives is the panel's own, which no
// macro can name; the command journals the direction's spacing as typed, then its count, each on
// its own parameter.
TEST_P(RectPatternValuesScenarioTest, ASpacingTypedJournalsTheSpacingThenTheCountNotTheLength) {
  OpenEdit();
  const int mark = QARMacroJournal::GetItemCount();
  Type(Value::Spacing, 1, "40");
  EXPECT_DOUBLE_EQ(Shown(Value::Length, 1), 80.0);
  struct Entry {
    std::string receiverInterface;
    QARBaseUnknown* receiver;
    std::string line;
  };
  std::vector<Entry> entries;
  const std::vector<std::string> lines = Journal();
  for (int k = mark + 1; k <= QARMacroJournal::GetItemCount(); ++k) {
    const QARCallTrac2* item = QARMacroJournal::GetItem(k);
    ASSERT_NE(item, nullptr);
    entries.push_back({item->GetReceiverInterface(), item->GetReceiver(), lines[k - 1]});
  }
  const QARBaseUnknown* spacing = Rect()->GetSpacingParameter(1)->GetImpl();
  const QARBaseUnknown* count = Rect()->GetCountParameter(1)->GetImpl();
  const auto at = [&](size_t k, const char* receiverInterface, const QARBaseUnknown* receiver, const char* value) {
    const Entry& entry = entries[k];
    return entry.receiverInterface == receiverInterface && entry.receiver && entry.receiver->GetImpl() == receiver &&
           entry.line.find(std::string("put_Value ") + value) != std::string::npos;
  };
  bool spacingThenCount = false;
  for (size_t k = 0; k + 1 < entries.size(); ++k)
    spacingThenCount =
        spacingThenCount || (at(k, "OrvekDimension", spacing, "40") && at(k + 1, "OrvekIntParam", count, "3"));
  EXPECT_TRUE(spacingThenCount) << JournalSince(lines.size() - entries.size());
  for (const Entry& entry : entries) EXPECT_EQ(entry.line.find("put_Value 80"), std::string::npos) << entry.line;
  user->Cancel();
}

// In unequal spacing the pattern keeps one spacing per gap of the direction: the list follows the
// count, new gaps taking the regular spacing, and OK journals each spacing after the first.
TEST_P(RectPatternValuesScenarioTest, TheUnequalSpacingsFollowTheCountAndOKJournalsThem) {
  OpenEdit();
  Type(Value::Count, 1, "4");
  SelectMode(1, 3);
  EXPECT_EQ(SpacingValues(1), (std::vector<double>{0.0, 30.0, 30.0, 30.0}));
  Type(Value::Count, 1, "6");
  EXPECT_EQ(SpacingValues(1), (std::vector<double>{0.0, 30.0, 30.0, 30.0, 30.0, 30.0}));
  Type(Value::Count, 1, "3");
  EXPECT_EQ(SpacingValues(1), (std::vector<double>{0.0, 30.0, 30.0}));
  const size_t mark = Journal().size();
  user->OK();
  const std::vector<std::string> calls = CallsSince(mark);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetInstanceSpacing 2, 30, 1"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetInstanceSpacing 3, 30, 1"), 1);
  EXPECT_EQ(calls.size(), 2u);
}

// Back to equal spacing, the direction's list of spacings is emptied.
TEST_P(RectPatternValuesScenarioTest, BackToEqualSpacingTheListOfSpacingsGoes) {
  OpenEdit();
  SelectMode(1, 3);
  EXPECT_EQ(SpacingValues(1).size(), 3u);
  SelectMode(1, 1);
  EXPECT_TRUE(SpacingValues(1).empty());
  EXPECT_DOUBLE_EQ(Shown(Value::Spacing, 1), 30.0);
  user->Cancel();
}

// The row of the item along a direction cannot go past the direction's count.
TEST_P(RectPatternValuesScenarioTest, TheRowOfTheItemIsBoundedByTheCountOfItsDirection) {
  OpenEdit();
  Type(Value::Count, 1, "5");
  EXPECT_DOUBLE_EQ(RowUpperBound(1), 5.0);
  Type(Value::Count, 1, "2");
  EXPECT_DOUBLE_EQ(RowUpperBound(1), 2.0);
  Type(Value::Count, 2, "4");
  EXPECT_DOUBLE_EQ(RowUpperBound(2), 4.0);
  EXPECT_DOUBLE_EQ(RowUpperBound(1), 2.0);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternValuesScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

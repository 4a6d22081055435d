// The user's paths through a pattern creation, from the selection made before the command to its
// end: the question the host's check of several items asks once, No cancelling the creation and
// Yes going on with every item; and a pattern made in a shape-design set that asks to be placed
// after its input, which the end of the command places there once OK keeps it, and leaves out of
// the part once Cancel took it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PatternCreationScenario.h"
#include "qar/features/insertion.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/zvn.h"
#include "qar/zvnruncommand.h"

namespace {

class PatternCreationFlowsScenarioTest : public PatternCreationScene, public testing::WithParamInterface<PatternKind> {
 protected:
  static size_t Count(const std::vector<std::string>& keys, const std::string& key) {
    return static_cast<size_t>(std::count(keys.begin(), keys.end(), key));
  }
};

// Three features picked before the command whose copies the host refuses: the question is asked
// once; No cancels the creation and leaves the part and the journal as they were; Yes makes the
// pattern of the three, journaled as a list, and the question is not asked again while the
// definition runs; Cancel then takes it back.
TEST_P(PatternCreationFlowsScenarioTest, TheQuestionOnSeveralItemsIsAskedOnceNoCancelsAndYesKeepsThemAll) {
  const PatternKind& kind = GetParam();
  const std::string before = QARModelFingerprint(box.part);
  QARPrtMoveValidityServices::SetRefusedForTest(true);
  Preselect({"Pad.1", "Boss", "Boss.2"});
  QARScriptedUser::Answer(false);
  Start(kind);
  EXPECT_EQ(Count(ShownKeys(), "WarningMsg"), 1u);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(user->Panel().IsOpen());
  EXPECT_EQ(Patterns(), 0);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0) << testing::PrintToString(Calls());

  MakeScene();
  QARPrtMoveValidityServices::SetRefusedForTest(true);
  Preselect({"Pad.1", "Boss", "Boss.2"});
  QARScriptedUser::Answer(true);
  Start(kind);
  ASSERT_TRUE(Running());
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(ItemNames(pattern), (std::vector<std::string>{"Pad.1", "Boss", "Boss.2"}));
  EXPECT_EQ(Count(ShownKeys(), "WarningMsg"), 1u);
  const std::string name = pattern->GetName().str();
  std::vector<std::string> calls = Calls();
  ASSERT_GE(calls.size(), 3u);
  calls.resize(3);
  EXPECT_EQ(calls, (std::vector<std::string>{CreationLine(kind.listCreation, pattern, "Pad.1", kind.arguments),
                                             name + ".put_ItemToCopy Boss", name + ".put_ItemToCopy Boss.2"}));
  EXPECT_TRUE(user->Panel().IsOpen());
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Patterns(), 0);
  EXPECT_EQ(Count(ShownKeys(), "WarningMsg"), 1u);
  QARPrtMoveValidityServices::SetRefusedForTest(false);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternCreationFlowsScenarioTest, testing::ValuesIn(kPatternKinds), PatternKindName);

// The solid "Volume.1" in the unordered shape-design set "Volumes", and a part without hybrid
// bodies whose factory asks the next feature it makes to be placed after its input; the
// rectangular pattern's creation started from the shape-design command stack while Volume.1 is the
// in-work object: its pattern, made in the set on Volume.1, is no shape.
class PatternCreationInsertionScenarioTest : public PatternCreationScene {
 protected:
  void SetUp() override {
    PatternCreationScene::SetUp();
    volumes = QARSpecObject::From(QARIMechanicalRootFactory_var(box.part)
                                      ->CreateGeometricalSet("Volumes", QARISpecObject_var(box.part), -1)
                                      .get());
    volume = QARSceneBuilder::AddCylinder("Volume.1", volumes, QARMathPoint(50, 25, 40), 5, 10);
    QARUILevelManager::SetHybridBodyLevel(0);
  }
  std::vector<std::string> SetChildren() const { return QARChildNames(volumes); }
  static std::vector<std::string> Validations() {
    std::vector<std::string> lines;
    for (const QARShapeBodyInsertionRecord& r : QARGetShapeBodyInsertionRecords())
      lines.push_back(r.feature + " after " + r.input);
    return lines;
  }
  // The creation started in the stack, through the run-command extension of a pattern of Pad.1;
  // the name of the pattern it made.
  std::string StartInTheStack() {
    QARIZVNRunCommand_var run(AddPattern(kRectangular, box.pad));
    if (!run) return {};
    SetInWork(volume);
    QARPrtFactoryControl::AskInsertionOfNextCreations(1);
    QARCommand* made = run->CreateCommand(&info, nullptr, nullptr, QARCommandModeShared);
    if (!made) return {};
    command = QARCommandSelector::Get().StartCommand(made);
    QARSpecObject* pattern = Created();
    EXPECT_TRUE(Running());
    if (!pattern) return {};
    EXPECT_EQ(pattern->GetFatherObject(), volumes);
    EXPECT_EQ(pattern->HasAttribute("InsertMode"), 1);
    return pattern->GetName().str();
  }

  QARZVNUIStateCmdInfo info;
  QARSpecObject* volumes = nullptr;
  QARSpecObject* volume = nullptr;
};

// OK keeps the pattern: the end of the command places it right after its input in the set and
// takes the request away.
TEST_F(PatternCreationInsertionScenarioTest, OKPlacesThePatternRightAfterItsInputInTheSet) {
  const std::string name = StartInTheStack();
  ASSERT_FALSE(name.empty());
  for (const char* direction : {"1", "2"}) {
    user->Select("CartesianPattern", std::string("Direction") + direction);
    user->Click(std::string("FraRefDir") + direction);
    user->Pick(*direction == '1' ? "Line.X" : "Line.Y");
  }
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Named(name), nullptr);
  EXPECT_EQ(SetChildren(), (std::vector<std::string>{"Volume.1", name}));
  EXPECT_EQ(Named(name)->HasAttribute("InsertMode"), 0);
  EXPECT_EQ(Validations(), std::vector<std::string>{name + " after Volume.1"});
}

// Cancel takes the pattern away: the end of the command does not bring it back into the set.
TEST_F(PatternCreationInsertionScenarioTest, CancelLeavesTheUndonePatternOutOfTheSet) {
  const std::string name = StartInTheStack();
  ASSERT_FALSE(name.empty());
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Named(name), nullptr);
  EXPECT_EQ(SetChildren(), std::vector<std::string>{"Volume.1"});
  EXPECT_TRUE(Validations().empty());
  EXPECT_EQ(Patterns(), 1);
}

}  // namespace

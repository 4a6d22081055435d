// Patterns started from the shape-design command stack: a pattern's run-command extension builds
// the creation command of its kind, which in the stack creates at once and journals under the
// shape-design names, or the definition command on the pattern itself; every pattern answers the
// host's edit-component question with success.
#include <gtest/gtest.h>

#include "PatternCreationScenario.h"
#include "qar/editextensions.h"
#include "qar/zvn.h"
#include "qar/zvnruncommand.h"

namespace {

// The arguments after the item of the shape-design creation entries.
const char* StackedArguments(const PatternKind& kind) {
  if (std::string(kind.lateType) == "CircPattern") return "1, 2, 20, 45, 1, 1, Nothing, Nothing, True, 0, True, False";
  return kind.arguments;
}

class PatternStackedScene : public PatternCreationScene {
 protected:
  // The run-command extension of a pattern of the kind at the end of the main body.
  QARIZVNRunCommand_var RunCommandOf(const PatternKind& kind) {
    existing = AddPattern(kind, box.pad);
    SetInWork(boss2);
    return QARIZVNRunCommand_var(existing);
  }
  QARCommand* StartStacked(const PatternKind& kind) {
    QARIZVNRunCommand_var run = RunCommandOf(kind);
    if (!run) return nullptr;
    QARCommand* made = run->CreateCommand(&info, nullptr, nullptr, QARCommandModeShared);
    if (!made) return nullptr;
    EXPECT_STREQ(made->IsA(), kind.command);
    command = QARCommandSelector::Get().StartCommand(made);
    return command;
  }

  QARZVNUIStateCmdInfo info;
  QARSpecObject* existing = nullptr;
};

class PatternStackedScenarioTest : public PatternStackedScene, public testing::WithParamInterface<PatternKind> {};

// In the stack the creation does not wait for a pick: the pattern is made at once, journaled
// under the shape-design name, and its definition command opens on it.
TEST_P(PatternStackedScenarioTest, TheStackedCreationMakesThePatternAtOnceUnderTheShapeDesignName) {
  const PatternKind& kind = GetParam();
  const long before = Patterns();
  const int mark = QARMacroJournal::GetItemCount();
  ASSERT_NE(StartStacked(kind), nullptr);
  ASSERT_TRUE(Running());
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), kind.definition);
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  EXPECT_NE(pattern, existing);
  EXPECT_EQ(Patterns(), before + 1);
  const std::vector<std::string> calls = Calls(mark);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), CreationLine(kind.stackedCreation, pattern, "Nothing", StackedArguments(kind)));
  EXPECT_EQ(Call(mark + 1)->GetArguments().size(), kind.stackedDeclared);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Patterns(), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), mark);
}

// In the stack the selection made before is sorted by the shape-design rules: a surface is
// copied, a solid is refused with its own message.
struct StackedItemsCase {
  const char* name;
  std::vector<std::string> selected;
  std::vector<std::string> items;
  std::vector<std::string> keys;
};

class PatternStackedItemsScenarioTest : public PatternStackedScene {};

TEST_F(PatternStackedItemsScenarioTest, TheSelectionIsSortedByTheShapeDesignRules) {
  const StackedItemsCase cases[] = {
      {"ASurface", {"Surface.1"}, {"Surface.1"}, {}},
      {"ASolid", {"Pad.1"}, {}, {"PrtPattInp16"}},
  };
  for (const StackedItemsCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene();
    Preselect(c.selected);
    const int mark = QARMacroJournal::GetItemCount();
    ASSERT_NE(StartStacked(kRectangular), nullptr);
    ASSERT_TRUE(Running());
    QARSpecObject* pattern = Created();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(ItemNames(pattern), c.items);
    EXPECT_EQ(ItemRefusals(), c.keys);
    const std::vector<std::string> calls = Calls(mark);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), CreationLine(kRectangular.stackedCreation, pattern,
                                          c.items.empty() ? "Nothing" : c.items.front(), kRectangular.arguments));
    user->Cancel();
    EXPECT_FALSE(Running());
  }
}

// The extension's second operation edits the pattern it is given, with its own definition command.
TEST_P(PatternStackedScenarioTest, TheRunCommandOfAPatternEditsThatPatternAndCancelLeavesItAsItWas) {
  const PatternKind& kind = GetParam();
  ASSERT_TRUE(RunCommandOf(kind));
  QARSceneBuilder::SetUpToDate(box.part);
  const std::string before = QARModelFingerprint(box.part);
  const int mark = QARMacroJournal::GetItemCount();
  QARCommand* run = user->Run(existing->GetName().str());
  ASSERT_NE(run, nullptr);
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), kind.definition);
  EXPECT_EQ(Created(), existing);
  EXPECT_EQ(Patterns(), 1);
  user->Cancel();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(run));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), mark);
}

// Given a feature that is no pattern, the extension still builds the definition command of its
// kind on that feature.
TEST_P(PatternStackedScenarioTest, TheRunCommandGivenAFeatureThatIsNoPatternStillGivesItToTheDefinition) {
  const PatternKind& kind = GetParam();
  QARIZVNRunCommand_var run = RunCommandOf(kind);
  ASSERT_TRUE(run);
  QARBaseUnknown_var pad(box.pad);
  QARCommand* made = run->RunCommand(pad, nullptr, nullptr, QARCommandModeShared);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->IsA(), kind.definition);
  auto* definition = dynamic_cast<QARPrtModifyCmd*>(made);
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(QARSpecObject::From(definition->GiveMyFeature().get()), box.pad);
  made->RequestDelayedDestruction();
}

// The rectangular and user extensions are this area's; the circular one is tested with its kind.
const PatternKind kStackedKinds[] = {kRectangular, kUser};
INSTANTIATE_TEST_SUITE_P(Kinds, PatternStackedScenarioTest, testing::ValuesIn(kStackedKinds), PatternKindName);

class PatternEditComponentScenarioTest : public PatternCreationScene,
                                         public testing::WithParamInterface<PatternKind> {};

TEST_P(PatternEditComponentScenarioTest, EveryPatternAnswersTheEditComponentQuestionWithSuccess) {
  const PatternKind& kind = GetParam();
  QARSpecObject* pattern = AddPattern(kind, box.pad);
  QARIEditComponent_var edit(pattern);
  ASSERT_TRUE(edit);
  QARListValQARBaseUnknown_var* components = edit->GetComponents();
  EXPECT_EQ(components, nullptr);
  delete components;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternEditComponentScenarioTest, testing::ValuesIn(kPatternKinds), PatternKindName);

}  // namespace

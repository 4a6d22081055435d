// Editing an existing pattern of any kind through the host: the pattern's edit extension starts the
// edit command of its kind, which runs the definition command of that kind on the pattern until OK
// or Cancel ends both; the circular pattern's run-command extension starts its definition command
// over the running one. Cancel leaves the part as it was, with the journal on or off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/records.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"

namespace {

struct EditedPatternKind {
  const char* lateType;
  const char* feature;
  const char* editCommand;
  const char* definition;
};

const EditedPatternKind kKinds[] = {
    {"CircPattern", "CircPattern.1", "QARPrtEditCircPatternCommand", "QARPrtModifyCircularPatternCommand"},
    {"RectPattern", "RectPattern.1", "QARPrtEditRectPatternCommand", "QARPrtModifyRectangularPatternCommand"},
    {"UserPattern", "UserPattern.1", "QARPrtEditUserPatternCommand", "QARPrtModifyUserPatternCommand"},
};

// The box part with one pattern of each kind of its pad (the rectangular one along two lines), in
// an open editor, the journal recording.
class PatternEditScene : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARIPrtPatternFactory_var factory(box.part);
    const QARISpecObject_var pad(box.pad);
    QARSpecObject* set = QARAddReferenceSet(box.part);
    // A circular pattern is validated about its axis: a vertical line beside the box.
    QARIPrtPart_var(box.part)->SetCurrentFeature(pad);
    const QARICircPatt_var circPattern(factory->CreateCircPattern(pad));
    ASSERT_TRUE(circPattern);
    circPattern->SetAxialReference(
        QARISpecObject_var(QARSceneBuilder::AddLine("Line.Z", set, QARMathPoint(-20, 0, 0), QARMathPoint(-20, 0, 10))));
    QARSpecObject* alongX = QARSceneBuilder::AddLine("Line.X", set, QARMathPoint(0, -10, 0), QARMathPoint(100, -10, 0));
    QARSpecObject* alongY = QARSceneBuilder::AddLine("Line.Y", set, QARMathPoint(-10, 0, 0), QARMathPoint(-10, 50, 0));
    QARIPrtPart_var(box.part)->SetCurrentFeature(pad);
    ASSERT_TRUE(
        factory->CreateRectPattern(pad, QARISpecObject_var(alongX), QARISpecObject_var(alongY), 3, 2, 30.0, 20.0));
    // A user pattern is validated at its positions: one point beside the box, the count it gives.
    const QARIUserPatt_var userPattern(factory->CreateUserPattern(pad));
    ASSERT_TRUE(userPattern);
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult("Point.1", 200, 0, 0));
    set->InsertChild(point.get());
    QARSceneBuilder::SetUpToDate(point.get());
    QARListValQARISpecObject_var positions;
    positions.Append(QARISpecObject_var(point.get()));
    userPattern->ModifyPositionsList(positions);
    userPattern->GetInstanceCountParameter()->Valuate(2);
    user = QARStartRecordedUser(box.part);
  }
  static bool Running(QARCommand* command) { return command && QARCommandSelector::Get().IsRunning(command); }
};

class PatternEditScenarioTest : public PatternEditScene, public testing::WithParamInterface<EditedPatternKind> {};

TEST_P(PatternEditScenarioTest, TheEditRunsTheDefinitionOfItsKindAndCancelEndsBothLeavingThePartAsItWas) {
  const EditedPatternKind& kind = GetParam();
  const std::string before = QARModelFingerprint(box.part);
  const std::vector<std::string> journal = QARMacroJournal::GetLines();
  QARPrtModifyCmd* previous = QARPrtModifyCmd::GetCurrent();
  QARCommand* edit = user->Edit(kind.feature);
  ASSERT_NE(edit, nullptr);
  EXPECT_STREQ(edit->IsA(), kind.editCommand);
  EXPECT_TRUE(Running(edit));
  QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
  ASSERT_NE(definition, nullptr);
  EXPECT_NE(definition, previous);
  // The definition command edits the pattern: it was not made by a creation command.
  EXPECT_EQ(definition->GiveMyFeature().get(), QARISpecObject_var(box.part->FindByName(kind.feature)).get());
  EXPECT_TRUE(user->Panel().IsOpen());
  user->Cancel();
  EXPECT_FALSE(Running(edit));
  EXPECT_FALSE(user->Panel().IsOpen());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetLines(), journal);
}

TEST_P(PatternEditScenarioTest, OKEndsTheEditCommandAndItsDefinition) {
  const EditedPatternKind& kind = GetParam();
  QARCommand* edit = user->Edit(kind.feature);
  QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
  ASSERT_NE(definition, nullptr);
  user->OK();
  EXPECT_FALSE(Running(edit));
  EXPECT_FALSE(user->Panel().IsOpen());
  EXPECT_NE(box.part->FindByName(kind.feature), nullptr);
  EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
}

TEST_P(PatternEditScenarioTest, TheEditWorksWithTheJournalOff) {
  const EditedPatternKind& kind = GetParam();
  QARMacroJournal::StopRecording();
  const std::string before = QARModelFingerprint(box.part);
  QARCommand* edit = user->Edit(kind.feature);
  ASSERT_TRUE(Running(edit));
  user->Cancel();
  EXPECT_FALSE(Running(edit));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

// The texts of an edit command are its own class's, then the host's: no edit-command base between.
TEST_P(PatternEditScenarioTest, TheEditCommandsTextsAreItsClasssThenTheHosts) {
  const EditedPatternKind& kind = GetParam();
  auto* edit = dynamic_cast<QARDialogAgent*>(user->Edit(kind.feature));
  ASSERT_NE(edit, nullptr);
  EXPECT_STREQ(edit->GetResourceFilename(0), kind.editCommand);
  // The host's agents have no texts of their own: the chain ends there.
  EXPECT_STREQ(edit->GetResourceFilename(1), "");
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternEditScenarioTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<EditedPatternKind>& info) {
                           return QARTestCaseName({info.param.lateType});
                         });

// The rectangular definition command that an edit runs is the rectangular pattern's, its texts
// its own, then the definition commands', then the host's.
using PatternDefinitionTextsScenarioTest = PatternEditScene;

TEST_F(PatternDefinitionTextsScenarioTest, TheRectangularDefinitionsTextsAreItsOwnThenTheDefinitionCommands) {
  user->Edit("RectPattern.1");
  QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
  ASSERT_NE(definition, nullptr);
  EXPECT_STREQ(definition->IsA(), "QARPrtModifyRectangularPatternCommand");
  EXPECT_STREQ(definition->GetResourceFilename(0), "QARPrtModifyRectangularPatternCommand");
  EXPECT_STREQ(definition->GetResourceFilename(1), "QARPrtModifyCmd");
  user->Cancel();
}

// The circular pattern's run-command extension, asked by the stacked shape-design context, starts
// the circular definition command on the pattern over the running command; OK and Cancel end it.
using CircularPatternRunCommandScenarioTest = PatternEditScene;

TEST_F(CircularPatternRunCommandScenarioTest, TheRunCommandStartsTheCircularDefinitionOnThePatternAndEndsWithIt) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const std::string before = QARModelFingerprint(box.part);
    QARCommand* run = user->Run("CircPattern.1");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(Running(run));
    QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(static_cast<QARCommand*>(definition), run);
    EXPECT_EQ(definition->GiveMyFeature().get(), QARISpecObject_var(box.part->FindByName("CircPattern.1")).get());
    EXPECT_TRUE(user->Panel().IsOpen());
    if (ok)
      user->OK();
    else
      user->Cancel();
    EXPECT_FALSE(Running(run));
    if (!ok) {
      EXPECT_EQ(QARModelFingerprint(box.part), before);
    }
  }
  EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
}

}  // namespace

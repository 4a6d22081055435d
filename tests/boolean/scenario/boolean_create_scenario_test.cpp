// Making a boolean operation between bodies of a part as the user does, with either panel
// generation: the operation started from the workbench, the operated body picked in the tree, OK;
// what the panel shows on the way, the feature made and built, the journal's creation entry,
// Preview before OK, Cancel, the same gestures giving the same journal in both generations and a
// macro that replays.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BooleanScenario.h"

namespace {

using BooleanCreateScenarioTest = BooleanScenarioTest;

TEST_P(BooleanCreateScenarioTest, EachOperationPickedInTheTreeIsMadeOnOKAndJournaledAsItsFactoryCall) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    MakeScene(Scene::ThreeBodies);
    ASSERT_NE(Start(operation.name), nullptr);
    EXPECT_TRUE(Running());
    // Nothing to operate yet: the command waits for the bodies that operate, OK is not offered.
    EXPECT_EQ(State(), "SecondState");
    EXPECT_FALSE(OKOffered());
    EXPECT_TRUE(ShownOperands().empty());

    user->Pick("Body.2");
    // The body picked operates on the body the user works in, after its current feature.
    EXPECT_EQ(State(), "FirstState");
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
    EXPECT_EQ(ShownFirstOperand(), mainBody);
    EXPECT_EQ(ShownAfter(), pad1);
    EXPECT_TRUE(OKOffered());

    user->OK();
    EXPECT_FALSE(Running());
    const std::vector<QARSpecObject*> made = Booleans(operation.lateType);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Booleans().size(), 1u);
    QARSpecObject* feature = made.front();
    // The result goes after the current feature of the body worked in.
    EXPECT_EQ(feature->GetFatherObject(), mainBody);
    EXPECT_EQ(mainBody->GetChildPosition(feature), mainBody->GetChildPosition(pad1) + 1);
    // OK leaves the new feature built.
    EXPECT_EQ(feature->IsUpToDate(), 1);
    EXPECT_EQ(feature->GetUpdateError(), nullptr);
    ExpectNoSuccessReportedUnbuilt(feature);
    // The first operand is the last feature of the body worked in, the second the body picked.
    EXPECT_EQ(BooleanModel::FirstOperandOf(feature), pad1);
    EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
    EXPECT_TRUE(ShownKeys().empty());

    // The journal: the body worked in made the in-work object, then the factory call with the
    // body picked, which returns the new feature.
    EXPECT_EQ(BooleanCalls(), (Strings{"put_InWorkObject", operation.method}));
    EXPECT_EQ(CallLine("put_InWorkObject"), "part1.put_InWorkObject body1");
    EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), mainBody);
    EXPECT_EQ(CallLine(operation.method), std::string("= part1.") + operation.method + "(body2)");
    EXPECT_EQ(ArgumentOf(operation.method, 1), body2);
    EXPECT_EQ(ReturnedBy(operation.method), feature);
  }
}

// The operated body is picked as the body itself or as any feature it holds.
TEST_P(BooleanCreateScenarioTest, PickingABodyOrAFeatureItHoldsGivesTheSameOperatedBody) {
  for (const char* picked : {"Body.2", "Pad.2"}) {
    SCOPED_TRACE(picked);
    MakeScene(Scene::ThreeBodies);
    Start(kAdd.name);
    user->Pick(picked);
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
    user->OK();
    ASSERT_EQ(Booleans("Add").size(), 1u);
    EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body2);
    EXPECT_EQ(ArgumentOf(kAdd.method, 1), body2);
  }
}

TEST_P(BooleanCreateScenarioTest, CancelAfterPreviewGivesThePartBackAsItWasWithItsJournal) {
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(kRemove.name);
  user->Pick("Body.3");
  user->Apply();
  // The preview made the feature to show it.
  EXPECT_EQ(Booleans("Remove").size(), 1u);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Booleans().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_TRUE(ShownKeys().empty());
}

// Preview makes the feature; OK after it updates that feature rather than making a second one,
// and the journal holds one creation entry.
TEST_P(BooleanCreateScenarioTest, PreviewThenOKMakesOneFeatureAndOneCreationEntry) {
  Start(kIntersect.name);
  user->Pick("Body.2");
  user->Apply();
  ASSERT_EQ(Booleans("Intersect").size(), 1u);
  QARSpecObject* previewed = Booleans("Intersect").front();
  // Once previewed, the body operated on is settled: its field takes no more input.
  EXPECT_FALSE(FieldEnabled(FirstOperandField()));
  EXPECT_TRUE(Running());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Booleans(), std::vector<QARSpecObject*>{previewed});
  EXPECT_EQ(previewed->IsUpToDate(), 1);
  EXPECT_EQ(BooleanCalls(), (Strings{"put_InWorkObject", "AddNewIntersect"}));
  EXPECT_EQ(ReturnedBy("AddNewIntersect"), previewed);
}

// After a preview the user may still change the operating body: OK makes one feature with the new
// body, and the journal rebuilds that feature, not the previewed one.
TEST_P(BooleanCreateScenarioTest, AnOperatingBodyChangedAfterPreviewIsWhatOKMakesAndWhatTheMacroReplays) {
  Start(kAdd.name);
  user->Pick("Body.2");
  user->Apply();
  user->Click(OperandsField());
  user->Pick("Body.3");
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body3});
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(Booleans("Add").size(), 1u);
  EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body3);
  EXPECT_EQ(QARJournalCalls({kAdd.method}).size(), 1u);
  EXPECT_TRUE(ShownKeys().empty());

  QARSetVidDisplayRequired(false);
  ExpectJournalReplaysOnAFreshScene();
  ASSERT_EQ(Booleans("Add").size(), 1u);
  EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body3);
}

TEST_P(BooleanCreateScenarioTest, WithTheJournalOffTheFeatureIsTheSameAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  Start(kAdd.name);
  user->Pick("Body.2");
  user->OK();
  ASSERT_EQ(Booleans("Add").size(), 1u);
  EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body2);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

// The After field shows where the result goes; the user never edits it.
TEST_P(BooleanCreateScenarioTest, TheAfterFieldShowsWhereTheResultGoesAndTakesNoInput) {
  Start(kAdd.name);
  EXPECT_TRUE(HasControl(AfterField()));
  user->Pick("Body.2");
  EXPECT_EQ(ShownAfter(), pad1);
  EXPECT_FALSE(FieldEnabled(AfterField()));
  // A click there is not taken: the command goes on waiting for what it waited for.
  const size_t sent = QARGetRecords(QARRecordKind::NotificationSent).size();
  EXPECT_THROW(user->Click(AfterField()), ScriptFailure);
  EXPECT_EQ(QARGetRecords(QARRecordKind::NotificationSent).size(), sent);
  EXPECT_EQ(State(), "FirstState");
  user->Cancel();
}

// The classic panel names its fields by what they hold: the bodies that operate, the body removed
// from (a remove) or operated on (the others), and where the result goes; only an add between
// bodies offers the simplification.
TEST_F(BooleanScene, TheClassicPanelNamesItsFieldsByTheOperation) {
  struct Case {
    const Operation* operation;
    const char* firstOperandLabel;
    const char* otherLabel;
    bool simplification;
  };
  const Case cases[] = {{&kAdd, "labTo", "labFrom", true},
                        {&kRemove, "labFrom", "labTo", false},
                        {&kIntersect, "labTo", "labFrom", false},
                        {&kAssemble, "labTo", "labFrom", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation->name);
    MakeScene(Scene::ThreeBodies);
    ASSERT_NE(Start(c.operation->name), nullptr);
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_STREQ(QARShownClassicPanel()->GetName(), "Insert");
    for (const char* control : {"labReo", "ftrreo", c.firstOperandLabel, "ftrto", "labAfter", "ftrafter"})
      EXPECT_TRUE(HasControl(control)) << control;
    EXPECT_FALSE(HasControl(c.otherLabel));
    EXPECT_EQ(HasControl("Simplify geometry"), c.simplification);
    user->Cancel();
  }
}

// An operation name the workbench does not know (names are exact: "add" is not "ADD") makes no
// feature and writes no journal line, whatever the user does in the panel.
TEST_P(BooleanCreateScenarioTest, AnUnknownOperationMakesNothingAndJournalsNothing) {
  const std::string before = Fingerprint();
  QARCommand* started = Start("add");
  if (started && Running()) {
    user->Pick("Body.2");
    if (Running() && OKOffered()) user->OK();
    if (Running()) user->Cancel();
  }
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Booleans().empty());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_EQ(Fingerprint(), before);
}

INSTANTIATE_TEST_SUITE_P(Generations, BooleanCreateScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The same gestures give the same journal with either panel, and the macro replays to the same
// model.
class BooleanGenerationsTest : public BooleanScene {};

TEST_F(BooleanGenerationsTest, BothPanelsGiveTheSameJournalAndItReplays) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    std::array<Strings, 2> journals;
    for (const Generation each : {Generation::Classic, Generation::Widget}) {
      SCOPED_TRACE(each == Generation::Widget ? "widget" : "classic");
      generation = each;
      MakeScene(Scene::ThreeBodies);
      Start(operation.name);
      user->Pick("Body.3");
      user->OK();
      QARSetVidDisplayRequired(false);
      ASSERT_EQ(Booleans(operation.lateType).size(), 1u);
      journals[each == Generation::Widget ? 1 : 0] = Journal();
      ExpectJournalReplaysOnAFreshScene();
      EXPECT_EQ(Booleans(operation.lateType).size(), 1u);
    }
    EXPECT_EQ(journals[0], journals[1]);
  }
}

}  // namespace

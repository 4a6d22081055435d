// Making a trim between two bodies of a part as the user does, with either panel generation: the
// trim started from the workbench, the body to trim with picked, the trim made at once on the body
// the user works in and journaled, the definition panel that follows, OK, Cancel, a body chosen
// before the command starts, the refusals and the mixed-body question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrimScenario.h"
#include "qar/features/prism.h"
#include "testkit/QARJournalReplay.h"

namespace {

using TrimCreateScenarioTest = TrimScenarioTest;

TEST_P(TrimCreateScenarioTest, ABodyPickedIsTrimmedIntoTheInWorkBodyAtOnceAndJournaledAsTheFactoryCall) {
  ASSERT_NE(Start(kCreateTrim), nullptr);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Trims().empty());

  user->Pick("Body.2");
  // The in-work body is usable: the trim is made right after the pick, and the definition command
  // takes over in the creation's modification state.
  ASSERT_EQ(Trims().size(), 1u);
  QARSpecObject* trim = Trims().front();
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(trim->GetFatherObject(), mainBody);
  // The journal: the in-work object first, then the factory call with the body picked, which
  // returns the new trim.
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), mainBody);
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
  EXPECT_EQ(ReturnedBy("AddNewTrim"), trim);

  // The panel shows the body the trim stands in, which the user cannot change, and the body picked.
  ASSERT_TRUE(PanelShown());
  if (!Widget()) {
    EXPECT_EQ(ClassicPanelName(), "TrimPanel");
  }
  EXPECT_EQ(ShownOne(CuttingField()), mainBody);
  EXPECT_FALSE(Enabled(CuttingField()));
  EXPECT_EQ(ShownOne(TrimObjectField()), body2);
  EXPECT_TRUE(ShownIn(kRemoveField).empty());
  EXPECT_TRUE(ShownIn(kKeepField).empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Trims(), std::vector<QARSpecObject*>{trim});
  EXPECT_EQ(trim->IsUpToDate(), 1);
  EXPECT_EQ(trim->GetUpdateError(), nullptr);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
}

// A body or any feature it holds designates the same body to trim with.
TEST_P(TrimCreateScenarioTest, PickingABodyOrAFeatureItHoldsTrimsWithTheSameBody) {
  for (const char* picked : {"Body.2", "Pad.2"}) {
    SCOPED_TRACE(picked);
    MakeScene(Scene::Bodies);
    Start(kCreateTrim);
    user->Pick(picked);
    ASSERT_EQ(Trims().size(), 1u);
    EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
    EXPECT_EQ(ShownOne(TrimObjectField()), body2);
    user->OK();
    EXPECT_FALSE(Running());
  }
}

// A body in the current selection when the command starts is taken at once.
TEST_P(TrimCreateScenarioTest, ABodySelectedBeforeTheStartIsTrimmedWithAtOnce) {
  QARPreselect(body3);
  Start(kCreateTrim);
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body3);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Trims().size(), 1u);
}

TEST_P(TrimCreateScenarioTest, CancelInTheDefinitionPanelGivesThePartAndItsJournalBackAsTheyWere) {
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(kCreateTrim);
  user->Pick("Body.2");
  ListFaces({"Pad.1/Top"}, {"Pad.2/Lateral"});
  ASSERT_EQ(Trims().size(), 1u);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_FALSE(PanelShown());
}

// The main body cannot trim itself: the user reads why, with the main body's name, and may pick
// again; OK in that window ends the command with nothing made.
TEST_P(TrimCreateScenarioTest, PickingTheMainBodyIsRefusedWithItsNameAndTheWarningsOKEndsTheCommand) {
  const std::string before = Fingerprint();
  Start(kCreateTrim);
  user->Pick("PartBody");
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Trims().empty());
  EXPECT_TRUE(TrimCalls().empty());
  EXPECT_EQ(State(), "InitialState");
  const std::string text = WarningPanelText();
  EXPECT_EQ(text.rfind("PartBody", 0), 0u) << "the warning names the main body first: " << text;

  PressWarningOK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(WarningPanel(), nullptr);
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
}

// A refused pick leaves the agent ready: the next body picked is trimmed with.
TEST_P(TrimCreateScenarioTest, AfterTheMainBodyIsRefusedAnotherBodyPickedMakesTheTrim) {
  Start(kCreateTrim);
  user->Pick("PartBody");
  ASSERT_TRUE(Trims().empty());
  user->Pick("Body.3");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body3);
  EXPECT_EQ(QARJournalCalls({"AddNewTrim"}).size(), 1u);
  user->OK();
  EXPECT_FALSE(Running());
}

// A shape-design body with a solid body is a mixed pair: the user is asked, and only Yes makes the
// trim. No ends the command with nothing left in the part or in the journal, and the command is
// gone from the selector (another one starts).
TEST_P(TrimCreateScenarioTest, AMixedPairIsMadeOnlyWhenTheUserAnswersYes) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    MakeScene(Scene::Bodies);
    QARSpecObject* hybrid = AddHybridBody();
    ASSERT_NE(hybrid, nullptr);
    const std::string before = Fingerprint();
    const Strings journal = Journal();
    Start(kCreateTrim);
    QARScriptedUser::Answer(yes);
    user->Pick("Body.4");
    EXPECT_EQ(ShownKeys(), Strings{"WarningMixedSelection"});
    if (yes) {
      ASSERT_EQ(Trims().size(), 1u);
      EXPECT_EQ(ArgumentOf("AddNewTrim", 1), hybrid);
      user->OK();
      EXPECT_FALSE(Running());
      EXPECT_EQ(Trims().size(), 1u);
    } else {
      EXPECT_FALSE(Running());
      EXPECT_TRUE(Trims().empty());
      EXPECT_EQ(Fingerprint(), before);
      EXPECT_EQ(Journal(), journal);
      EXPECT_TRUE(QARJournalCalls({"AddNewTrim"}).empty());
      EXPECT_TRUE(SelectorFree());
    }
  }
}

// With the boolean warnings switched off the mixed pair is made without a question.
TEST_P(TrimCreateScenarioTest, WithTheBooleanWarningsOffAMixedPairIsMadeWithoutAQuestion) {
  prt_boolean_warning_no = 1;
  AddHybridBody();
  Start(kCreateTrim);
  user->Pick("Body.4");
  EXPECT_TRUE(ShownKeys().empty());
  ASSERT_EQ(Trims().size(), 1u);
  user->OK();
  EXPECT_FALSE(Running());
}

// One click in a field of the definition panel is one request to the command, whatever the field.
TEST_P(TrimCreateScenarioTest, OneClickInAFieldSendsItsRequestOnce) {
  Start(kCreateTrim);
  user->Pick("Body.2");
  ASSERT_EQ(InnerState(), "IntermediateState");
  const struct {
    const TrimField* field;
    const char* notification;
    const char* state;
  } cases[] = {{&kRemoveField, "QARPrtReference1Notification", "SecondState"},
               {&kKeepField, "QARPrtReference2Notification", "ThirdState"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notification);
    const int sent = SentCount(c.notification);
    ClickField(*c.field);
    EXPECT_EQ(SentCount(c.notification) - sent, 1);
    EXPECT_EQ(InnerState(), c.state);
  }
  // The trim object's field asks for one operand only.
  const int element = SentCount("QARPrtSelectElementNotification");
  const int second = SentCount("QARPrtSelectSecondElementNotification");
  ClickField(TrimObjectField());
  EXPECT_EQ(SentCount("QARPrtSelectElementNotification") - element, 1);
  EXPECT_EQ(SentCount("QARPrtSelectSecondElementNotification") - second, 0);
  EXPECT_EQ(InnerState(), "TrimObject");
  user->Cancel();
  EXPECT_FALSE(Running());
}

// Working in the body picked, the command looks for the body to trim elsewhere: between two
// bodies it takes the main body at once.
TEST_P(TrimCreateScenarioTest, WorkingInThePickedBodyOfTwoTheMainBodyIsTrimmedAtOnce) {
  MakeScene(Scene::TwoBodies);
  WorkOn(pad2);
  Start(kCreateTrim);
  user->Pick("Body.2");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(Trims().front()->GetFatherObject(), mainBody);
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), mainBody);
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
  EXPECT_EQ(ReturnedBy("AddNewTrim"), Trims().front());
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
}

// Among three bodies or more the user is asked where the trim goes: the creation panel opens, and
// the body picked as location is trimmed.
TEST_P(TrimCreateScenarioTest, WorkingInThePickedBodyOfThreeTheUserPicksTheLocation) {
  WorkOn(pad2);
  Start(kCreateTrim);
  user->Pick("Body.2");
  EXPECT_EQ(State(), "StateLoc");
  EXPECT_TRUE(Trims().empty());
  EXPECT_TRUE(TrimCalls().empty());
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(QARShownOKOffered());
  user->Pick("PartBody");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(Trims().front()->GetFatherObject(), mainBody);
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), mainBody);
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
  // The definition panel has taken the creation panel's place.
  EXPECT_EQ(ShownOne(TrimObjectField()), body2);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Trims().size(), 1u);
}

// Cancel while the location is asked leaves the part as it was, its in-work object included.
TEST_P(TrimCreateScenarioTest, CancelWhileTheLocationIsAskedLeavesThePartAsItWas) {
  WorkOn(pad2);
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(kCreateTrim);
  user->Pick("Body.2");
  ASSERT_EQ(State(), "StateLoc");
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
}

// A location that cannot take the trim after the body picked is refused, naming both; the command
// keeps waiting for a location and takes the next one.
TEST_P(TrimCreateScenarioTest, ALocationThatCannotTakeTheTrimIsRefusedAndTheNextOneIsTaken) {
  WorkOn(pad2);
  Start(kCreateTrim);
  user->Pick("Body.2");
  ASSERT_EQ(State(), "StateLoc");
  user->Pick("Body.2");
  EXPECT_EQ(State(), "StateLoc");
  EXPECT_TRUE(Trims().empty());
  EXPECT_TRUE(TrimCalls().empty());
  const std::string text = WarningPanelText();
  EXPECT_EQ(text.rfind("Body.2", 0), 0u) << text;
  EXPECT_TRUE(text.size() > 12 && text.compare(text.size() - 6, 6, "Body.2") == 0) << text;
  user->Pick("PartBody");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
  user->OK();
  EXPECT_FALSE(Running());
}

// A trim the factory could not make in the in-work body is made where the user picks next; the
// journal names that body as the in-work object, so that the macro makes the trim there too.
TEST_P(TrimCreateScenarioTest, ATrimTheFactoryFailedIsMadeAtTheLocationPickedNextAndReplaysThere) {
  WorkOn(pad3);
  Start(kCreateTrim);
  QARPrtFactoryControl::RefuseNextCreations();
  user->Pick("Body.2");
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(ShownKeys(), Strings{"PrtTrimNoFactory"});
  EXPECT_TRUE(TrimCalls().empty());
  user->Pick("Pad.1");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(Trims().front()->GetFatherObject(), mainBody);
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), mainBody);
  user->OK();
  ASSERT_FALSE(Running());

  QARSetVidDisplayRequired(false);
  QARReplayJournalOnAFreshScene(part,
                                [this] {
                                  MakeScene(Scene::Bodies);
                                  WorkOn(pad3);
                                  return part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(Trims().front()->GetFatherObject(), mainBody);
}

// A body holding the body the user works in cannot trim it: the user is told, the command ends at
// once with its changes undone, and nothing of it is left running.
TEST_P(TrimCreateScenarioTest, ABodyNestedWithTheInWorkBodyEndsTheCommandWithAnError) {
  AddInnerBody();
  WorkOn(pad2);
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(kCreateTrim);
  user->Pick("Body.Inner");
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp21"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp21"), 0x200021);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(SelectorFree());
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TrimCreateScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

// Editing a boolean operation between bodies, with either panel generation: the edit opens the
// boolean command on the feature, its panel filled from it; another operating body picked is
// written to the feature and journaled as the operand change, unless the feature is the remove the
// main body rests on; OK without a change writes nothing; Cancel gives the part back. The
// simplification box keeps one meaning everywhere: checked, the result is simplified; the choice
// made on creation is what the edit shows, in either panel.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

#include "BooleanScenario.h"
#include "qar/ccp.h"

namespace {

using BooleanEditScenarioTest = BooleanScenarioTest;

// A boolean made in the classic panel from the tree, for the edit to work on.
QARSpecObject* MadeInClassicPanel(BooleanScene& test, const Operation& operation, const char* body) {
  const Generation kept = test.generation;
  test.generation = Generation::Classic;
  QARSpecObject* feature = test.MakeFromTree(operation, test.part->FindByName(body));
  test.generation = kept;
  return feature;
}

TEST_P(BooleanEditScenarioTest, TheEditOpensTheBooleanCommandWithThePanelFilledFromTheFeature) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    MakeScene(Scene::ThreeBodies);
    QARSpecObject* feature = MadeInClassicPanel(*this, operation, "Body.2");
    ASSERT_NE(feature, nullptr);
    ASSERT_NE(Edit(feature), nullptr);
    EXPECT_TRUE(Running());
    // The feature's edit is the boolean command itself, in the part context.
    EXPECT_STREQ(command->IsA(), "QARPrtBoolCom");
    EXPECT_EQ(State(), "SecondState");
    if (Widget()) {
      EXPECT_NE(QARShownWidgetPanel(), nullptr);
      EXPECT_EQ(QARShownClassicPanel(), nullptr);
    } else {
      EXPECT_NE(QARShownClassicPanel(), nullptr);
      EXPECT_EQ(QARShownWidgetPanel(), nullptr);
      // The classic panel lists the operating body.
      EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
    }
    // The body operated on is shown and stays as it is while editing.
    EXPECT_EQ(ShownFirstOperand(), mainBody);
    EXPECT_FALSE(FieldEnabled(FirstOperandField()));
    EXPECT_TRUE(OKOffered());
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
    EXPECT_FALSE(Running());
  }
}

// OK on an edit that changed nothing keeps the feature and writes no creation entry.
TEST_P(BooleanEditScenarioTest, OKWithoutAChangeKeepsTheFeatureAndJournalsNothingNew) {
  QARSpecObject* feature = MadeInClassicPanel(*this, kRemove, "Body.2");
  ASSERT_NE(feature, nullptr);
  const int items = QARMacroJournal::GetItemCount();
  Edit(feature);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Booleans(), std::vector<QARSpecObject*>{feature});
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
  EXPECT_EQ(feature->IsUpToDate(), 1);
  EXPECT_TRUE(OperationCalls(items + 1).empty());
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(BooleanEditScenarioTest, CancelGivesThePartBackAsItWasWithItsJournal) {
  QARSpecObject* feature = MadeInClassicPanel(*this, kAdd, "Body.2");
  ASSERT_NE(feature, nullptr);
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Edit(feature);
  QARScriptedUser::Answer(true);  // should the new body be out of order, the user goes on
  user->Pick("Body.3");
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
}

// Another body picked in the edit becomes the operating body: written to the feature on OK and
// journaled as the change of the operated object, on the feature, naming the new body. The main
// body goes on after the operation, so that a remove may take another body too.
TEST_P(BooleanEditScenarioTest, AnotherOperatingBodyPickedIsWrittenToTheFeatureAndJournaled) {
  for (const Operation* operation : {&kAdd, &kRemove, &kIntersect}) {
    SCOPED_TRACE(operation->name);
    MakeScene(Scene::ThreeBodiesAndABoss);
    QARSpecObject* feature = MadeInClassicPanel(*this, *operation, "Body.2");
    ASSERT_NE(feature, nullptr);
    ASSERT_NE(mainBody->GetChildren().back().get(), feature);
    const int items = QARMacroJournal::GetItemCount();
    Edit(feature);
    QARScriptedUser::Answer(true);  // should the new body be out of order, the user goes on
    user->Pick("Body.3");
    EXPECT_EQ(ShownKeys(), Strings{});
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Booleans(), std::vector<QARSpecObject*>{feature});
    EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body3);
    EXPECT_EQ(BooleanModel::FirstOperandOf(feature), pad1);
    EXPECT_EQ(feature->IsUpToDate(), 1);
    EXPECT_EQ(OperationCalls(items + 1), Strings{"SetOperatedObject"});
    EXPECT_TRUE(
        std::regex_search(QARJournalLineOf("SetOperatedObject"), std::regex(R"(\.SetOperatedObject ref\(body3\)$)")))
        << QARJournalLineOf("SetOperatedObject");
  }
}

// A remove made after the main body's last feature is what the main body rests on: its edit takes
// no other body. The user is told why; the feature keeps its body and nothing is journaled.
TEST_P(BooleanEditScenarioTest, TheEditOfTheRemoveTheMainBodyRestsOnTakesNoOtherBody) {
  QARSpecObject* feature = MadeInClassicPanel(*this, kRemove, "Body.2");
  ASSERT_NE(feature, nullptr);
  ASSERT_EQ(mainBody->GetChildren().back().get(), feature);
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Edit(feature);
  user->Pick("Body.3");
  EXPECT_TRUE(Running());
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp25"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp25"), 0x200025);
  if (!Widget()) {
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
  }
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
}

// What the user did, the creation and the change of the operating body in the edit, is in the
// journal so that a macro rebuilds the same model, whichever the operation.
TEST_P(BooleanEditScenarioTest, TheMacroOfACreationAndAnEditReplaysToTheSameModel) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    MakeScene(Scene::ThreeBodiesAndABoss);
    QARSpecObject* feature = MadeInClassicPanel(*this, operation, "Body.2");
    ASSERT_NE(feature, nullptr);
    Edit(feature);
    QARScriptedUser::Answer(true);  // should the new body be out of order, the user goes on
    user->Pick("Body.3");
    user->OK();
    ASSERT_EQ(BooleanModel::SecondOperandOf(feature), body3);
    QARSetVidDisplayRequired(false);
    ExpectJournalReplaysOnAFreshScene();
    ASSERT_EQ(Booleans(operation.lateType).size(), 1u);
    EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans(operation.lateType).front()), body3);
  }
}

// The same edit gives the same journal with either panel.
TEST_F(BooleanScene, BothPanelsJournalTheSameEdit) {
  std::array<Strings, 2> journals;
  for (const Generation each : {Generation::Classic, Generation::Widget}) {
    SCOPED_TRACE(each == Generation::Widget ? "widget" : "classic");
    generation = each;
    MakeScene(Scene::ThreeBodiesAndABoss);
    QARSpecObject* feature = MakeFromTree(kRemove, body2);
    ASSERT_NE(feature, nullptr);
    Edit(feature);
    user->Pick("Pad.3");
    user->OK();
    EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body3);
    journals[each == Generation::Widget ? 1 : 0] = Journal();
  }
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(QARJournalCalls({"SetOperatedObject"}).size(), 1u);
}

// In the edit, only a body of its own may become the operating body: neither the main body nor a
// body inside another one is taken; the feature keeps its body and nothing is journaled.
TEST_P(BooleanEditScenarioTest, TheEditTakesNoMainBodyNorABodyInsideAnother) {
  QARSpecObject* inner = QARAddTestFeature(body3, "Body", "Body.5");
  QARSceneBuilder::AddCylinder("Pad.5", inner, QARMathPoint(50, 25, 40), 5.0, 10.0);
  QARSpecObject* feature = MadeInClassicPanel(*this, kAdd, "Body.2");
  ASSERT_NE(feature, nullptr);
  QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  Edit(feature);
  for (const char* picked : {"PartBody", "Body.5"}) {
    SCOPED_TRACE(picked);
    EXPECT_EQ(user->Pick(picked), nullptr);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(ShownKeys().empty());
  }
  user->OK();
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
  EXPECT_EQ(QARJournalLineOf("SetOperatedObject"), "");
}

// The edit works on the feature, not on what the user had selected before it.
TEST_P(BooleanEditScenarioTest, TheEditDoesNotTakeTheBodySelectedBeforeIt) {
  QARSpecObject* feature = MadeInClassicPanel(*this, kIntersect, "Body.2");
  ASSERT_NE(feature, nullptr);
  QARPreselect(body3);
  Edit(feature);
  if (!Widget()) {
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
  }
  user->OK();
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
  EXPECT_EQ(QARJournalLineOf("SetOperatedObject"), "");
}

// The simplification box: checked means the result is simplified. A new add shows it checked;
// unchecked before OK, the add is made without simplification, and its edit shows the box
// unchecked, in whichever panel the edit opens; left checked, the edit shows it checked.
TEST_P(BooleanEditScenarioTest, TheSimplificationChosenOnCreationIsWhatTheEditShows) {
  for (const bool simplify : {false, true}) {
    for (const Generation made : {Generation::Classic, Generation::Widget}) {
      SCOPED_TRACE(testing::Message() << (simplify ? "simplified" : "not simplified") << ", made in the "
                                      << (made == Generation::Widget ? "widget" : "classic") << " panel");
      MakeScene(Scene::ThreeBodies);
      const Generation edited = generation;
      generation = made;
      Start(kAdd.name);
      ASSERT_TRUE(HasControl(SimplifyBox()));
      EXPECT_TRUE(SimplifyChecked());
      user->Pick("Body.2");
      user->Check(SimplifyBox(), simplify);
      EXPECT_EQ(SimplifyChecked(), simplify);
      user->OK();
      ASSERT_EQ(Booleans("Add").size(), 1u);

      generation = edited;
      Edit(Booleans("Add").front());
      ASSERT_TRUE(HasControl(SimplifyBox()));
      EXPECT_EQ(SimplifyChecked(), simplify);
      user->Cancel();
    }
  }
}

// The box changed in the edit is what the feature keeps: the next edit shows it so; a change
// cancelled is not kept.
TEST_P(BooleanEditScenarioTest, TheSimplificationChangedInTheEditIsKept) {
  QARSpecObject* feature = MadeInClassicPanel(*this, kAdd, "Body.2");
  ASSERT_NE(feature, nullptr);
  QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  Edit(feature);
  ASSERT_TRUE(SimplifyChecked());
  user->Check(SimplifyBox(), false);
  user->OK();
  Edit(feature);
  EXPECT_FALSE(SimplifyChecked());
  user->Check(SimplifyBox(), true);
  user->OK();
  Edit(feature);
  EXPECT_TRUE(SimplifyChecked());
  // Changed and cancelled, the box is as it was.
  user->Check(SimplifyBox(), false);
  user->Cancel();
  Edit(feature);
  EXPECT_TRUE(SimplifyChecked());
  user->Cancel();
  EXPECT_TRUE(ShownKeys().empty());
}

// The box of a chain is the choice of the whole operation: changed after the preview made the
// chain, it holds for every feature of it, not only the last one.
TEST_P(BooleanEditScenarioTest, TheSimplificationChangedAfterPreviewHoldsForEveryFeatureOfAChain) {
  QARPreselect(body2);
  QARPreselect(body3);
  ASSERT_NE(Start(kAdd.name), nullptr);
  user->Apply();
  ASSERT_EQ(Booleans("Add").size(), 2u);
  // Once the chain is previewed, its operands are settled.
  EXPECT_FALSE(FieldEnabled(OperandsField()));
  EXPECT_FALSE(FieldEnabled(FirstOperandField()));
  user->Check(SimplifyBox(), false);
  user->OK();
  for (QARSpecObject* feature : Booleans("Add")) {
    SCOPED_TRACE(Name(feature));
    Edit(feature);
    EXPECT_FALSE(SimplifyChecked());
    user->Cancel();
  }
}

// The feature cut from the part while its edit runs is not left selected by the edit's OK: the
// selection holds only what is still in the part.
TEST_P(BooleanEditScenarioTest, AFeatureCutDuringItsEditIsNotLeftSelectedByOK) {
  QARSpecObject* feature = MakeFromTree(kAdd, body3);
  ASSERT_NE(feature, nullptr);
  QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  Edit(feature);
  ASSERT_TRUE(Running());
  QARListValQARBaseUnknown_var cut;
  cut.Append(QARBaseUnknown_var(feature));
  QARUnicodeString message;
  ASSERT_EQ(QARCutFeatures(cut, message), S_OK);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Generations, BooleanEditScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

// The operands of a boolean operation as the user chooses them, with either panel generation: the
// body picked first, another body picked as the one operated on, the panel's fields clicked to go
// back to either operand, the picks the command refuses with their message (once, the pick taken
// back so that the user picks again), the polarity rule of a remove from an empty main body, and
// the operation done at once when the part and the selected body leave no choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BooleanScenario.h"
#include "qar/settings.h"

namespace {

using BooleanOperandsScenarioTest = BooleanScenarioTest;

// The main body, or a feature it holds, cannot operate on anything: the pick is refused with its
// message, shown once, and the user picks again.
TEST_P(BooleanOperandsScenarioTest, TheMainBodyPickedAsOperatingBodyIsRefusedOnceAndTheUserPicksAgain) {
  for (const char* picked : {"PartBody", "Pad.1"}) {
    SCOPED_TRACE(picked);
    MakeScene(Scene::ThreeBodies);
    ASSERT_NE(Start(kAdd.name), nullptr);
    user->Pick(picked);
    EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp2"});
    EXPECT_EQ(ErrorIdOf("PrtBooleanInp2"), 0x20002);
    EXPECT_EQ(State(), "SecondState");
    EXPECT_TRUE(ShownOperands().empty());
    EXPECT_FALSE(OKOffered());
    // The refused pick is taken back: the next one is taken.
    user->Pick("Body.2");
    EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
    EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp2"});
    user->OK();
    EXPECT_EQ(Booleans("Add").size(), 1u);
  }
}

// With direct shape editing on, a body holding a direct-shape-editing feature whose dimension
// check fails is still taken as the operating body, and the user is told ("PrtBooleanInp26");
// one whose check passes, or any such body while direct shape editing is off, says nothing.
TEST_P(BooleanOperandsScenarioTest, AnOperandWithAFailingDirectEditIsTakenWithItsWarning) {
  const struct {
    int rdx;
    int fourthFlag;
    bool warned;
  } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("direct shape editing " + std::to_string(c.rdx) + ", fourth flag " + std::to_string(c.fourthFlag));
    MakeScene(Scene::ThreeBodies);
    prt_solid_bool_rdx = c.rdx;
    QARSpecObject* edit = QARAddTestFeature(body2, "RdxFeature", "DirectEdit.1");
    ASSERT_NE(edit, nullptr);
    edit->SetAttribute("DimensionFlag4", c.fourthFlag);
    ASSERT_NE(Start(kAdd.name), nullptr);
    user->Pick("Body.2");
    EXPECT_EQ(ShownKeys(), c.warned ? Strings{"PrtBooleanInp26"} : Strings{});
    if (c.warned) {
      EXPECT_EQ(ErrorIdOf("PrtBooleanInp26"), 0x200026);
    }
    EXPECT_TRUE(OKOffered());
    user->OK();
    EXPECT_FALSE(Running());
    ASSERT_EQ(Booleans("Add").size(), 1u);
    EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body2);
    prt_solid_bool_rdx = 0;
  }
}

// A body held in a geometrical set is the set's, not one that may operate: refused with its
// message, and the user picks again.
TEST_P(BooleanOperandsScenarioTest, ABodyInAGeometricalSetIsRefusedAsOperatingBody) {
  QARSpecObject* set = QARAddTestFeature(part, "GeometricalSet", "Set.1");
  QARSpecObject* body4 = QARAddTestFeature(set, "Body", "Body.4");
  QARSceneBuilder::AddCylinder("Pad.4", body4, QARMathPoint(80, 25, 0), 5.0, 30.0);
  ASSERT_NE(Start(kRemove.name), nullptr);
  user->Pick("Body.4");
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp24"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp24"), 0x200024);
  EXPECT_EQ(State(), "SecondState");
  EXPECT_TRUE(ShownOperands().empty());
  user->Pick("Body.3");
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body3});
  user->OK();
  ASSERT_EQ(Booleans("Remove").size(), 1u);
  EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Remove").front()), body3);
}

// A body inside another body operates as part of that body: the outer body is the operand.
TEST_P(BooleanOperandsScenarioTest, ABodyInsideAnotherOperatesAsTheOuterBody) {
  QARSpecObject* inner = QARAddTestFeature(body3, "Body", "Body.5");
  QARSceneBuilder::AddCylinder("Pad.5", inner, QARMathPoint(50, 25, 40), 5.0, 10.0);
  ASSERT_NE(Start(kAdd.name), nullptr);
  user->Pick("Body.5");
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body3});
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  ASSERT_EQ(Booleans("Add").size(), 1u);
  EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body3);
  EXPECT_EQ(ArgumentOf(kAdd.method, 1), body3);
}

// Once the operating body is chosen, a pick in the tree chooses the body operated on; the result
// goes after that body's last feature.
TEST_P(BooleanOperandsScenarioTest, AnotherBodyPickedAfterTheOperatingOneIsTheBodyOperatedOn) {
  Start(kAdd.name);
  user->Pick("Body.2");
  ASSERT_EQ(State(), "FirstState");
  user->Pick("Body.3");
  EXPECT_EQ(ShownFirstOperand(), body3);
  EXPECT_EQ(ShownAfter(), pad3);
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  ASSERT_EQ(Booleans("Add").size(), 1u);
  QARSpecObject* feature = Booleans("Add").front();
  EXPECT_EQ(BooleanModel::FirstOperandOf(feature), pad3);
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), body3);
  EXPECT_EQ(ArgumentOf(kAdd.method, 1), body2);
}

// The body that already operates cannot also be operated on: the pick is refused and the body
// operated on stays as it was.
TEST_P(BooleanOperandsScenarioTest, TheOperatingBodyPickedAsBodyOperatedOnIsRefused) {
  Start(kAdd.name);
  user->Pick("Body.2");
  ASSERT_EQ(ShownFirstOperand(), mainBody);
  user->Pick("Body.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp6"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp6"), 0x20006);
  EXPECT_EQ(ShownFirstOperand(), mainBody);
  EXPECT_EQ(ShownAfter(), pad1);
  EXPECT_EQ(State(), "FirstState");
  user->OK();
  ASSERT_EQ(Booleans("Add").size(), 1u);
  EXPECT_EQ(BooleanModel::FirstOperandOf(Booleans("Add").front()), pad1);
}

// A click in a field takes the user back to that operand, whichever panel shows it: the field of
// the operating bodies, then a pick, replaces the operating body; the field of the body operated
// on, then a pick, replaces that body. Each click tells the command which field it was.
TEST_P(BooleanOperandsScenarioTest, AClickInAnOperandFieldTakesTheNextPickForThatOperand) {
  Start(kAdd.name);
  user->Pick("Body.2");
  ASSERT_EQ(State(), "FirstState");

  const size_t before = QARGetRecords(QARRecordKind::NotificationSent).size();
  user->Click(OperandsField());
  EXPECT_EQ(State(), "SecondState");
  user->Pick("Body.3");
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body3});
  EXPECT_EQ(ShownFirstOperand(), mainBody);

  user->Click(FirstOperandField());
  EXPECT_EQ(State(), "FirstState");
  user->Pick("Body.2");
  EXPECT_EQ(ShownFirstOperand(), body2);
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body3});
  EXPECT_TRUE(ShownKeys().empty());

  // The field of the operating bodies speaks as the selection of an element, the field of the body
  // operated on as the selection of the second element, in both panels.
  Strings clicks;
  const auto& sent = QARGetRecords(QARRecordKind::NotificationSent);
  for (size_t i = before; i < sent.size(); ++i)
    if (sent[i].name == "QARPrtSelectElementNotification" || sent[i].name == "QARPrtSelectSecondElementNotification")
      clicks.push_back(sent[i].name);
  EXPECT_EQ(clicks, (Strings{"QARPrtSelectElementNotification", "QARPrtSelectSecondElementNotification"}));

  user->OK();
  ASSERT_EQ(Booleans("Add").size(), 1u);
  QARSpecObject* feature = Booleans("Add").front();
  EXPECT_EQ(BooleanModel::FirstOperandOf(feature), pad2);
  EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body3);
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), body2);
  EXPECT_EQ(ArgumentOf(kAdd.method, 1), body3);
}

// Removing from a main body that holds nothing would leave nothing to remove from: the command
// does not take the empty main body for it, and a pick of it is refused with its message. An add
// to it is fine.
TEST_P(BooleanOperandsScenarioTest, AnEmptyMainBodyIsRefusedAsTheBodyARemoveWorksOn) {
  struct Case {
    const Operation* operation;
    bool taken;
  };
  const Case cases[] = {{&kRemove, false}, {&kAdd, true}, {&kIntersect, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation->name);
    MakeScene(Scene::EmptyMainBody);
    ASSERT_NE(Start(c.operation->name), nullptr);
    user->Pick("Body.2");
    EXPECT_EQ(State(), "FirstState");
    if (c.taken) {
      EXPECT_EQ(ShownFirstOperand(), mainBody);
      EXPECT_TRUE(OKOffered());
      EXPECT_TRUE(ShownKeys().empty());
      user->OK();
      EXPECT_EQ(Booleans(c.operation->lateType).size(), 1u);
      continue;
    }
    // Nothing is chosen for the remove; picking the empty main body says why.
    EXPECT_EQ(ShownFirstOperand(), nullptr);
    EXPECT_EQ(ShownAfter(), nullptr);
    EXPECT_FALSE(OKOffered());
    user->Pick("PartBody");
    EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp25"});
    EXPECT_EQ(ErrorIdOf("PrtBooleanInp25"), 0x200025);
    EXPECT_EQ(ShownFirstOperand(), nullptr);
    EXPECT_FALSE(OKOffered());
    user->Cancel();
    EXPECT_TRUE(Booleans().empty());
  }
}

// The operation is done at once, without the panel, when the part has just two bodies and the one
// selected before the command lies under the part; otherwise the selected body becomes the
// operating body and the command waits.
TEST_P(BooleanOperandsScenarioTest, WithTwoBodiesAndOneSelectedTheOperationIsDoneAtOnce) {
  struct Case {
    const char* what;
    Scene scene;
    const char* selected;  // null: nothing selected
    bool atOnce;
  };
  const Case cases[] = {
      {"two bodies, the second selected", Scene::TwoBodies, "Body.2", true},
      {"two bodies, nothing selected", Scene::TwoBodies, nullptr, false},
      {"two bodies, the main body selected", Scene::TwoBodies, "PartBody", false},
      {"two bodies, a feature of the second selected", Scene::TwoBodies, "Pad.2", false},
      {"three bodies, the second selected", Scene::ThreeBodies, "Body.2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeScene(c.scene);
    if (c.selected) QARPreselect(part->FindByName(c.selected));
    ASSERT_NE(Start(kAdd.name), nullptr);
    if (c.atOnce) {
      EXPECT_FALSE(Running());
      ASSERT_EQ(Booleans("Add").size(), 1u);
      QARSpecObject* feature = Booleans("Add").front();
      EXPECT_EQ(BooleanModel::FirstOperandOf(feature), pad1);
      EXPECT_EQ(BooleanModel::SecondOperandOf(feature), body2);
      EXPECT_EQ(feature->IsUpToDate(), 1);
      EXPECT_EQ(BooleanCalls(), (Strings{"put_InWorkObject", kAdd.method}));
      EXPECT_EQ(ReturnedBy(kAdd.method), feature);
      EXPECT_TRUE(ShownKeys().empty());
      continue;
    }
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Booleans().empty());
    EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
    user->Cancel();
  }
}

// With an empty main body and the other body selected, an add is done at once; a remove is not,
// and what its refused attempt looked at is not kept: the remove waits with no body to remove
// from, exactly as when the body is picked in the panel.
TEST_P(BooleanOperandsScenarioTest, ARefusedRemoveAtOnceLeavesNoBodyToRemoveFrom) {
  for (const Operation* operation : {&kAdd, &kRemove}) {
    SCOPED_TRACE(operation->name);
    MakeScene(Scene::EmptyMainBody);
    QARPreselect(body2);
    ASSERT_NE(Start(operation->name), nullptr);
    if (operation == &kAdd) {
      EXPECT_FALSE(Running());
      ASSERT_EQ(Booleans("Add").size(), 1u);
      EXPECT_EQ(BooleanModel::FirstOperandOf(Booleans("Add").front()), mainBody);
      EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body2);
      continue;
    }
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Booleans().empty());
    EXPECT_EQ(ShownFirstOperand(), nullptr);
    EXPECT_FALSE(OKOffered());
    user->Cancel();
    EXPECT_TRUE(Booleans().empty());
    EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  }
}

// In a selection of several bodies the main body is left out without a word: the others operate.
TEST_P(BooleanOperandsScenarioTest, TheMainBodyInASelectionOfSeveralIsLeftOut) {
  QARPreselect(mainBody);
  QARPreselect(body2);
  ASSERT_NE(Start(kAdd.name), nullptr);
  EXPECT_EQ(ShownOperands(), std::vector<QARSpecObject*>{body2});
  EXPECT_EQ(ShownFirstOperand(), mainBody);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  ASSERT_EQ(Booleans("Add").size(), 1u);
  EXPECT_EQ(BooleanModel::SecondOperandOf(Booleans("Add").front()), body2);
  EXPECT_EQ(QARJournalCalls({kAdd.method}).size(), 1u);
}

// Bodies selected before the command all operate, one after the other: one feature per body, each
// working on the result of the one before, one factory call journaled per feature in the order
// of the bodies, and a macro that replays to the same chain.
TEST_P(BooleanOperandsScenarioTest, TwoSelectedBodiesGiveAChainOfTwoFeaturesEachJournaled) {
  QARPreselect(body2);
  QARPreselect(body3);
  ASSERT_NE(Start(kAdd.name), nullptr);
  EXPECT_TRUE(Running());
  EXPECT_EQ(ShownOperands(), (std::vector<QARSpecObject*>{body2, body3}));
  EXPECT_EQ(ShownFirstOperand(), mainBody);
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(Booleans("Add").size(), 2u);
  QARSpecObject* first = ReturnedBy(kAdd.method, 1);
  QARSpecObject* second = ReturnedBy(kAdd.method, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(BooleanModel::FirstOperandOf(first), pad1);
  EXPECT_EQ(BooleanModel::SecondOperandOf(first), body2);
  EXPECT_EQ(BooleanModel::FirstOperandOf(second), first);
  EXPECT_EQ(BooleanModel::SecondOperandOf(second), body3);
  EXPECT_EQ(first->IsUpToDate(), 1);
  EXPECT_EQ(second->IsUpToDate(), 1);
  EXPECT_EQ(ArgumentOf(kAdd.method, 1, 1), body2);
  EXPECT_EQ(ArgumentOf(kAdd.method, 1, 2), body3);
  EXPECT_TRUE(ShownKeys().empty());
  // The features of the chain are what the user has selected after OK.
  QARCSO* selection = QARFrmEditor::GetCurrentEditor()->GetCSO();
  EXPECT_FALSE(selection->GetElementsDesignating(first).empty());
  EXPECT_FALSE(selection->GetElementsDesignating(second).empty());

  QARSetVidDisplayRequired(false);
  ExpectJournalReplaysOnAFreshScene();
  EXPECT_EQ(Booleans("Add").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Generations, BooleanOperandsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

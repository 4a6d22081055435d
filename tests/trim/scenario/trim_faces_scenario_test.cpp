// The faces a trim between two bodies removes and keeps, as the user lists them in the definition
// panel with either panel generation: a click in a faces field, a face picked in the view, the
// list that shows it, the journal entry, a listed face picked again, the lists' remove and replace
// buttons, the colours of the listed faces, and what the feature keeps once made.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TrimScenario.h"
#include "qar/brep.h"
#include "qar/mathematics.h"
#include "qar/zvnindicators.h"

namespace {

using TrimFacesScenarioTest = TrimScenarioTest;

TEST_P(TrimFacesScenarioTest, FacesPickedToRemoveAndToKeepAreListedJournaledInOrderAndKeptByTheTrim) {
  Start(kCreateTrim);
  user->Pick("Body.2");
  ASSERT_EQ(InnerState(), "IntermediateState");

  ClickField(kRemoveField);
  EXPECT_EQ(InnerState(), "SecondState");
  PickFace("Pad.1/Top");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  EXPECT_TRUE(ShownIn(kKeepField).empty());

  ClickField(kKeepField);
  EXPECT_EQ(InnerState(), "ThirdState");
  PickFace("Pad.2/Lateral");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.2/Lateral"});
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});

  // Each face is journaled alone, with the face as its one argument.
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim", "AddFaceToRemove", "AddFaceToKeep"}));
  EXPECT_EQ(ArgumentCountOf("AddFaceToRemove"), 1u);
  EXPECT_EQ(FaceName(ArgumentOf("AddFaceToRemove", 1)), "Pad.1/Top");
  EXPECT_EQ(ArgumentCountOf("AddFaceToKeep"), 1u);
  EXPECT_EQ(FaceName(ArgumentOf("AddFaceToKeep", 1)), "Pad.2/Lateral");
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  QARSpecObject* trim = LastTrim();
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(trim->IsUpToDate(), 1);

  // The trim keeps its lists: its edit shows them again.
  Edit(trim);
  ASSERT_TRUE(Running());
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.2/Lateral"});
  user->Cancel();
  EXPECT_FALSE(Running());
}

// A face that stands in a list, picked again on either side, only leaves its list: it is withdrawn
// and journaled so, and nothing is added.
TEST_P(TrimFacesScenarioTest, AListedFacePickedAgainOnEitherSideIsWithdrawnAndNothingIsAdded) {
  const struct {
    const char* name;
    const TrimField* first;
    const TrimField* second;
    const char* added;
    const char* withdrawn;
  } cases[] = {{"remove then remove", &kRemoveField, &kRemoveField, "AddFaceToRemove", "WithdrawFaceToRemove"},
               {"remove then keep", &kRemoveField, &kKeepField, "AddFaceToRemove", "WithdrawFaceToRemove"},
               {"keep then keep", &kKeepField, &kKeepField, "AddFaceToKeep", "WithdrawFaceToKeep"},
               {"keep then remove", &kKeepField, &kRemoveField, "AddFaceToKeep", "WithdrawFaceToKeep"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene(Scene::Bodies);
    Start(kCreateTrim);
    user->Pick("Body.2");
    ClickField(*c.first);
    PickFace("Pad.1/Top");
    const int mark = JournalMark();
    ClickField(*c.second);
    PickFace("Pad.1/Top");
    EXPECT_TRUE(ShownIn(kRemoveField).empty());
    EXPECT_TRUE(ShownIn(kKeepField).empty());
    EXPECT_EQ(TrimCalls(mark), Strings{c.withdrawn});
    EXPECT_EQ(ArgumentCountOf(c.withdrawn), 1u);
    EXPECT_EQ(FaceName(ArgumentOf(c.withdrawn, 1)), "Pad.1/Top");
    EXPECT_EQ(QARJournalCalls({c.added}).size(), 1u);
    EXPECT_EQ(InnerState(), "IntermediateState");
    user->OK();
    EXPECT_FALSE(Running());
  }
}

// The list's remove button takes out the face it is pressed on, and the macro withdraws it.
TEST_P(TrimFacesScenarioTest, TheRemoveButtonOfAListWithdrawsThatFaceAndJournalsIt) {
  const struct {
    const TrimField* field;
    const char* withdrawn;
  } cases[] = {{&kRemoveField, "WithdrawFaceToRemove"}, {&kKeepField, "WithdrawFaceToKeep"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withdrawn);
    MakeScene(Scene::Bodies);
    Start(kCreateTrim);
    user->Pick("Body.2");
    for (const char* face : {"Pad.1/Top", "Pad.2/Top"}) {
      ClickField(*c.field);
      PickFace(face);
    }
    ASSERT_EQ(FacesShownIn(*c.field), (Strings{"Pad.1/Top", "Pad.2/Top"}));
    const int mark = JournalMark();
    RemoveListed(*c.field, 1);
    EXPECT_EQ(FacesShownIn(*c.field), Strings{"Pad.2/Top"});
    EXPECT_EQ(TrimCalls(mark), Strings{c.withdrawn});
    EXPECT_EQ(ArgumentCountOf(c.withdrawn), 1u);
    EXPECT_EQ(FaceName(ArgumentOf(c.withdrawn, 1)), "Pad.1/Top");
    EXPECT_TRUE(ShownKeys().empty());
    user->OK();
    EXPECT_FALSE(Running());
    // What the feature keeps is what the list showed.
    Edit(LastTrim());
    EXPECT_EQ(FacesShownIn(*c.field), Strings{"Pad.2/Top"});
    user->Cancel();
  }
}

// After the replace button of a listed face, the next face picked on that side takes its place:
// the old face is withdrawn and journaled so before the new one is added.
TEST_P(TrimFacesScenarioTest, AFacePickedAfterTheReplaceButtonTakesThePlaceOfTheOldOne) {
  const struct {
    const TrimField* field;
    const char* added;
    const char* withdrawn;
  } cases[] = {{&kRemoveField, "AddFaceToRemove", "WithdrawFaceToRemove"},
               {&kKeepField, "AddFaceToKeep", "WithdrawFaceToKeep"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    MakeScene(Scene::Bodies);
    Start(kCreateTrim);
    user->Pick("Body.2");
    ClickField(*c.field);
    PickFace("Pad.1/Top");
    const int mark = JournalMark();
    ReplaceListed(*c.field, 1);
    // The widget's replace button makes its field current; the classic list is left for the field.
    if (!Widget()) ClickField(*c.field);
    PickFace("Pad.1/Bottom");
    EXPECT_EQ(FacesShownIn(*c.field), Strings{"Pad.1/Bottom"});
    EXPECT_EQ(TrimCalls(mark), (Strings{c.withdrawn, c.added}));
    EXPECT_EQ(FaceName(ArgumentOf(c.withdrawn, 1)), "Pad.1/Top");
    EXPECT_EQ(FaceName(ArgumentOf(c.added, 1, 2)), "Pad.1/Bottom");
    // The replacement is used once: the next face picked on that side is added beside it.
    ClickField(*c.field);
    PickFace("Pad.2/Top");
    EXPECT_EQ(FacesShownIn(*c.field), (Strings{"Pad.1/Bottom", "Pad.2/Top"}));
    user->OK();
    EXPECT_FALSE(Running());
  }
}

// A replacement the user gives up (the classic list closed, or the widget's field clicked again)
// is forgotten: the next face picked is added beside the old one.
TEST_P(TrimFacesScenarioTest, AReplacementGivenUpIsForgottenAndTheNextFaceIsAdded) {
  Start(kCreateTrim);
  user->Pick("Body.2");
  ClickField(kRemoveField);
  PickFace("Pad.1/Top");
  ReplaceListed(kRemoveField, 1);
  if (!Widget()) {
    auto* list = QARClassicControl<QARZVNUISelectorMulti>(kRemoveField.classic);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->PushClose());
  }
  ClickField(kRemoveField);
  const int mark = JournalMark();
  PickFace("Pad.1/Bottom");
  EXPECT_EQ(FacesShownIn(kRemoveField), (Strings{"Pad.1/Top", "Pad.1/Bottom"}));
  EXPECT_EQ(TrimCalls(mark), Strings{"AddFaceToRemove"});
  user->OK();
  EXPECT_FALSE(Running());
}

// A face of a body the trim does not use matches no face of its operands: the user is told, nothing
// is listed or journaled, and the field still takes the next face.
TEST_P(TrimFacesScenarioTest, AFaceOfABodyTheTrimDoesNotUseIsRefusedWithAnError) {
  Start(kCreateTrim);
  user->Pick("Body.2");
  ClickField(kRemoveField);
  const int mark = JournalMark();
  PickFace("Pad.3/Top");
  EXPECT_EQ(ShownKeys(), Strings{"PrtTrimInp2"});
  EXPECT_EQ(ErrorIdOf("PrtTrimInp2"), 0x20002);
  EXPECT_TRUE(ShownIn(kRemoveField).empty());
  EXPECT_TRUE(TrimCalls(mark).empty());
  EXPECT_EQ(InnerState(), "SecondState");
  PickFace("Pad.1/Top");
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  EXPECT_EQ(TrimCalls(mark), Strings{"AddFaceToRemove"});
  user->OK();
  EXPECT_FALSE(Running());
}

// A face picked on the trim's own result stands for the one face of an operand it comes from; a
// face that comes from both operands, or from neither (the seam where they meet), is refused with
// its error and nothing is listed.
TEST_P(TrimFacesScenarioTest, AFaceOfTheTrimsOwnResultStandsForTheOneOperandFaceItComesFrom) {
  const struct {
    const char* face;
    const char* error;  // null: taken
    int id;
    const char* listed;
  } cases[] = {
      {"Front", nullptr, 0, "Pad.1/Front"},
      {"Lateral", nullptr, 0, "Pad.2/Lateral"},
      {"Top", "PrtTrimInp3", 0x20003, nullptr},
      {"Seam", "PrtTrimInp2", 0x20002, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    MakeScene(Scene::Bodies);
    Start(kCreateTrim);
    user->Pick("Body.2");
    ASSERT_EQ(Trims().size(), 1u);
    const std::string trim = Trims().front()->GetName().str();
    ClickField(kRemoveField);
    const int mark = JournalMark();
    PickFace(trim + "/" + c.face);
    if (c.error) {
      EXPECT_EQ(ShownKeys(), Strings{c.error});
      EXPECT_EQ(ErrorIdOf(c.error), c.id);
      EXPECT_TRUE(ShownIn(kRemoveField).empty());
      EXPECT_TRUE(TrimCalls(mark).empty());
    } else {
      EXPECT_TRUE(ShownKeys().empty());
      EXPECT_EQ(FacesShownIn(kRemoveField), Strings{c.listed});
      EXPECT_EQ(TrimCalls(mark), Strings{"AddFaceToRemove"});
    }
    user->Cancel();
    EXPECT_FALSE(Running());
  }
}

// The field clicked last takes the next face, whichever field was current before.
TEST_P(TrimFacesScenarioTest, TheFacesFieldClickedLastTakesTheNextPick) {
  Start(kCreateTrim);
  user->Pick("Body.2");
  ClickField(kRemoveField);
  ClickField(kKeepField);
  PickFace("Pad.1/Front");
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.1/Front"});
  EXPECT_TRUE(ShownIn(kRemoveField).empty());
  ClickField(kKeepField);
  ClickField(kRemoveField);
  PickFace("Pad.1/Back");
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Back"});
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.1/Front"});
  EXPECT_EQ(QARJournalCalls({"AddFaceToKeep", "AddFaceToRemove"}), (Strings{"AddFaceToKeep", "AddFaceToRemove"}));
  user->OK();
  EXPECT_FALSE(Running());
}

// Without the union-trim display the listed faces show in their side's colour while the command
// runs, and OK and Cancel take the colours away.
TEST_P(TrimFacesScenarioTest, ListedFacesShowInTheirSidesColourUntilTheCommandEnds) {
  const struct {
    const TrimField* field;
    std::array<int, 3> colour;
  } sides[] = {{&kRemoveField, {255, 0, 255}}, {&kKeepField, {0, 255, 255}}};
  for (const bool ok : {true, false}) {
    for (const auto& side : sides) {
      SCOPED_TRACE(std::string(ok ? "OK, " : "Cancel, ") + side.field->classic);
      MakeScene(Scene::Bodies);
      prt_uniontrim = 0;
      Start(kCreateTrim);
      user->Pick("Body.2");
      ClickField(*side.field);
      PickFace("Pad.1/Top");
      EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad1, "Top"), side.colour);
      EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad1, "Bottom"), kNoColour);
      if (ok) {
        user->OK();
      } else {
        user->Cancel();
      }
      EXPECT_FALSE(Running());
      EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad1, "Top"), kNoColour);
    }
  }
}

// With the union-trim display the classic panel labels each face picked in the view, and a click
// on the label takes the face out again; the widget panel shows its faces in its lists instead.
TEST_P(TrimFacesScenarioTest, WithTheUnionTrimDisplayAPickedFaceIsLabelledAndItsLabelWithdrawsIt) {
  prt_uniontrim = 1;
  Start(kCreateTrim);
  user->Pick("Body.2");
  const size_t before = QARZVNUIRep::GetLiveLabels().size();
  ClickField(kRemoveField);
  PickFace("Pad.1/Top");
  ASSERT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  const std::vector<QARZVNUIRep*> labels = QARZVNUIRep::GetLiveLabels();
  if (Widget()) {
    EXPECT_EQ(labels.size(), before);
    user->OK();
    EXPECT_FALSE(Running());
    return;
  }
  ASSERT_EQ(labels.size(), before + 1);
  QARZVNUIRep* label = labels.back();
  ASSERT_EQ(label->GetEntryCount(), 1);
  EXPECT_EQ(FaceName(QARSpecObject::From(label->GetReferenceSpec(1).get())), "Pad.1/Top");
  label->UserActivates();
  EXPECT_TRUE(ShownIn(kRemoveField).empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  Edit(LastTrim());
  EXPECT_TRUE(ShownIn(kRemoveField).empty());
  user->Cancel();
}

// A body "Body.5" holding the solid "Solid.5", whose result is a strip of three faces in one
// plane, each named "Top", that continue each other across two seams: the name of any of them
// stands for the three faces of its smooth set.
QARSpecObject* AddBodyOfThreeTops(QARSpecObject* part) {
  auto* strip = new QARBody;
  QARVertex* front[4];
  QARVertex* back[4];
  QAREdge* across[4];
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    front[i] = strip->AddVertex(QARMathPoint(10.0 * i, 0, 50), ("Front." + n).c_str());
    back[i] = strip->AddVertex(QARMathPoint(10.0 * i, 10, 50), ("Back." + n).c_str());
    across[i] = strip->AddLine(front[i], back[i], ("Across." + n).c_str());
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    QAREdge* frontEdge = strip->AddLine(front[i], front[i + 1], ("Top/Front." + n).c_str());
    QAREdge* backEdge = strip->AddLine(back[i], back[i + 1], ("Top/Back." + n).c_str());
    strip->AddFace(
        new QARPlane(QARMathPlane(QARMathPoint(10.0 * i, 0, 50), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))),
        {frontEdge, backEdge, across[i], across[i + 1]}, "Top");
  }
  QARSpecObject* body = QARAddTestFeature(part, "Body", "Body.5");
  auto solid = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Solid.5"));
  solid->SetAttribute("Body", QARBaseUnknown_var::Adopt(strip));
  body->InsertChild(solid.get());
  QARSceneBuilder::SetUpToDate(part);
  return body;
}

// A face whose name stands for as many faces as continue it smoothly, three of them, may not be the
// face the user means: the pick asks first, and only Yes lists and journals it.
TEST_P(TrimFacesScenarioTest, AFaceNamedLikeItsWholeSmoothSetIsListedOnlyWhenTheUserAnswersYes) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    MakeScene(Scene::Bodies);
    ASSERT_NE(AddBodyOfThreeTops(part), nullptr);
    WorkOn(pad1);
    Start(kCreateTrim);
    user->Pick("Body.5");
    ASSERT_NE(LastTrim(), nullptr);
    ClickField(kRemoveField);
    const int mark = JournalMark();
    QARScriptedUser::Answer(yes);
    PickFace("Solid.5/Top");
    EXPECT_EQ(ShownKeys(), Strings{"PrtTrimInp6"});
    EXPECT_EQ(FacesShownIn(kRemoveField), yes ? Strings{"Solid.5/Top"} : Strings{});
    EXPECT_EQ(TrimCalls(mark), yes ? Strings{"AddFaceToRemove"} : Strings{});
    // Refused or taken, the field goes on taking faces; a face with a name of its own asks nothing.
    ClickField(kRemoveField);
    PickFace("Pad.1/Front");
    EXPECT_EQ(TimesShown("PrtTrimInp6"), 1);
    EXPECT_EQ(FacesShownIn(kRemoveField).back(), "Pad.1/Front");
    user->OK();
    EXPECT_FALSE(Running());
  }
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TrimFacesScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

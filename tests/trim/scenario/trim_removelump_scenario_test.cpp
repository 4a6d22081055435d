// Making and editing a remove lump as the user does, with either panel generation: the command
// started from the workbench, the body picked (or selected before), the feature made and
// journaled, its panel with the one body and the two face lists, the faces listed, OK, Cancel, the
// bodies refused, and a part whose trim factory makes nothing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "TrimScenario.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "qar/zvnindicators.h"

namespace {

using TrimRemoveLumpScenarioTest = TrimScenarioTest;

TEST_P(TrimRemoveLumpScenarioTest, ABodyPickedGetsARemoveLumpJournaledAndItsPanelShowsThatBodyAlone) {
  ASSERT_NE(Start(kCreateRemoveLump), nullptr);
  EXPECT_EQ(State(), "InitialState");
  user->Pick("Body.2");
  ASSERT_EQ(Trims().size(), 1u);
  QARSpecObject* lump = Trims().front();
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(InnerState(), "IntermediateState");
  // The body made the in-work object, then the factory call on it returning the remove lump.
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), body2);
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
  EXPECT_EQ(ReturnedBy("AddNewTrim"), lump);

  // One body, shown and not to be changed; no second operand; both face lists open to picks.
  ASSERT_TRUE(PanelShown());
  if (!Widget()) {
    EXPECT_EQ(ClassicPanelName(), "TrimPanel");
  }
  EXPECT_EQ(ShownOne(kFirstField), body2);
  EXPECT_FALSE(Enabled(kFirstField));
  EXPECT_FALSE(Offers(kSecondField));
  EXPECT_TRUE(Enabled(kRemoveField));
  EXPECT_TRUE(Enabled(kKeepField));

  ListFaces({"Pad.2/Top"}, {"Pad.2/Lateral"});
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.2/Top"});
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.2/Lateral"});
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim", "AddFaceToRemove", "AddFaceToKeep"}));
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Trims(), std::vector<QARSpecObject*>{lump});
  EXPECT_EQ(lump->IsUpToDate(), 1);
  EXPECT_EQ(TrimModel::TrimObjectOf(lump), nullptr);
}

// A body in the current selection when the command starts is taken at once; a feature of a body
// stands for its body.
TEST_P(TrimRemoveLumpScenarioTest, ABodySelectedBeforeTheStartOrAFeatureOfItIsTakenAtOnce) {
  for (const bool preselected : {true, false}) {
    SCOPED_TRACE(preselected ? "selected before" : "feature picked");
    MakeScene(Scene::Bodies);
    if (preselected) QARPreselect(body3);
    Start(kCreateRemoveLump);
    if (!preselected) user->Pick("Pad.3");
    ASSERT_EQ(Trims().size(), 1u);
    EXPECT_EQ(State(), "ModifState");
    EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body3);
    EXPECT_EQ(ShownOne(kFirstField), body3);
    user->OK();
    EXPECT_FALSE(Running());
  }
}

TEST_P(TrimRemoveLumpScenarioTest, CancelGivesThePartAndItsJournalBackAsTheyWere) {
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(kCreateRemoveLump);
  user->Pick("Body.2");
  ListFaces({"Pad.2/Top"}, {});
  ASSERT_EQ(Trims().size(), 1u);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_FALSE(PanelShown());
}

// What is not a body is refused without a word; the command still waits for a body.
TEST_P(TrimRemoveLumpScenarioTest, WhatIsNoBodyIsRefusedSilently) {
  AddSurfaceSet();
  Start(kCreateRemoveLump);
  user->Pick("Surface.1");
  EXPECT_TRUE(Running());
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(Trims().empty());
  EXPECT_TRUE(TrimCalls().empty());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(WarningPanel(), nullptr);
  user->Pick("Body.3");
  EXPECT_EQ(Trims().size(), 1u);
}

// A body without a result has no lump to remove: the user reads why, the body's name first, and
// OK in that window ends the command with nothing made.
TEST_P(TrimRemoveLumpScenarioTest, ABodyWithoutResultIsRefusedWithItsNameAndTheWarningsOKEndsTheCommand) {
  AddEmptyBody();
  const std::string before = Fingerprint();
  Start(kCreateRemoveLump);
  user->Pick("Body.Empty");
  EXPECT_TRUE(Running());
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(Trims().empty());
  EXPECT_TRUE(TrimCalls().empty());
  const std::string text = WarningPanelText();
  EXPECT_EQ(text.rfind("Body.Empty", 0), 0u) << "the warning names the body first: " << text;
  PressWarningOK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(WarningPanel(), nullptr);
  EXPECT_EQ(Fingerprint(), before);
}

// A body whose result holds no face has no lump to remove either, whatever else its result holds:
// the warning names the body before the catalog's "WarningMessage", under its "WarningTitle", and
// nothing is made or journaled; the warning's OK ends the command.
TEST_P(TrimRemoveLumpScenarioTest, ABodyWhoseResultHasNoFaceIsRefusedWithTheWarningNamingIt) {
  struct Case {
    const char* what;
    std::function<void(QARBody&)> build;
  };
  const Case cases[] = {
      {"an empty result", [](QARBody&) {}},
      {"a wire",
       [](QARBody& result) {
         result.AddLine(result.AddVertex({0, 0, 0}, "Start"), result.AddVertex({10, 0, 0}, "End"), "Line");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeScene(Scene::Bodies);
    QARSpecObject* body = QARAddTestFeature(part, "Body", "Body.Faceless");
    QARSpecObject* shape = QARAddTestFeature(body, "Pad", "Pad.Faceless");
    auto* result = new QARBody;
    c.build(*result);
    shape->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
    QARSceneBuilder::SetUpToDate(part);
    QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(pad1));
    const std::string before = Fingerprint();
    const Strings journal = Journal();
    Start(kCreateRemoveLump);
    user->Pick("Body.Faceless");
    EXPECT_TRUE(Running());
    EXPECT_EQ(State(), "InitialState");
    EXPECT_TRUE(Trims().empty());
    EXPECT_EQ(Journal(), journal);
    ASSERT_NE(WarningPanel(), nullptr);
    EXPECT_EQ(WarningPanelText(),
              "Body.Faceless" + QARMsgCatalog::BuildMessage("QARPrtCreateRemLumpCom", "WarningMessage").str());
    EXPECT_EQ(WarningPanel()->GetTitle().str(),
              QARMsgCatalog::BuildMessage("QARPrtCreateRemLumpCom", "WarningTitle").str());
    PressWarningOK();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Trims().empty());
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_EQ(Journal(), journal);
  }
}

// When the part's factory makes no feature, the definition never runs on nothing: no panel opens
// on a missing remove lump, and leaving the command leaves the part as it was.
TEST_P(TrimRemoveLumpScenarioTest, AFactoryThatMakesNothingOpensNoDefinitionOnAMissingFeature) {
  const std::string before = Fingerprint();
  QARPrtFactoryControl::RefuseNextCreations();
  Start(kCreateRemoveLump);
  user->Pick("Body.2");
  EXPECT_TRUE(Trims().empty());
  EXPECT_NE(State(), "ModifState");
  if (Running()) QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
}

// A remove lump has no union-trim display: its listed faces show in their side's colour, without
// labels, whatever the switch says, until the command ends.
TEST_P(TrimRemoveLumpScenarioTest, ARemoveLumpColoursItsListedFacesWithoutLabelsInEitherDisplay) {
  for (const int unionTrim : {0, 1}) {
    SCOPED_TRACE(std::string("prt_uniontrim ") + std::to_string(unionTrim));
    MakeScene(Scene::Bodies);
    prt_uniontrim = unionTrim;
    Start(kCreateRemoveLump);
    user->Pick("Body.2");
    const size_t labels = QARZVNUIRep::GetLiveLabels().size();
    ListFaces({"Pad.2/Top"}, {"Pad.2/Lateral"});
    EXPECT_EQ(QARZVNUIRep::GetLiveLabels().size(), labels);
    EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad2, "Top"), (std::array<int, 3>{255, 0, 255}));
    EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad2, "Lateral"), (std::array<int, 3>{0, 255, 255}));
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad2, "Top"), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad2, "Lateral"), (std::array<int, 3>{-1, -1, -1}));
  }
}

// Editing a remove lump shows its body alone, its lists, and takes further faces.
TEST_P(TrimRemoveLumpScenarioTest, AnEditedRemoveLumpShowsItsBodyAloneAndTakesFurtherFaces) {
  QARSpecObject* lump = MakeRemoveLump(body2, {"Pad.2/Top"});
  ASSERT_NE(lump, nullptr);
  const int mark = JournalMark();
  Edit(lump);
  ASSERT_TRUE(Running());
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(ShownOne(kFirstField), body2);
  EXPECT_FALSE(Offers(kSecondField));
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.2/Top"});
  ListFaces({}, {"Pad.2/Bottom"});
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TrimCalls(mark), Strings{"AddFaceToKeep"});
  EXPECT_TRUE(ShownKeys().empty());
  Edit(lump);
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.2/Bottom"});
  user->Cancel();
  EXPECT_FALSE(Running());
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TrimRemoveLumpScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

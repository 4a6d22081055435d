// Editing a trim between two bodies as the user does, with either panel generation: the edit
// extension starts the definition on the trim, its panel shows the bodies and the lists the trim
// holds, changes are journaled alone, Cancel gives the part back (also after Apply), an entry that
// no longer lies on an operand is withdrawn at start-up and reported, a by-adjacency entry is
// withdrawn with its pair, and an older mixed operation is reported and upgraded.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TrimScenario.h"
#include "qar/shapedesign.h"
#include "testkit/QARJournalReplay.h"

namespace {

using TrimEditScenarioTest = TrimScenarioTest;

TEST_P(TrimEditScenarioTest, AnEditShowsTheTrimsBodiesAndListsAndJournalsOnlyWhatChanges) {
  QARSpecObject* trim = MakePartTrim(body2, {"Pad.1/Top"}, {"Pad.2/Lateral"});
  ASSERT_NE(trim, nullptr);
  const int mark = JournalMark();
  ASSERT_NE(Edit(trim), nullptr);
  ASSERT_TRUE(Running());
  EXPECT_EQ(InnerState(), "IntermediateState");
  if (!Widget()) {
    EXPECT_EQ(ClassicPanelName(), "TrimPanel");
  }
  EXPECT_EQ(ShownOne(CuttingField()), mainBody);
  EXPECT_FALSE(Enabled(CuttingField()));
  EXPECT_EQ(ShownOne(TrimObjectField()), body2);
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.2/Lateral"});
  EXPECT_TRUE(ShownKeys().empty());

  ListFaces({"Pad.1/Front"}, {});
  EXPECT_EQ(FacesShownIn(kRemoveField), (Strings{"Pad.1/Top", "Pad.1/Front"}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TrimCalls(mark), Strings{"AddFaceToRemove"});
  EXPECT_EQ(FaceName(ArgumentOf("AddFaceToRemove", 1, 2)), "Pad.1/Front");
  EXPECT_EQ(Trims(), std::vector<QARSpecObject*>{trim});
  EXPECT_EQ(trim->IsUpToDate(), 1);
}

// Whatever the user changed in the edit, Cancel gives the part back as it was before the edit.
TEST_P(TrimEditScenarioTest, CancelOfAnEditGivesThePartBackAsItWas) {
  QARSpecObject* trim = MakePartTrim(body2, {"Pad.1/Top"}, {});
  ASSERT_NE(trim, nullptr);
  const std::string before = Fingerprint();
  Edit(trim);
  ListFaces({"Pad.1/Top", "Pad.1/Front"}, {"Pad.2/Lateral"});
  ClickField(TrimObjectField());
  user->Pick("Body.3");
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Fingerprint(), before);
  Edit(trim);
  EXPECT_EQ(ShownOne(TrimObjectField()), body2);
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  EXPECT_TRUE(ShownIn(kKeepField).empty());
  user->Cancel();
}

// The body trimmed with is changed by its field and journaled on the trim.
TEST_P(TrimEditScenarioTest, TheBodyTrimmedWithIsChangedByItsFieldAndJournaled) {
  QARSpecObject* trim = MakePartTrim(body2);
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  ClickField(TrimObjectField());
  EXPECT_EQ(InnerState(), "TrimObject");
  const int mark = JournalMark();
  user->Pick("Body.3");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(TrimCalls(mark), Strings{"SetOperatedObject"});
  EXPECT_EQ(ArgumentOf("SetOperatedObject", 1), body3);
  EXPECT_EQ(ShownOne(TrimObjectField()), body3);
  EXPECT_EQ(ShownOne(CuttingField()), mainBody);
  user->OK();
  EXPECT_FALSE(Running());
  Edit(trim);
  EXPECT_EQ(ShownOne(TrimObjectField()), body3);
  user->Cancel();
}

// Picking the body the trim already uses, or the trim itself, as the body to trim with is refused
// without a word.
TEST_P(TrimEditScenarioTest, TheCurrentBodyOrTheTrimItselfPickedAsTheBodyToTrimWithIsRefused) {
  QARSpecObject* trim = MakePartTrim(body2);
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  ClickField(TrimObjectField());
  for (QARSpecObject* picked : {body2, trim}) {
    SCOPED_TRACE(Name(picked));
    const int mark = JournalMark();
    user->Pick(Name(picked));
    EXPECT_EQ(InnerState(), "TrimObject");
    EXPECT_TRUE(TrimCalls(mark).empty());
    EXPECT_TRUE(ShownKeys().empty());
    EXPECT_EQ(ShownOne(TrimObjectField()), body2);
  }
  user->Cancel();
  EXPECT_FALSE(Running());
}

// A shape-design body picked as the body to trim with mixes the bodies: the user is asked. No
// keeps the body the trim has; Yes never leaves the trim without a body to trim with, nor
// journals one it does not have.
TEST_P(TrimEditScenarioTest, AShapeDesignBodyPickedAsTheBodyToTrimWithIsAskedAndNeverLosesTheOperand) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    MakeScene(Scene::Bodies);
    AddHybridBody();
    QARSpecObject* trim = MakePartTrim(body2);
    ASSERT_NE(trim, nullptr);
    Edit(trim);
    ClickField(TrimObjectField());
    const int mark = JournalMark();
    QARScriptedUser::Answer(yes);
    user->Pick("Body.4");
    EXPECT_EQ(ShownKeysOtherThan("LinearityWarning"), Strings{"WarningMixedSelection"});
    if (!yes) {
      EXPECT_EQ(InnerState(), "TrimObject");
      EXPECT_EQ(ShownOne(TrimObjectField()), body2);
      EXPECT_TRUE(TrimCalls(mark).empty());
      EXPECT_EQ(TrimModel::TrimObjectOf(trim), body2);
    }
    EXPECT_NE(ShownOne(TrimObjectField()), nullptr);
    EXPECT_NE(TrimModel::TrimObjectOf(trim), nullptr);
    for (int n = 1; ItemOf("SetOperatedObject", n); ++n)
      EXPECT_NE(ArgumentOf("SetOperatedObject", 1, n), nullptr) << "a macro that sets no body";
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_NE(TrimModel::TrimObjectOf(trim), nullptr);
    Edit(trim);
    EXPECT_NE(ShownOne(TrimObjectField()), nullptr);
    user->Cancel();
  }
}

// Each time the definition of a trim starts, made or edited, the part's management is handed that
// trim; the part itself holds nothing of it, so that Cancel gives it back as it was.
TEST_P(TrimEditScenarioTest, TheTrimBeingDefinedIsHandedToThePartsManagement) {
  const QARIPrtManagement_var management(part);
  ASSERT_TRUE(management);
  Start(kCreateTrim);
  user->Pick("Body.2");
  QARSpecObject* trim = LastTrim();
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(QARSpecObject::From(management->GetDefinedFeature().get()), trim);
  user->OK();
  ASSERT_FALSE(Running());
  QARSpecObject* lump = MakeRemoveLump(body3);
  ASSERT_NE(lump, nullptr);
  EXPECT_EQ(QARSpecObject::From(management->GetDefinedFeature().get()), lump);

  const std::string before = Fingerprint();
  Edit(trim);
  ASSERT_TRUE(Running());
  EXPECT_EQ(QARSpecObject::From(management->GetDefinedFeature().get()), trim);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_FALSE(management->GetFirstDatum());
}

// A body that already holds a boolean operation is no body to trim with: its pick is not taken.
// The remove lump made first stays selected and would be taken at the trim's start: the user
// clears the selection and works in the part's body again.
TEST_P(TrimEditScenarioTest, ABodyThatHoldsABooleanOperationIsNotTakenAsTheBodyToTrimWith) {
  ASSERT_NE(MakeRemoveLump(body3), nullptr);
  QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  WorkOn(pad1);
  QARSpecObject* trim = MakePartTrim(body2);
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  ClickField(TrimObjectField());
  const int mark = JournalMark();
  user->Pick("Body.3");
  EXPECT_EQ(InnerState(), "TrimObject");
  EXPECT_TRUE(TrimCalls(mark).empty());
  EXPECT_EQ(ShownOne(TrimObjectField()), body2);
  user->Cancel();
  EXPECT_FALSE(Running());
}

// Faces listed on the body given up when the body to trim with changes leave the panel, and the
// user is told once.
TEST_P(TrimEditScenarioTest, FacesOfTheBodyGivenUpLeaveThePanelWithOneWarning) {
  QARSpecObject* trim = MakePartTrim(body2, {"Pad.1/Top"}, {"Pad.2/Lateral"});
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  ClickField(TrimObjectField());
  user->Pick("Body.3");
  ASSERT_EQ(ShownOne(TrimObjectField()), body3);
  EXPECT_EQ(TimesShown("Faces"), 1);
  EXPECT_TRUE(ShownIn(kKeepField).empty());
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  user->OK();
  EXPECT_FALSE(Running());
}

// The faces the trim gives up with the body it trimmed with leave its journal too: the macro of
// the creation and the edit makes the trim the user kept, not one that still lists them.
TEST_P(TrimEditScenarioTest, FacesOfTheBodyGivenUpAreWithdrawnInTheJournalToo) {
  QARSpecObject* trim = MakePartTrim(body2, {"Pad.1/Top"}, {"Pad.2/Lateral"});
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  const int mark = JournalMark();
  ClickField(TrimObjectField());
  user->Pick("Body.3");
  user->OK();
  ASSERT_FALSE(Running());
  EXPECT_EQ(TrimCalls(mark), (Strings{"SetOperatedObject", "WithdrawFaceToKeep"}));
  auto lists = [this](const char* list) {
    Strings faces;
    QARListValQARISpecObject_var listed;
    if (const QARITrim_var made{LastTrim()}) made->GetFaces(list, listed);
    for (int i = 1; i <= listed.Size(); ++i) faces.push_back(FaceName(listed[i].get()));
    return faces;
  };
  const Strings removed = lists(PrtRemoveFaces);
  EXPECT_EQ(removed, Strings{"Pad.1/Top"});
  EXPECT_TRUE(lists(PrtKeepFaces).empty());
  QARReplayJournalOnAFreshScene(part,
                                [this] {
                                  MakeScene(Scene::Bodies);
                                  return part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
  EXPECT_EQ(lists(PrtRemoveFaces), removed);
  EXPECT_TRUE(lists(PrtKeepFaces).empty());
}

// Whether the union-trim display is on or not, an edit that ends leaves nothing of its own in the
// view: no preview, no colour on the listed faces, nothing highlighted.
TEST_P(TrimEditScenarioTest, AnEditThatEndsLeavesNothingOfItsOwnInTheView) {
  for (const int unionTrim : {0, 1}) {
    for (const bool ok : {true, false}) {
      SCOPED_TRACE(std::string("prt_uniontrim ") + std::to_string(unionTrim) + (ok ? ", OK" : ", Cancel"));
      MakeScene(Scene::Bodies);
      prt_uniontrim = unionTrim;
      QARSpecObject* trim = MakePartTrim(body2, {"Pad.1/Top"});
      ASSERT_NE(trim, nullptr);
      const int shownBefore = ISOSize();
      const std::string before = Fingerprint();
      Edit(trim);
      ListFaces({"Pad.1/Front"}, {"Pad.2/Lateral"});
      if (ok) {
        user->OK();
      } else {
        user->Cancel();
      }
      EXPECT_FALSE(Running());
      if (!ok) {
        EXPECT_EQ(Fingerprint(), before);
      }
      EXPECT_EQ(ISOSize(), shownBefore);
      EXPECT_EQ(HSOSize(), 0);
      for (const char* face : {"Top", "Front"}) EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad1, face), kNoColour);
      EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad2, "Lateral"), kNoColour);
    }
  }
}

// A preview the modeler cannot build shows its error and leaves the user in the edit; once the
// trim can be built again, OK validates the change.
TEST_P(TrimEditScenarioTest, APreviewThatCannotBeBuiltShowsItsErrorAndTheEditGoesOn) {
  prt_uniontrim = 0;
  QARSpecObject* trim = MakePartTrim(body2);
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  ListFaces({"Pad.1/Top"}, {});
  TrimBuilds::failing = true;
  user->Apply();
  EXPECT_EQ(ShownTexts(), Strings{TrimBuilds::kDiagnostic}) << "the error panel shows why";
  EXPECT_TRUE(Running());
  EXPECT_TRUE(PanelShown());
  TrimBuilds::failing = false;
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(trim->IsUpToDate(), 1);
  EXPECT_EQ(trim->GetUpdateError(), nullptr);
  Edit(trim);
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  user->Cancel();
}

// Cancel after Apply takes the listed faces' colours away like a Cancel without Apply.
TEST_P(TrimEditScenarioTest, CancelAfterApplyLeavesNoListedFaceColoured) {
  prt_uniontrim = 0;
  QARSpecObject* trim = MakePartTrim(body2);
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  user->Apply();
  ClickField(kRemoveField);
  PickFace("Pad.1/Top");
  ClickField(kKeepField);
  PickFace("Pad.2/Lateral");
  ASSERT_EQ(QARSceneBuilder::TemporaryColourOf(pad1, "Top"), (std::array<int, 3>{255, 0, 255}));
  ASSERT_EQ(QARSceneBuilder::TemporaryColourOf(pad2, "Lateral"), (std::array<int, 3>{0, 255, 255}));
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad1, "Top"), kNoColour);
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(pad2, "Lateral"), kNoColour);
}

// An entry that no longer lies on the trim's bodies (a face of neither, or a face whose adjacent
// face is on neither) is taken out when the edit starts and reported once; the edit goes on with
// the cleaned lists, the other entries kept.
TEST_P(TrimEditScenarioTest, AnEntryOffTheTrimsBodiesIsWithdrawnAtStartUpAndReportedOnce) {
  const struct {
    const char* name;
    bool keep;
    const char* face;
    const char* adjacent;
  } cases[] = {{"kept face on neither body", true, "Pad.2/Top", nullptr},
               {"removed face on neither body", false, "Pad.2/Top", nullptr},
               {"removed pair whose adjacent face is on neither body", false, "Pad.1/Top", "Pad.2/Lateral"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene(Scene::Bodies);
    QARSpecObject* trim = MakePartTrim(body3, {"Pad.1/Front"}, {"Pad.3/Lateral"});
    ASSERT_NE(trim, nullptr);
    const std::string face(c.face);
    const auto featurized = [&](const std::string& named) {
      const size_t slash = named.find('/');
      return FeaturizedFace(part->FindByName(named.substr(0, slash).c_str()), named.substr(slash + 1).c_str());
    };
    ASSERT_TRUE(TrimModel::ListFace(trim, c.keep, featurized(face),
                                    c.adjacent ? featurized(c.adjacent) : QARISpecObject_var()));
    Edit(trim);
    ASSERT_TRUE(Running());
    EXPECT_EQ(ShownKeys(), Strings{"PrtTrimInp1"});
    EXPECT_EQ(ErrorIdOf("PrtTrimInp1"), 0x20001);
    EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Front"});
    EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.3/Lateral"});
    user->OK();
    EXPECT_FALSE(Running());
    // Once cleaned, the trim is edited without a report.
    Edit(trim);
    EXPECT_EQ(ShownKeys(), Strings{"PrtTrimInp1"});
    EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Front"});
    EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.3/Lateral"});
    user->Cancel();
  }
}

// An entry listed with its adjacent face is withdrawn with its pair from the list's remove
// button: the pair leaves the trim and the macro withdraws the pair.
TEST_P(TrimEditScenarioTest, AnEntryListedWithItsAdjacentFaceIsWithdrawnWithItsPair) {
  const struct {
    bool keep;
    const TrimField* field;
    const char* withdrawn;
  } cases[] = {{true, &kKeepField, "WithdrawFaceToKeep2"}, {false, &kRemoveField, "WithdrawFaceToRemove2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withdrawn);
    MakeScene(Scene::Bodies);
    QARSpecObject* trim = MakePartTrim(body3);
    ASSERT_NE(trim, nullptr);
    ASSERT_TRUE(TrimModel::ListFace(trim, c.keep, FeaturizedFace(pad1, "Top"), FeaturizedFace(pad3, "Lateral")));
    Edit(trim);
    ASSERT_TRUE(Running());
    ASSERT_EQ(FacesShownIn(*c.field), Strings{"Pad.1/Top"});
    const int mark = JournalMark();
    RemoveListed(*c.field, 1);
    EXPECT_TRUE(ShownIn(*c.field).empty());
    EXPECT_EQ(TrimCalls(mark), Strings{c.withdrawn});
    EXPECT_EQ(ArgumentCountOf(c.withdrawn), 2u);
    EXPECT_EQ(FaceName(ArgumentOf(c.withdrawn, 1)), "Pad.1/Top");
    EXPECT_EQ(FaceName(ArgumentOf(c.withdrawn, 2)), "Pad.3/Lateral");
    user->OK();
    EXPECT_FALSE(Running());
    Edit(trim);
    EXPECT_TRUE(ShownIn(*c.field).empty());
    user->Cancel();
  }
}

// An operation an older release left mixed is reported when edited, upgraded, and the edit goes on.
TEST_P(TrimEditScenarioTest, AnOlderMixedTrimIsReportedUpgradedAndEdited) {
  QARSpecObject* trim = MakePartTrim(body2);
  ASSERT_NE(trim, nullptr);
  trim->SetAttribute("Mixed", 1);
  ASSERT_EQ(IsBooleanOperationMixed(QARISpecObject_var(trim)), S_OK);
  Edit(trim);
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp19"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp19"), 0x200019);
  EXPECT_TRUE(Running());
  EXPECT_NE(IsBooleanOperationMixed(QARISpecObject_var(trim)), S_OK);
  ListFaces({"Pad.1/Top"}, {});
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp19"});
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TrimEditScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

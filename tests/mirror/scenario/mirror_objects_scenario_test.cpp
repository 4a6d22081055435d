// What a mirror of a list may mirror, with either panel: the objects refused with their messages
// (and the rest of the selection kept), the remove and replace buttons of the objects field, the
// clearing of the objects and the current solid from its menu, and the question asked before a
// feature that works on the shape before it is mirrored as part of a list.
#include <gtest/gtest.h>

#include "MirrorScenario.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorObjectsScenarioTest : public MirrorScenarioTest {
 protected:
  // The command started, the plane picked and the objects field made current.
  void StartWithPlane() {
    Start();
    user->Pick("Plane.YZ");
    ClickObjectsField();
  }
};

// ---------------------------------------------------------------------------------------------
// Objects refused
// ---------------------------------------------------------------------------------------------

struct RefusedCase {
  const char* name;
  const char* feature;  // null: the scene's rectangular pattern
  const char* key;
  bool named;  // the message names the feature
};

class MirrorRefusedObjectScenarioTest : public MirrorScene,
                                        public testing::WithParamInterface<std::tuple<Generation, RefusedCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    MirrorScene::SetUp();
  }
  std::string Feature() const {
    const RefusedCase& refused = std::get<1>(GetParam());
    return refused.feature ? refused.feature : PatternName();
  }
};

// Picked with Pad.1 already mirrored, the feature is refused with its message and the mirror keeps
// Pad.1; the next pick is taken again.
TEST_P(MirrorRefusedObjectScenarioTest, TheObjectIsRefusedWithItsMessageAndTheOthersStay) {
  const RefusedCase& refused = std::get<1>(GetParam());
  Start();
  user->Pick("Plane.YZ");
  ClickObjectsField();
  user->Pick("Pad.1");
  mark = QARGetRecords().size();
  user->Pick(Feature());
  EXPECT_EQ(ShownKeys(), Strings{refused.key});
  if (refused.named) {
    EXPECT_NE(ShownText(refused.key).find(Feature()), std::string::npos) << ShownText(refused.key);
  }
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(Listed(), std::vector<QARBaseUnknown*>{box.pad});
  user->Pick("Boss");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_TRUE(Running());
  user->Cancel();
}

const RefusedCase kRefusedCases[] = {
    // A shell is never mirrored.
    {"Shell", "Shell.1", "PrtPattInp5", true},
    // A pattern, a mirror or a disconnect feature only alone.
    {"PatternAmongOthers", nullptr, "PrtPattInp5", true},
    // Only what the mirror follows in the in-work body...
    {"AfterTheInWorkObject", "Later", "PrtInp4", false},
    // ...and nothing of another body.
    {"InAnotherBody", "Pad.2", "PrtInp3", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, MirrorRefusedObjectScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kRefusedCases)),
                         GenerationCaseName<RefusedCase>);

// A pattern alone may be mirrored, but then its definitions cannot be kept.
TEST_P(MirrorObjectsScenarioTest, APatternAloneIsMirroredWithoutKeepingItsSpecifications) {
  StartWithPlane();
  user->Pick(PatternName());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{pattern});
  EXPECT_FALSE(KeepSpecChecked());
  EXPECT_FALSE(KeepSpecSensitive());
  EXPECT_EQ(KeepSpecOf(Mirror()), 0);
  user->Cancel();
}

// A pattern of a list cannot be mirrored alone: it is refused, and the option with it.
TEST_P(MirrorObjectsScenarioTest, APatternOfAListAloneIsRefused) {
  QARISpecObject_var listPattern = QARIPrtPatternFactory_var(box.part)->CreateRectPattern(
      QARISpecObject_var(box.pad), QARISpecObject_var(), QARISpecObject_var(), 2, 1, 120.0, 20.0);
  ASSERT_TRUE(listPattern);
  QARIPrtPattern_var(listPattern)->SetListMode(1);
  QARIPrtPatternObj_var(listPattern)->AppendToList(QARISpecObject_var(box.pad));
  QARIPrtPatternObj_var(listPattern)->AppendToList(QARISpecObject_var(Named("Boss")));
  QARSceneBuilder::SetUpToDate(QARSpecObject::From(listPattern.get()));
  QARIPrtPart_var(box.part)->SetCurrentFeature(listPattern);
  StartWithPlane();
  user->Pick(listPattern->GetName().str());
  EXPECT_EQ(ShownKeys(), Strings{"PrtPattInp38"});
  EXPECT_TRUE(Objects().empty());
  EXPECT_FALSE(KeepSpecChecked());
  EXPECT_FALSE(KeepSpecSensitive());
  user->Pick("Pad.1");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
}

// The only object is no solid that can be mirrored: the list is emptied, and the option with it.
TEST_P(MirrorObjectsScenarioTest, AListWithoutAnEligibleSolidIsEmptied) {
  SetShapeClassification(Named("Boss"), 0);
  StartWithPlane();
  user->Pick("Boss");
  EXPECT_EQ(ShownKeys(), Strings{"PrtPattInp11"});
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(KeepSpecChecked());
  EXPECT_FALSE(KeepSpecSensitive());
  user->Pick("Pad.1");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
}

// Objects picked out of the tree's order are held and listed in the order the host's pattern
// services give a list: the tree's.
TEST_P(MirrorObjectsScenarioTest, ObjectsPickedOutOfTheTreesOrderAreHeldInItsOrder) {
  StartWithPlane();
  user->Pick("Boss");
  user->Pick("Pad.1");
  const std::vector<QARBaseUnknown*> ordered{box.pad, Named("Boss")};
  EXPECT_EQ(Objects(), ordered);
  EXPECT_EQ(Listed(), ordered);
  user->Cancel();
}

// A host that orders a list otherwise than the tree and the picks (here Stud, Pad.1, Boss): the
// mirror holds, lists and journals its objects in the host's order.
TEST_P(MirrorObjectsScenarioTest, ObjectsAreHeldListedAndJournaledInTheHostsOrder) {
  const std::vector<QARSpecObject*> order{Named("Stud"), box.pad, Named("Boss")};
  QARPrtPatternServices::SetListInputOrder([order](const QARSpecObject* a, const QARSpecObject* b) {
    return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
  });
  StartWithPlane();
  user->Pick("Pad.1");
  user->Pick("Boss");
  user->Pick("Stud");
  const std::vector<QARBaseUnknown*> ordered{Named("Stud"), box.pad, Named("Boss")};
  EXPECT_EQ(Objects(), ordered);
  EXPECT_EQ(Listed(), ordered);
  // The last rewrite of the list: cleared, then the objects one by one in the host's order, which
  // the replay below tells apart from any other.
  Strings added;
  for (const std::string& call : MirrorCalls())
    if (call.rfind("AddObjectToMirror", 0) == 0) added.push_back(call);
  ASSERT_GE(added.size(), 4u);
  EXPECT_EQ(added[added.size() - 4], "AddObjectToMirror Nothing");
  user->OK();
  EXPECT_EQ(Objects(), ordered);
  ExpectTheJournalReplaysToThePartMade();
}

// ---------------------------------------------------------------------------------------------
// Remove, replace, clear, current solid
// ---------------------------------------------------------------------------------------------

TEST_P(MirrorObjectsScenarioTest, TheRemoveButtonTakesTheObjectOutOfTheMirrorAndTheJournal) {
  StartWithPlane();
  user->Pick("Pad.1");
  user->Pick("Boss");
  mark = QARGetRecords().size();
  RemoveListed(ListedPosition(Named("Boss")));
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(Listed(), std::vector<QARBaseUnknown*>{box.pad});
  const Strings calls = DistinctMirrorCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "AddObjectToMirror Nothing");
  EXPECT_EQ(calls[1], "AddObjectToMirror " + AutomationStem(box.pad));
  // One object left: its definitions may be kept or not.
  EXPECT_TRUE(KeepSpecSensitive());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Only the first object of the next selection takes the place of the one chosen.
TEST_P(MirrorObjectsScenarioTest, TheReplaceButtonPutsTheNextPickInPlaceOfTheObject) {
  StartWithPlane();
  user->Pick("Pad.1");
  user->Pick("Boss");
  ReplaceListed(ListedPosition(box.pad));
  user->Pick("Stud");
  EXPECT_EQ(ObjectSet(), SetOf({"Stud", "Boss"}));
  EXPECT_EQ(Objects().size(), 2u);
  // The replacement was used up: the next pick joins the list.
  user->Pick("Pad.1");
  EXPECT_EQ(ObjectSet(), SetOf({"Stud", "Boss", "Pad.1"}));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(MirrorObjectsScenarioTest, ClearingTheObjectsEmptiesTheMirrorAndTakesOKAway) {
  StartWithPlane();
  user->Pick("Pad.1");
  user->Pick("Boss");
  ASSERT_TRUE(OKOffered());
  mark = QARGetRecords().size();
  ChooseClearObjects();
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(PreviewOffered());
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(MirrorCalls(), Strings{"AddObjectToMirror Nothing"});
  // New objects may be picked.
  user->Pick("Stud");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Stud")});
  EXPECT_TRUE(OKOffered());
  user->Cancel();
}

// The current solid: no object of its own, and specifications that cannot be kept.
TEST_P(MirrorObjectsScenarioTest, TheCurrentSolidTakesThePlaceOfTheObjects) {
  StartWithPlane();
  user->Pick("Pad.1");
  user->Pick("Boss");
  mark = QARGetRecords().size();
  ChooseCurrentSolid();
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(KeepSpecChecked());
  EXPECT_FALSE(KeepSpecSensitive());
  EXPECT_EQ(KeepSpecOf(Mirror()), 0);
  const Strings calls = DistinctMirrorCalls();
  ASSERT_EQ(calls.size(), 2u) << testing::PrintToString(calls);
  EXPECT_EQ(calls[0], "AddObjectToMirror Nothing");
  EXPECT_EQ(calls[1], "put_DesignIntent 0");
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_TRUE(ShownKeys().empty());
}

// ---------------------------------------------------------------------------------------------
// OK and Preview follow what the mirror holds, whatever the panel's texts read
// ---------------------------------------------------------------------------------------------

struct TextsCase {
  const char* name;
  bool translated;
};

class MirrorOKScenarioTest : public MirrorScene, public testing::WithParamInterface<std::tuple<Generation, TextsCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    MirrorScene::SetUp();
    if (!std::get<1>(GetParam()).translated) return;
    // The panels' texts of another language.
    for (const char* catalog : {"QARPrtCreateNewMirrorPanel", "QARPrtCreateMirrorPanel"}) {
      QARSetSessionMessage(catalog, "Edit2Body", "Solide courant");
      QARSetSessionResource(catalog, "Edit2Body", "Solide courant");
      QARSetSessionMessage(catalog, "Edit2FeatureList", "Liste de fonctions");
      QARSetSessionResource(catalog, "Edit2FeatureList", "Liste de fonctions");
    }
    QARSetSessionMessage("QARPrtMirrorPanelVidWidget", "Current", "Courant");
    QARSetSessionMessage("QARPrtMirrorPanelVidWidget", "no_selection", "Aucune");
  }
};

// OK needs a mirroring element and something to mirror: objects, or the current solid.
TEST_P(MirrorOKScenarioTest, OKAndPreviewAreOfferedOnlyWithAnElementAndSomethingToMirror) {
  Start();
  EXPECT_FALSE(OKOffered());
  ChooseCurrentSolid();
  // The current solid alone: no mirroring element yet.
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(PreviewOffered());
  ClickElementField();
  user->Pick("Plane.YZ");
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PreviewOffered());
  ClickObjectsField();
  ChooseClearObjects();
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(PreviewOffered());
  user->Pick("Pad.1");
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PreviewOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
}

const TextsCase kTextsCases[] = {{"ShippedTexts", false}, {"TranslatedTexts", true}};

INSTANTIATE_TEST_SUITE_P(Cases, MirrorOKScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kTextsCases)),
                         GenerationCaseName<TextsCase>);

// ---------------------------------------------------------------------------------------------
// The question before a feature that works on the shape before it joins a list
// ---------------------------------------------------------------------------------------------

// "No" leaves the feature out and the question comes back at the next pick; "Yes" keeps it, and
// the question is not asked again while the command runs.
TEST_P(MirrorObjectsScenarioTest, TheQuestionBeforeAContextualFeatureDecidesWhetherItIsMirrored) {
  QARIShapeFeatureProperties_var(Named("Boss"))->SetContextualFeature(1);
  QARIShapeFeatureProperties_var(Named("Stud"))->SetContextualFeature(1);
  StartWithPlane();
  QARScriptedUser::Answer(false);
  user->Pick("Boss");
  EXPECT_EQ(ShownKeys(), Strings{"MirrorAsListWarningMsg"});
  EXPECT_TRUE(Objects().empty());
  QARScriptedUser::Answer(true);
  user->Pick("Boss");
  EXPECT_EQ(ShownKeys(), (Strings{"MirrorAsListWarningMsg", "MirrorAsListWarningMsg"}));
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
  user->Pick("Stud");
  EXPECT_EQ(ShownKeys().size(), 2u);
  EXPECT_EQ(ObjectSet(), SetOf({"Boss", "Stud"}));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, MirrorObjectsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

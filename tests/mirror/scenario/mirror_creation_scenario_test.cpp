// The mirror creation command and the older mirror it defines: the mirror made at once from a
// plane picked (the current solid mirrored) or from the objects selected before the command, the
// objects refused with their messages, the older panel in which only the mirroring element can be
// changed, OK and Cancel, and the journal of what was made, which replays to the same part.
#include <gtest/gtest.h>

#include "MirrorScenario.h"
#include "qar/brep.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorCreationScenarioTest : public MirrorScene {
 protected:
  // The element the older panel's mirroring-element field shows, null for none.
  static QARBaseUnknown* OlderPanelElement() {
    auto* field = QARClassicControl<QARZVNUISelector>("ObjectFrame");
    return field ? QARSpecObject::From(field->GetShownElement()) : nullptr;
  }
  // The messages of the rules on what may be mirrored: the keys shown but the one the older
  // definition shows for a mirror handed to it without an element it can use ("PrtInt3").
  std::vector<std::string> RuleKeys() const {
    std::vector<std::string> keys = ShownKeys();
    keys.erase(std::remove(keys.begin(), keys.end(), "PrtInt3"), keys.end());
    return keys;
  }
};

TEST_F(MirrorCreationScenarioTest, APlanePickedMakesAMirrorOfTheCurrentSolidAndJournalsIt) {
  Start(kMirrorOfSolid);
  EXPECT_TRUE(Mirrors().empty());
  user->Pick("Plane.YZ");
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(MirrorCalls(), Strings{"AddNewMirror " + ReferenceTo("Plane.YZ")});
  const std::string line = MacroLineOf("AddNewMirror");
  EXPECT_EQ(line.rfind(AutomationStem(Mirror()) + " = ", 0), 0u) << line;
  // The older panel shows the element; what is mirrored cannot be changed there.
  ASSERT_NE(ClassicPanel(), nullptr);
  EXPECT_EQ(OlderPanelElement(), Named("Plane.YZ"));
  auto* objects = ClassicControl<QARDialog>("FeatureFrame");
  ASSERT_NE(objects, nullptr);
  EXPECT_NE(objects->GetSensitivity(), QARDlgEnable);
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  ExpectTheJournalReplaysToThePartMade();
}

// The widget display asked for changes nothing: the older mirror has its classic panel only.
TEST_F(MirrorCreationScenarioTest, TheOlderMirrorShowsItsClassicPanelWhateverDisplayIsAsked) {
  generation = Generation::Widget;
  Start(kMirrorOfSolid);
  user->Pick("Plane.YZ");
  EXPECT_NE(ClassicPanel(), nullptr);
  EXPECT_EQ(WidgetDialog(), nullptr);
  EXPECT_EQ(OlderPanelElement(), Named("Plane.YZ"));
  user->Cancel();
}

// Another plane picked in the older panel becomes the element, shown and journaled; a planar
// face is given as a featurized face.
TEST_F(MirrorCreationScenarioTest, TheOlderPanelTakesAnotherPlaneOrAPlanarFace) {
  Start(kMirrorOfSolid);
  user->Pick("Plane.YZ");
  mark = QARGetRecords().size();
  user->Pick("Plane.Mid");
  EXPECT_EQ(Element(), Named("Plane.Mid"));
  EXPECT_EQ(OlderPanelElement(), Named("Plane.Mid"));
  EXPECT_EQ(MirrorCalls(), Strings{"put_MirroringPlane " + ReferenceTo("Plane.Mid")});
  user->PickCell("face", "Right", "Pad.1");
  QARSpecObject* element = QARSpecObject::From(Element());
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->IsSubTypeOf("MfRSur")) << element->GetType().str();
  EXPECT_EQ(QARSpecObject::From(element->GetObject("Support")), box.pad);
  EXPECT_EQ(OlderPanelElement(), element);
  EXPECT_EQ(MirrorCalls().size(), 2u);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(Element(), element);
}

// The objects of an older mirror are not changed by its panel: a click on what is mirrored and a
// feature picked leave the mirror as it was.
TEST_F(MirrorCreationScenarioTest, TheOlderPanelLeavesTheObjectsAsTheyAre) {
  Start(kMirrorOfSolid);
  user->Pick("Plane.YZ");
  mark = QARGetRecords().size();
  if (auto* objects = ClassicControl<QARZVNUISelector>("FeatureFrame")) objects->Click();
  user->Pick("Pad.1");
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_TRUE(MirrorCalls().empty());
  // The mirroring element is still taken.
  user->Pick("Plane.Mid");
  EXPECT_EQ(Element(), Named("Plane.Mid"));
  user->Cancel();
}

TEST_F(MirrorCreationScenarioTest, CancelUndoesTheMirrorAndEndsTheCommand) {
  const std::string before = Fingerprint();
  Start(kMirrorOfSolid);
  user->Pick("Plane.YZ");
  ASSERT_NE(Mirror(), nullptr);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

// The objects selected before the command are mirrored at once; the mirroring element then comes
// from the older panel. The mirror made from objects is journaled as well as one made from a
// plane: the macro makes the same mirror again.
TEST_F(MirrorCreationScenarioTest, ObjectsSelectedBeforeTheCommandMakeTheMirrorAndTheJournalReplaysIt) {
  QARPreselect(box.pad);
  QARPreselect(Named("Boss"));
  Start(kMirrorOfSolid);
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_EQ(Element(), nullptr);
  EXPECT_TRUE(RuleKeys().empty());
  // The first pick leads to the older panel, which takes the element.
  user->Pick("Plane.YZ");
  user->Pick("Plane.YZ");
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  EXPECT_EQ(OlderPanelElement(), Named("Plane.YZ"));
  ASSERT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  const Strings methods = MirrorMethods();
  ASSERT_FALSE(methods.empty());
  EXPECT_EQ(methods.front(), "AddNewMirror");
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "AddNewMirror"), 1);
  ExpectTheJournalReplaysToThePartMade();
}

// Without a selection made before, a pick of a feature goes to the rules of what may be mirrored:
// a line is a feature of no solid, refused with its message; a feature after the in-work
// object is not taken by the pick at all, and nothing more is said; a solid feature before it
// makes the mirror.
TEST_F(MirrorCreationScenarioTest, APickedFeatureIsJudgedByTheRulesOfWhatMayBeMirrored) {
  Start(kMirrorOfSolid);
  user->Pick("Line.Z");
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_EQ(RuleKeys(), Strings{"PrtPattInp11"});
  EXPECT_TRUE(Running());
  user->Pick("Later");
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_EQ(RuleKeys(), Strings{"PrtPattInp11"});
  EXPECT_TRUE(Running());
  user->Pick("Boss");
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
  EXPECT_EQ(RuleKeys(), Strings{"PrtPattInp11"});
  const Strings methods = MirrorMethods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "AddNewMirror"), 1);
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
}

// Every plane selected before the command goes to the mirroring element, none to the objects:
// with two planes and a feature, the mirror of the feature is made at once about the plane taken
// last, and nothing is refused.
TEST_F(MirrorCreationScenarioTest, EveryPlaneSelectedBeforeIsTakenAsTheElementNotAsAnObject) {
  QARPreselect(Named("Plane.YZ"));
  QARPreselect(Named("Plane.Mid"));
  QARPreselect(box.pad);
  Start(kMirrorOfSolid);
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(Element(), Named("Plane.Mid"));
  EXPECT_TRUE(RuleKeys().empty());
  EXPECT_TRUE(Running());
  // The next pick leads to the older panel.
  user->Pick("Plane.YZ");
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
}

// A planar face picked as the mirroring element is made a feature of its own as a single face:
// the mirror of the current solid is made about it.
TEST_F(MirrorCreationScenarioTest, APlanarFacePickedIsFeaturizedAsASingleFace) {
  Start(kMirrorOfSolid);
  user->PickCell("face", "Right", "Pad.1");
  ASSERT_NE(Mirror(), nullptr);
  QARSpecObject* element = QARSpecObject::From(Element());
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->IsSubTypeOf("MfRSur")) << element->GetType().str();
  EXPECT_EQ(QARSpecObject::From(element->GetObject("Support")), box.pad);
  EXPECT_EQ(element->GetInteger("FeaturizeMode"), static_cast<int>(MfMonoFond));
  EXPECT_TRUE(Objects().empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Two bodies selected before the command are no objects to mirror: the command waits for a
// plane, which mirrors the current solid.
TEST_F(MirrorCreationScenarioTest, TwoBodiesSelectedBeforeAreNotTakenAndThePlaneMirrorsTheCurrentSolid) {
  QARPreselect(box.body);
  QARPreselect(Named("Body.2"));
  Start(kMirrorOfSolid);
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Pick("Plane.YZ");
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// What may be mirrored, from the selection made before the command
// ---------------------------------------------------------------------------------------------

struct CreationObjectsCase {
  const char* name;
  std::vector<const char*> selected;      // "pattern": the scene's rectangular pattern
  std::vector<const char*> unclassified;  // features whose shape classification is 0 (1 for the others)
  std::vector<const char*> keys;          // the messages, in order
  std::vector<const char*> mirrored;      // the objects of the mirror made; none: no mirror
  bool named = false;                     // the first message names the first selected
};

class MirrorCreationObjectsScenarioTest : public MirrorCreationScenarioTest,
                                          public testing::WithParamInterface<CreationObjectsCase> {};

TEST_P(MirrorCreationObjectsScenarioTest, TheSelectionGivesTheObjectsTheRulesAllow) {
  const CreationObjectsCase& c = GetParam();
  std::string firstName;
  for (const char* name : c.selected) {
    QARSpecObject* object = std::string(name) == "pattern" ? pattern : Named(name);
    ASSERT_NE(object, nullptr) << name;
    const bool unclassified = std::find_if(c.unclassified.begin(), c.unclassified.end(), [name](const char* other) {
                                return std::string(other) == name;
                              }) != c.unclassified.end();
    SetShapeClassification(object, unclassified ? 0 : 1);
    if (firstName.empty()) firstName = object->GetDisplayName().str();
    QARPreselect(object);
  }
  Start(kMirrorOfSolid);
  Strings keys(c.keys.begin(), c.keys.end());
  EXPECT_EQ(RuleKeys(), keys);
  if (c.named && !keys.empty()) {
    EXPECT_NE(ShownText(keys.front().c_str()).find(firstName), std::string::npos) << ShownText(keys.front().c_str());
  }
  if (c.mirrored.empty()) {
    EXPECT_TRUE(Mirrors().empty());
    // The command waits for a plane, which mirrors the current solid.
    EXPECT_TRUE(Running());
  } else {
    ASSERT_NE(Mirror(), nullptr);
    std::set<QARBaseUnknown*> expected;
    for (const char* name : c.mirrored) expected.insert(Named(name));
    EXPECT_EQ(ObjectSet(), expected);
  }
  user->Pick("Plane.YZ");
  if (c.mirrored.empty()) {
    ASSERT_NE(Mirror(), nullptr);
    EXPECT_TRUE(Objects().empty());
  }
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
}

const CreationObjectsCase kCreationObjectsCases[] = {
    {"TwoFeatures", {"Pad.1", "Boss"}, {}, {}, {"Pad.1", "Boss"}},
    {"AfterTheInWorkObject", {"Later"}, {}, {"PrtInp4"}, {}},
    {"InAnotherBody", {"Pad.2"}, {}, {"PrtInp3"}, {}},
    {"AShell", {"Shell.1"}, {}, {"PrtPattInp5"}, {}, true},
    {"APattern", {"pattern"}, {}, {"PrtPattInp5"}, {}, true},
    {"ARefusedKindBesideAFeature", {"Shell.1", "Pad.1"}, {}, {"PrtPattInp5"}, {"Pad.1"}, true},
    {"OneUnclassifiedFeature", {"Boss"}, {"Boss"}, {"PrtPattInp11"}, {}},
    {"AnUnclassifiedFeatureBesideAClassifiedOne", {"Boss", "Pad.1"}, {"Boss"}, {}, {"Boss", "Pad.1"}},
    {"TwoUnclassifiedFeatures", {"Boss", "Stud"}, {"Boss", "Stud"}, {"PrtPattInp11"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MirrorCreationObjectsScenarioTest, testing::ValuesIn(kCreationObjectsCases),
                         [](const testing::TestParamInfo<CreationObjectsCase>& info) { return info.param.name; });

}  // namespace

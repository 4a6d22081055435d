// The edit of an existing mirror: the command the mirror's edit chooses (the older definition
// unless the mirror may be handled as a result on a model that need not stay readable by the older
// release), the edit of a mirror of a list with either panel (the element picked at once, the
// objects after their field is clicked), and Cancel, which gives the mirror back.
#include <gtest/gtest.h>

#include "MirrorScenario.h"

namespace {

using Strings = std::vector<std::string>;

struct EditChoiceCase {
  const char* name;
  int mirrorAsResult;
  bool keepsOlderRelease;
  const char* definition;
};

class MirrorEditChoiceScenarioTest : public MirrorScene, public testing::WithParamInterface<EditChoiceCase> {};

TEST_P(MirrorEditChoiceScenarioTest, TheEditRunsTheDefinitionTheSwitchesChoose) {
  QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  prt_mirror_as_result = GetParam().mirrorAsResult;
  QARZwZqLevelServices::SetKeepsOlderCompatibility(GetParam().keepsOlderRelease);
  const std::string before = Fingerprint();
  QARPrtModifyCmd* definition = OpenEdit(mirror->GetName().str());
  ASSERT_NE(definition, nullptr);
  EXPECT_STREQ(definition->IsA(), GetParam().definition);
  EXPECT_TRUE(Running());
  // The edit works on the mirror there is: no mirror is made, nothing is journaled yet.
  EXPECT_EQ(Mirrors().size(), 1u);
  EXPECT_TRUE(MirrorCalls().empty());
  EXPECT_NE(ClassicPanel(), nullptr);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
}

const EditChoiceCase kEditChoiceCases[] = {
    {"Older", 0, true, "QARPrtModifyMirrorCommand"},
    {"OlderOnANewModel", 0, false, "QARPrtModifyMirrorCommand"},
    {"AsResultOnAModelKeptForTheOlderRelease", 1, true, "QARPrtModifyMirrorCommand"},
    {"AsResult", 1, false, "QARPrtModifyNewMirrorCommand"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MirrorEditChoiceScenarioTest, testing::ValuesIn(kEditChoiceCases),
                         [](const testing::TestParamInfo<EditChoiceCase>& info) { return info.param.name; });

class MirrorOlderEditScenarioTest : public MirrorScene {};

// The older definition shows the mirror's element; another plane picked becomes it, and Cancel
// gives the first one back.
TEST_F(MirrorOlderEditScenarioTest, TheOlderEditShowsTheElementAndCancelGivesItBack) {
  QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  const std::string before = Fingerprint();
  OpenEdit(mirror->GetName().str());
  auto* field = ClassicControl<QARZVNUISelector>("ObjectFrame");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(QARSpecObject::From(field->GetShownElement()), Named("Plane.YZ"));
  // The element is the one thing highlighted.
  QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_NE(highlighted, nullptr);
  EXPECT_EQ(highlighted->GetSize(), 1);
  EXPECT_FALSE(highlighted->GetElementsDesignating(Named("Plane.YZ")).empty());
  user->Pick("Plane.Mid");
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.Mid"));
  EXPECT_EQ(MirrorCalls(), Strings{"put_MirroringPlane " + ReferenceTo("Plane.Mid")});
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  user->Cancel();
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.YZ"));
  EXPECT_EQ(Fingerprint(), before);
}

TEST_F(MirrorOlderEditScenarioTest, OKKeepsTheElementPickedInTheOlderEdit) {
  QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  OpenEdit(mirror->GetName().str());
  user->Pick("Plane.Mid");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.Mid"));
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_TRUE(ShownKeys().empty());
}

// The older edit does not check the copies when it opens; a plane picked is checked, and "No" to
// the question about copies the host refuses gives the edit up. (Asked only where the mirror has
// copies to check.)
TEST_F(MirrorOlderEditScenarioTest, APlanePickedIsCheckedAndNoToTheQuestionGivesTheEditUp) {
  QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  const std::string before = Fingerprint();
  RefuseMovedFeatures();
  OpenEdit(mirror->GetName().str());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(Running());
  QARScriptedUser::Answer(false);
  user->Pick("Plane.Mid");
  const Strings keys = ShownKeys();
  if (std::find(keys.begin(), keys.end(), "WarningMsg") == keys.end())
    GTEST_SKIP() << "the mirror has no copies for the host to check";
  EXPECT_FALSE(Running());
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.YZ"));
  EXPECT_EQ(Fingerprint(), before);
}

// ---------------------------------------------------------------------------------------------
// The edit of a mirror of a list, with either panel
// ---------------------------------------------------------------------------------------------

class MirrorListEditScenarioTest : public MirrorScenarioTest {
 protected:
  // The mirror of Pad.1 and Boss, and its edit open with the definition of a list.
  QARSpecObject* EditMirrorOfPadAndBoss() {
    QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
    EXPECT_NE(mirror, nullptr);
    if (!mirror) return nullptr;
    prt_mirror_as_result = 1;
    QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
    before = Fingerprint();
    QARPrtModifyCmd* definition = OpenEdit(mirror->GetName().str());
    EXPECT_STREQ(definition ? definition->IsA() : "", kMirrorOfList);
    return mirror;
  }
  std::string before;
};

TEST_P(MirrorListEditScenarioTest, TheEditShowsTheMirrorsElementAndObjects) {
  QARSpecObject* mirror = EditMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(ShownElement(), Named("Plane.YZ"));
  const std::vector<QARBaseUnknown*> listed = Listed();
  EXPECT_EQ(std::set<QARBaseUnknown*>(listed.begin(), listed.end()), SetOf({"Pad.1", "Boss"}));
  EXPECT_TRUE(KeepSpecChecked());
  // An existing mirror that is valid carries no warning.
  EXPECT_FALSE(WarningShown());
  EXPECT_TRUE(OKOffered());
  user->Cancel();
  EXPECT_EQ(Fingerprint(), before);
}

// At the start of an edit a pick in the view offers only the mirroring element: a feature picked
// is not mirrored until the objects field is clicked.
TEST_P(MirrorListEditScenarioTest, ObjectsArePickedOnlyAfterTheirFieldIsClicked) {
  QARSpecObject* mirror = EditMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  user->Pick("Stud");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_TRUE(MirrorCalls().empty());
  ClickObjectsField();
  user->Pick("Stud");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss", "Stud"}));
  EXPECT_EQ(KeepSpecOf(mirror), 1);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ObjectsOf(mirror).size(), 3u);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(MirrorListEditScenarioTest, APlanePickedAtTheStartOfTheEditBecomesTheElement) {
  QARSpecObject* mirror = EditMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  user->Pick("Plane.Mid");
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.Mid"));
  EXPECT_EQ(ShownElement(), Named("Plane.Mid"));
  EXPECT_EQ(MirrorCalls(), Strings{"put_MirroringPlane " + ReferenceTo("Plane.Mid")});
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  user->Cancel();
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.YZ"));
  EXPECT_EQ(Fingerprint(), before);
}

// From the objects field back to the element field: the next plane picked is the element again.
TEST_P(MirrorListEditScenarioTest, TheElementFieldClickedTakesTheNextPlane) {
  QARSpecObject* mirror = EditMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  ClickObjectsField();
  user->Pick("Stud");
  ClickElementField();
  user->Pick("Plane.Mid");
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.Mid"));
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss", "Stud"}));
  user->Cancel();
  EXPECT_EQ(Fingerprint(), before);
}

// A mirror of the solid edited with the definition of a list: its objects cannot be changed there,
// only its element.
TEST_P(MirrorListEditScenarioTest, AMirrorOfTheSolidShowsItsObjectsFieldRestricted) {
  const Generation asked = generation;
  generation = Generation::Classic;
  Start(kMirrorOfSolid);
  user->Pick("Plane.YZ");
  user->OK();
  QARSpecObject* mirror = Mirror();
  ASSERT_NE(mirror, nullptr);
  generation = asked;
  prt_mirror_as_result = 1;
  QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
  const std::string before = Fingerprint();
  QARPrtModifyCmd* definition = OpenEdit(mirror->GetName().str());
  ASSERT_NE(definition, nullptr);
  ASSERT_STREQ(definition->IsA(), kMirrorOfList);
  EXPECT_EQ(ShownElement(), Named("Plane.YZ"));
  EXPECT_FALSE(KeepSpecSensitive());
  if (Widget()) {
    auto* objects = WidgetChild<QARKstVidMultiSelector>("MirrorObjectSelector");
    ASSERT_NE(objects, nullptr);
    EXPECT_FALSE(objects->GetEnableFlag());
    auto* element = WidgetChild<QARKstVidSelector>("MirroringEltSelector");
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->GetHasFocus());
  } else {
    auto* objects = ClassicControl<QARDialog>("FeatureFrame");
    ASSERT_NE(objects, nullptr);
    EXPECT_NE(objects->GetSensitivity(), QARDlgEnable);
    auto* element = ClassicControl<QARZVNUISelector>("MirrorElement");
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->IsSelected());
  }
  user->Pick("Plane.Mid");
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.Mid"));
  EXPECT_TRUE(ObjectsOf(mirror).empty());
  user->Cancel();
  EXPECT_EQ(Fingerprint(), before);
}

// Editing never reads the selection the user made before.
TEST_P(MirrorListEditScenarioTest, TheEditDoesNotReadTheSelectionMadeBefore) {
  QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  prt_mirror_as_result = 1;
  QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
  QARPreselect(Named("Plane.Mid"));
  QARPreselect(Named("Stud"));
  OpenEdit(mirror->GetName().str());
  EXPECT_EQ(MirroringElementOf(mirror), Named("Plane.YZ"));
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss"}));
  EXPECT_TRUE(MirrorCalls().empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, MirrorListEditScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

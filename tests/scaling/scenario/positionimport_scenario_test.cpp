// Importing positions: the command works at once on the features selected before it started, warns
// of each one whose result is an empty solid, and for an imported feature whose transformations
// are its own asks whether they go onto the part: Yes moves them, No leaves the feature as it was.
// The selection is empty when the command has ended.
#include <gtest/gtest.h>

#include "ScalingScenario.h"
#include "qar/features/draftfillet.h"

namespace {

class PositionImportScenarioTest : public ScalingScene {
 protected:
  QARCommand* Import() {
    command = user->Start("QARPrtPositionImportCom");
    return command;
  }
  static int Selected() { return QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(); }
  // A feature of the main body with no result: an empty solid.
  QARSpecObject* AddEmptySolid(const char* name) const { return QARAddTestFeature(box.body, "ShapeFeature", name); }
  // The host's stand-in of a feature imported with transformations of its own, which the reroute
  // services would move onto the part, its positioning set on; its result a box.
  QARSpecObject* AddImportedFeature(const char* name) const {
    QARSpecObject* feature = QARAddTestFeature(box.body, "MechanicalImport", name);
    if (!feature) return nullptr;
    feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
    feature->SetAttribute("ImportTransformation", 1);
    feature->SetAttribute("PositioningSet", 1);
    QARSceneBuilder::SetUpToDate(feature);
    return feature;
  }
  // The names of the features the host's update command was started on, in order.
  static std::vector<std::string> Updated() {
    std::vector<std::string> names;
    for (const QARISpecObject_var& feature : QARPrtUpdateCom::GetStarts()) {
      QARSpecObject* spec = QARSpecObject::From(feature.get());
      names.push_back(spec ? spec->GetName().str() : "?");
    }
    return names;
  }
  // The questions and warnings shown by their keys, with the user's answers.
  static std::vector<std::string> ShownFromImport() {
    std::vector<std::string> keys;
    for (const QARRecord& record : Shown())
      if (record.catalog == "QARPrtPositionImportCom") keys.push_back(record.key);
    return keys;
  }
};

TEST_F(PositionImportScenarioTest, AnEmptySelectionShowsNothingChangesNothingAndEnds) {
  const std::string before = QARModelFingerprint(box.part);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_TRUE(Updated().empty());
}

// Every selected feature is worked on in order, but only the last one is updated, and only when it
// was up to date.
TEST_F(PositionImportScenarioTest, OnlyTheLastSelectedFeatureIsUpdatedWhenItWasUpToDate) {
  QARSpecObject* boss = QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(20, 25, 20), 5, 10);
  QARPreselect(box.pad);
  QARPreselect(boss);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Updated(), std::vector<std::string>{"Boss"});
  EXPECT_EQ(Selected(), 0);
}

TEST_F(PositionImportScenarioTest, ALastFeatureNotUpToDateIsNotUpdated) {
  QARSpecObject* boss = QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(20, 25, 20), 5, 10);
  boss->SetAttribute("Radius", 6.0);
  ASSERT_FALSE(boss->IsUpToDate());
  QARPreselect(box.pad);
  QARPreselect(boss);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Updated().empty());
  EXPECT_EQ(Selected(), 0);
}

// An empty solid is warned of and left alone; being the last and up to date, it is still updated.
TEST_F(PositionImportScenarioTest, AnEmptySolidLastAndUpToDateIsStillUpdated) {
  QARPreselect(box.pad);
  QARPreselect(AddEmptySolid("Empty.1"));
  Import();
  EXPECT_EQ(ShownFromImport(), std::vector<std::string>{"WarningEmptySolid"});
  EXPECT_EQ(Updated(), std::vector<std::string>{"Empty.1"});
}

TEST_F(PositionImportScenarioTest, EachSelectedEmptySolidIsWarnedOfInOrderAndLeftAsItWas) {
  QARPreselect(AddEmptySolid("Empty.1"));
  QARPreselect(box.pad);
  QARPreselect(AddEmptySolid("Empty.2"));
  const std::string before = QARModelFingerprint(box.part);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownFromImport(), (std::vector<std::string>{"WarningEmptySolid", "WarningEmptySolid"}));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Selected(), 0);
}

TEST_F(PositionImportScenarioTest, AFeatureOfTheSolidNotImportedIsLeftAsItWasWithoutAQuestion) {
  QARPreselect(box.pad);
  const std::string before = QARModelFingerprint(box.part);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Selected(), 0);
}

// The question for an imported feature: No leaves it wholly as it was, positioning set included;
// Yes moves its transformations onto the part.
TEST_F(PositionImportScenarioTest, NoToTheQuestionLeavesTheImportedFeatureWhollyAsItWas) {
  QARSpecObject* imported = AddImportedFeature("Import.1");
  ASSERT_NE(imported, nullptr);
  QARPreselect(imported);
  const std::string before = QARModelFingerprint(box.part);
  QARScriptedUser::Answer(false);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownFromImport(), std::vector<std::string>{"WarningMsg"});
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Selected(), 0);
}

TEST_F(PositionImportScenarioTest, YesToTheQuestionMovesTheTransformationsOntoThePart) {
  QARSpecObject* imported = AddImportedFeature("Import.1");
  ASSERT_NE(imported, nullptr);
  QARPreselect(imported);
  const std::string before = QARModelFingerprint(box.part);
  QARScriptedUser::Answer(true);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownFromImport(), std::vector<std::string>{"WarningMsg"});
  EXPECT_NE(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Selected(), 0);
}

}  // namespace

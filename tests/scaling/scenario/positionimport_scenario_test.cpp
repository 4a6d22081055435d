// Importing positions: the command works at once on the features selected before it started, warns
// of each one whose result is an empty solid, and for an imported feature whose transformations
// are its own switches its positioning set off and asks whether they go onto the part: Yes moves
// them, No leaves them on the feature.
// The selection is empty when the command has ended.
#include <gtest/gtest.h>

#include "../../positionimport/scenario/PositionImportScenario.h"
#include "qar/features/scaling.h"

namespace {

class PositionImportScenarioTest : public PositionImportScene {
 protected:
  static int Selected() { return QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(); }
  // A feature of the main body with no result: an empty solid.
  QARSpecObject* AddEmptySolid(const char* name) const { return QARAddTestFeature(box.body, "ShapeFeature", name); }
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

// The question for an imported feature, asked once its positioning set is off: No leaves its
// transformations on it; Yes moves them onto the part.
TEST_F(PositionImportScenarioTest, NoToTheQuestionLeavesTheTransformationsOnTheImportedFeature) {
  QARSpecObject* imported = AddImportedFeature("Import.1");
  ASSERT_NE(imported, nullptr);
  QARPreselect(imported);
  QARScriptedUser::Answer(false);
  Import();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownFromImport(), std::vector<std::string>{"WarningMsg"});
  EXPECT_EQ(QARIMmiPositioningSet_var(imported)->IsActive(), 0);
  EXPECT_TRUE(QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(QARISpecObject_var(imported)));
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

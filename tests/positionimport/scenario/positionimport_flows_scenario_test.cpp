// The user's path through the position import: features selected before the command, each taken
// in turn, an empty solid warned of and left as it was, an imported feature's positioning set
// switched off before the question on its transformations, which Yes moves onto the part and No
// leaves; the last feature updated when it was up to date, the selection emptied, the command
// ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PositionImportScenario.h"
#include "qar/features/scaling.h"

namespace {

class PositionImportFlowsScenarioTest : public PositionImportScene, public testing::WithParamInterface<bool> {
 protected:
  bool Yes() const { return GetParam(); }
};

// An empty solid, then an imported feature: the warning of the first, the question of the second;
// the second's positioning set is off whatever the answer, its transformations go onto the part
// only on Yes; the second, the last, is updated; the selection is empty and the command has ended.
TEST_P(PositionImportFlowsScenarioTest, EachFeatureInTurnThePositioningSetOffAndTheAnswerDecidesTheTransformations) {
  QARSpecObject* empty = QARAddTestFeature(box.body, "ShapeFeature", "Empty.1");
  QARSpecObject* imported = AddImportedFeature("Import.1");
  ASSERT_NE(imported, nullptr);
  const std::string emptyBefore = QARModelFingerprint(empty);
  QARPreselect(empty);
  QARPreselect(imported);
  QARScriptedUser::Answer(true);  // the warning's only button
  QARScriptedUser::Answer(Yes());
  Import();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownFromImport(), (std::vector<std::string>{"WarningEmptySolid", "WarningMsg"}));
  EXPECT_EQ(QARModelFingerprint(empty), emptyBefore);
  EXPECT_EQ(QARIMmiPositioningSet_var(imported)->IsActive(), 0);
  EXPECT_EQ(QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(QARISpecObject_var(imported)),
            !Yes());
  EXPECT_EQ(Updated(), std::vector<std::string>{"Import.1"});
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, PositionImportFlowsScenarioTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Yes" : "No"; });

}  // namespace

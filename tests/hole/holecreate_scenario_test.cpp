// The creation of a hole on the sample part: the support pick makes the hole after the current
// feature with its positioning sketch and journals it; OK keeps it, Cancel takes everything back.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "qar/features/part.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARUserGestures.h"

namespace {

using HoleCreateTest = HoleScenarioTest;

TEST_F(HoleCreateTest, TheSupportPickMakesTheHoleAfterTheCurrentFeatureWithItsPositioningSketch) {
  ASSERT_NE(CreateOnTop(), nullptr);
  ASSERT_NE(Hole(), nullptr);
  EXPECT_EQ(HoleSpec()->GetName().str(), "Hole.1");
  const Lines children = QARChildNames(sample.body);
  const auto pad = std::find(children.begin(), children.end(), "Pad.1");
  ASSERT_NE(pad, children.end());
  ASSERT_NE(pad + 1, children.end());
  EXPECT_EQ(*(pad + 1), "Hole.1");
  EXPECT_TRUE(QARIPrtHole_var(Hole())->GetPositioningSketch());
  EXPECT_EQ(Journal(), (Lines{"hole1 = part1.AddNewHole(ref(reference1), 10)", "hole1.put_Type 0",
                              "hole1.put_AnchorMode 0", "hole1.put_BottomType 0", "limit1.put_LimitMode 0",
                              "parameter1.put_Value 10", "hole1.put_ThreadingMode 1"}));
  user.OK();
  EXPECT_NE(sample.part->FindByName("Hole.1"), nullptr);
}

TEST_F(HoleCreateTest, CancelRemovesTheHoleItsSketchAndLeavesTheModelAsItWas) {
  const std::string before = QARModelFingerprint(sample.part);
  ASSERT_NE(CreateOnTop(), nullptr);
  ASSERT_NE(Hole(), nullptr);
  user.Type("Depth", "25");
  user.Cancel();
  EXPECT_EQ(sample.part->FindByName("Hole.1"), nullptr);
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

// The hole's texts are looked up in its own file (also below the first index), then the sketch-based
// definition command's and the definition command's, then the host panel command's.
TEST_F(HoleCreateTest, TheDefinitionCommandsTextsAreLookedUpAlongItsClassChain) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtModifyHoleCom* definition = Definition();
  ASSERT_NE(definition, nullptr);
  const Lines expected = {"QARPrtModifyHoleCom", "QARPrtModifyHoleCom", "QARPrtModifySketchBasedFeatureCmd",
                          "QARPrtModifyCmd", definition->QARMMUIPanelStateCmd::GetResourceFilename(0)};
  Lines chain;
  for (int index = -1; index < 4; ++index) chain.push_back(definition->GetResourceFilename(index));
  EXPECT_EQ(chain, expected);
  user.Cancel();
  EXPECT_EQ(sample.part->FindByName("Hole.1"), nullptr);
}

}  // namespace

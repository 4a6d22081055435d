// How a partition shows its volumes, with either panel generation, when the feature library asks
// for it: the faces of the part are seen through while the command runs, those of the listed
// volumes as they are; nothing of it stays once the command is cancelled, nor without the switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SplitScenario.h"
#include "qar/graphicproperties.h"

namespace {

using SplitDisplayScenarioTest = SplitScenarioTest;

// The temporary opacity the view shows over the pad's face of that label; -1 without one.
int OpacityOf(const SplitScene& test, const char* label) {
  QARBody* body = test.box.box;
  QARIMmiTemporaryVisProperties_var properties(QARBRepDecode(nullptr, body->FindCell(label), body));
  QARVisPropertiesValues values;
  if (!properties || properties->GetTemporaryVisProperties(values) != S_OK || !values.HasOpacity()) return -1;
  return values.GetOpacity();
}

TEST_P(SplitDisplayScenarioTest, ThePartIsSeenThroughBesideTheListedVolumesWhileThePartitionRuns) {
  prt_Display_Partitioned_volume = 1;
  StartPartition();
  EXPECT_EQ(OpacityOf(*this, "Top"), 30);
  PickVolume("Top");
  ASSERT_EQ(Volumes().size(), 1u);
  // The volume listed is the box's: its faces are shown as they are.
  for (const char* face : {"Top", "Bottom", "Front"}) EXPECT_EQ(OpacityOf(*this, face), -1) << face;
  PickVolume("Top");
  ASSERT_TRUE(Volumes().empty());
  EXPECT_EQ(OpacityOf(*this, "Top"), 30);
  user->Cancel();
  for (const char* face : {"Top", "Bottom", "Front"}) EXPECT_EQ(OpacityOf(*this, face), -1) << face;
}

TEST_P(SplitDisplayScenarioTest, WithoutTheSwitchNoFaceIsSeenThrough) {
  StartPartition();
  EXPECT_EQ(OpacityOf(*this, "Top"), -1);
  PickVolume("Top");
  PickVolume("Top");
  EXPECT_EQ(OpacityOf(*this, "Top"), -1);
  user->Cancel();
  // A split is never seen through.
  prt_Display_Partitioned_volume = 1;
  StartSplit();
  user->Pick("Plane.1");
  EXPECT_EQ(OpacityOf(*this, "Top"), -1);
  user->OK();
  EXPECT_EQ(OpacityOf(*this, "Top"), -1);
}

INSTANTIATE_TEST_SUITE_P(Generations, SplitDisplayScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

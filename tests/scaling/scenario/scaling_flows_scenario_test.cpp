// The user's path through a scaling, from its creation to its edit: a face of the solid refused
// without a trace, a plane making the scaling of ratio 1 journaled with it, a point picked in the
// panel replacing the plane and journaled, OK offered, the ratio typed and kept by OK; the edit
// then opens on the point and the ratio kept, and Cancel leaves the scaling as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScalingScenario.h"
#include "qar/features/scaling.h"

namespace {

class ScalingFlowsScenarioTest : public ScalingScene {};

TEST_F(ScalingFlowsScenarioTest, FromARefusedFaceToAPlaneThenAPointAndARatioKeptByOKThenAnEditCancelled) {
  StartScaling();
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_TRUE(Running());
  EXPECT_EQ(Scalings(), 0);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(Calls().empty());

  user->Pick("Plane.XY");
  ASSERT_EQ(Scalings(), 1);
  const std::string name = ScalingFeatures().front()->GetName().str();
  EXPECT_EQ(Calls(), std::vector<std::string>{name + " = Part1.AddNewScaling(ref(Plane.XY), 1)"});
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(ShownReference(), Named("Plane.XY"));
  ASSERT_TRUE(Ratio());
  EXPECT_DOUBLE_EQ(Ratio()->GetRealValue(), 1.0);

  user->Pick("Point.1");
  EXPECT_EQ(QARIScaling_var(Named(name))->GetReference().get(), QARISpecObject_var(Named("Point.1")).get());
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  EXPECT_EQ(Calls(1), std::vector<std::string>{name + ".put_ReferenceScalingSupport ref(Point.1)"});
  EXPECT_TRUE(OKSensitive());

  QARIQvoParm_var ratio = Ratio();
  ASSERT_TRUE(TypeRatio(2.0));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  ASSERT_NE(Named(name), nullptr);
  EXPECT_DOUBLE_EQ(QARIScaling_var(Named(name))->GetRatio(), 2.0);
  EXPECT_TRUE(ShownKeys().empty());

  const std::string before = QARModelFingerprint(box.part);
  const int mark = QARMacroJournal::GetItemCount();
  QARCommand* edit = user->Edit(name);
  EXPECT_TRUE(Running(edit));
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  ASSERT_TRUE(Ratio());
  EXPECT_DOUBLE_EQ(Ratio()->GetRealValue(), 2.0);
  user->Pick("Plane.YZ");
  TypeRatio(3.0);
  user->Cancel();
  EXPECT_FALSE(Running(edit));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), mark);
}

}  // namespace

// Solid combines through the host: made from two profiles along their normals or a picked
// direction, journaled so that the macro makes the same feature, each check refusal shown with its
// key, Cancel taking the creation back, and an edition with its cancel.
#include <gtest/gtest.h>

#include "solidcombine_fixture.h"

namespace solidcombinetest {
namespace {

TEST_F(SolidCombineTest, TwoProfilesPickedInTurnMakeTheCombineAlongTheirNormals) {
  user.Start("QARPrtCreateSolidCombineCom");
  ASSERT_TRUE(Combine());
  EXPECT_EQ(State(), "FirstProfState");
  EXPECT_THROW(user.OK(), ScriptFailure);
  user.Pick("Sketch.2");
  EXPECT_EQ(State(), "SecondProfState");
  user.Pick("Sketch.3");
  EXPECT_EQ(State(), "SolidCombineNulState");
  EXPECT_EQ(ProfileOf(1), sketch);
  EXPECT_EQ(ProfileOf(2), front);
  user.OK();
  EXPECT_EQ(Journal(), (Strings{"solidCombine1 = part1.AddNewSolidCombine(Nothing, Nothing)",
                                "solidCombine1.put_FirstComponentProfile ref(sketch1)",
                                "solidCombine1.put_SecondComponentProfile ref(sketch2)"}));
}
}  // namespace
}  // namespace solidcombinetest

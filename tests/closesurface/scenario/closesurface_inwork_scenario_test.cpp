// Where a new close surface goes: started in the part while the work stands in a geometrical set,
// the command moves the work into the main body first, journals it and tells the user; the edit of
// an existing close surface moves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CloseSurfaceScenario.h"

namespace {

using CloseSurfaceInWorkScenarioTest = CloseSurfaceScenarioTest;

TEST_P(CloseSurfaceInWorkScenarioTest, AStartInTheSetsOfThePartMovesTheWorkIntoTheBodyAndSaysSo) {
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.1")));
  Start();
  ASSERT_EQ(Closes().size(), 1u);
  ExpectTheWorkMovedIntoTheBodyAndTold(CloseName(), "AddNewCloseSurface");
  user->Pick("Surface.Box");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Holds(box.body, CloseName()));
}

TEST_P(CloseSurfaceInWorkScenarioTest, TheEditMovesNoWork) {
  MakeClose();
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.2")));
  ExpectAnEditMovesNoWork();
}

INSTANTIATE_TEST_SUITE_P(Generations, CloseSurfaceInWorkScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

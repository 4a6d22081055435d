// Where a new sew surface goes: started in the part while the work stands in a geometrical set,
// the command moves the work into the main body first, journals it and tells the user; an edit, or
// a start on a volume, moves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SewingScenario.h"

namespace {

using SewingInWorkScenarioTest = SewingScenarioTest;

TEST_P(SewingInWorkScenarioTest, AStartInTheSetsOfThePartMovesTheWorkIntoTheBodyAndSaysSo) {
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.1")));
  Start();
  ASSERT_EQ(Sews().size(), 1u);
  ExpectTheWorkMovedIntoTheBodyAndTold(SewName(), "AddNewSewSurface");
  EXPECT_FALSE(Holds(surfaces, SewName()));
  user->Pick("Surface.1");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Holds(box.body, SewName()));
}

TEST_P(SewingInWorkScenarioTest, TheEditMovesNoWork) {
  MakeSewInPart();
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.2")));
  ExpectAnEditMovesNoWork();
}

TEST_P(SewingInWorkScenarioTest, AStartOnAVolumeMovesNoWork) {
  MakeScene(false, true);
  Start(SewContext::Volume);
  ASSERT_EQ(Sews().size(), 1u);
  EXPECT_TRUE(QARJournalCalls({"put_InWorkObject"}).empty());
  EXPECT_FALSE(QARShownWindowNamed("VelmorWorkbench"));
  EXPECT_FALSE(Holds(box.body, SewName()));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingInWorkScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

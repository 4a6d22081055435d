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

bool Holds(QARSpecObject* tool, const std::string& name) {
  const Strings children = QARChildNames(tool);
  return std::find(children.begin(), children.end(), name) != children.end();
}

TEST_P(CloseSurfaceInWorkScenarioTest, AStartInTheSetsOfThePartMovesTheWorkIntoTheBodyAndSaysSo) {
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.1")));
  Start();
  ASSERT_EQ(Closes().size(), 1u);
  EXPECT_TRUE(Holds(box.body, CloseName())) << "the close surface is made in the main body";
  EXPECT_EQ(QARJournalCalls({"put_InWorkObject", "AddNewCloseSurface"}),
            (Strings{"put_InWorkObject", "AddNewCloseSurface"}));
  EXPECT_TRUE(QARShownWindowNamed("VelmorWorkbench")) << "the user is told";
  user->Pick("Surface.Box");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Holds(box.body, CloseName()));
}

TEST_P(CloseSurfaceInWorkScenarioTest, TheEditMovesNoWork) {
  MakeClose();
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.2")));
  const int mark = NextItem();
  const size_t windows = QARGetRecords(QARRecordKind::WindowShown).size();
  Edit();
  EXPECT_TRUE(QARJournalCalls({"put_InWorkObject"}, mark).empty());
  EXPECT_EQ(QARGetRecords(QARRecordKind::WindowShown).size(), windows);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, CloseSurfaceInWorkScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

// The hole's standards chosen in the widget panel: a listed thread standard is journaled each time it
// is chosen, so that a macro makes its table; giving up a counterdrill's geometric standard brings
// the counterdrill back inside the hole without a word; a description that breaks the counter values
// locks OK before any was accepted and is taken back after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../HoleWidgetScenario.h"
#include "qar/standards.h"
#include "qar/vidcontrols.h"

namespace {

using Lines = HoleScenarioTest::Lines;
using HoleStandardScenarioTest = HoleWidgetTest;

long Entries(const Lines& journal, const std::string& start) {
  return std::count_if(journal.begin(), journal.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST_F(HoleStandardScenarioTest, AListedThreadStandardIsJournaledEachTimeItIsChosen) {
  Create(true);
  user.Check("HoleThreadBtn", true);
  const std::string entry = "hole1.CreateUserStandardDesignTable \"Metric_Thick_Pitch\"";
  user.Select("ComboHoleThreadStd", "Metric Thick Pitch");
  EXPECT_EQ(Entries(Journal(), entry), 1);
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "Metric_Thick_Pitch");
  user.Select("ComboHoleThreadStd", "Metric Thin Pitch");
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "Metric_Thin_Pitch");
  user.Select("ComboHoleThreadStd", "Metric Thick Pitch");
  EXPECT_EQ(Entries(Journal(), entry), 2);
  EXPECT_EQ(ShownKeys(), Lines{});
}

// A counterdrill standard deeper than the hole: once the standard is given up, the counterdrill is
// as deep as the hole and nothing is told.
TEST_F(HoleStandardScenarioTest, GivingUpAStandardBringsTheCounterdrillBackInsideTheHoleSilently) {
  QARRegisterHoleStandard({"Shop_Drilled", PrtHoleCounterdrilled, "mm", {{"C8", 8, 6, 16, 9}}, false, false, ""});
  Create(true);
  user.Click("CDHoleBtn");
  user.Select("ComboCDHoleGeomStd", "Shop_Drilled");
  ASSERT_EQ(QARIPrtHoleManagement_var(Hole())->GetGeometricStandard().str(), "Shop_Drilled");
  QARICounterDrilledHole_var drilled(Hole());
  drilled->GetDepth()->Valuate(9.0);
  const Lines shown = ShownKeys();
  user.Select("ComboCDHoleGeomStd", "No Standard");
  EXPECT_EQ(QARIPrtHoleManagement_var(Hole())->GetGeometricStandard().str(), "");
  QARIHoleLimit_var limit(Hole()->GetLimit());
  EXPECT_LE(drilled->GetDepth()->GetRealValue(), limit->GetLengthValue());
  EXPECT_EQ(ShownKeys(), shown);
}

// A standard whose first description breaks the counterbore locks OK; giving the standard up frees it.
TEST_F(HoleStandardScenarioTest, AStandardWhoseDescriptionBreaksTheCounterboreLocksOKUntilItIsGivenUp) {
  QARRegisterHoleStandard({"Shop_Bored", PrtHoleCounterbored, "mm", {{"B10", 10, 10, 8, 3}}, false, false, ""});
  Create(true);
  user.Click("CBHoleBtn");
  user.Select("ComboCBHoleGeomStd", "Shop_Bored");
  EXPECT_EQ(ShownKeys(), Lines{"PrtHoleInp31"});
  auto* panel = dynamic_cast<QARVidFraDialog*>(Definition()->GiveMyVidPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetButtonEnableFlag(QARVidButtonOK));
  user.Select("ComboCBHoleGeomStd", "No Standard");
  EXPECT_TRUE(panel->GetButtonEnableFlag(QARVidButtonOK));
}

// A standard that fixes the thread locks the thread button checked and hides the tolerance button;
// giving it up frees the button unchecked with the hole unthreaded, and shows the tolerance button.
TEST_F(HoleStandardScenarioTest, GivingUpAThreadingStandardFreesTheThreadButtonUncheckedAndTheToleranceButton) {
  QARRegisterHoleStandard({"Shop_Threaded", 0, "mm", {{"T10", 10, 18, 0, 0}}, true, false, "Metric_Thick_Pitch"});
  Create(true);
  auto* thread = Child<QARVidCtlButton>("HoleThreadBtn");
  auto* tolerance = Child<QARVidWidget>("KVDMainDiameterBtn");
  ASSERT_NE(thread, nullptr);
  ASSERT_NE(tolerance, nullptr);
  user.Select("ComboSimpleHoleGeomStd", "Shop_Threaded");
  EXPECT_TRUE(Hole()->IsThreaded());
  EXPECT_FALSE(thread->GetEnableFlag());
  EXPECT_EQ(tolerance->GetVisibleFlag(), 0);
  user.Select("ComboSimpleHoleGeomStd", "No Standard");
  EXPECT_TRUE(thread->GetEnableFlag());
  EXPECT_FALSE(thread->GetCheckState());
  EXPECT_FALSE(Hole()->IsThreaded());
  EXPECT_EQ(tolerance->GetVisibleFlag(), 1);
}

}  // namespace

// The hole's handles as the user drags and right-clicks them: a drag that leaves the depth where it
// was writes nothing and still records the depth; the bottom handle stands above an anchored
// counterbore; its menu follows the hole's set of limit kinds, a current choice does nothing and a
// bottom type chosen there is written and journaled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../HoleScenario.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "qar/dlgmenus.h"
#include "qar/features/update.h"

namespace {

using HoleHandleScenarioTest = HoleScenarioTest;
using Lines = HoleScenarioTest::Lines;

// Names come back in the menu's own child order, which the exact list comparison below relies on.
// A handle with no menu yet gives an empty list, the same as a menu without items.
Lines ItemNames(const QARAuiBasicHandle* handle) {
  Lines names;
  if (const QARDlgContextualMenu* menu = handle->GetLastContextualMenu())
    for (const QARDialog* item : menu->GetDialogChildren()) names.push_back(item->GetName());
  return names;
}

TEST_F(HoleHandleScenarioTest, ADragThatLeavesTheDepthWritesNothingAndStillRecordsTheDepth) {
  ASSERT_NE(CreateOnTop(), nullptr);
  // Both baselines are taken once the hole exists, so what its creation recorded or updated is not
  // counted.
  const size_t before = Journal().size();
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  {
    // The inner block destroys the drag object before the journal and the update count are read.
    QARScriptedUser::Drag<QARPrtHoleBottomAgent> drag(*Definition()->GetBottomHandle());
    drag.By(0.0);
  }
  EXPECT_DOUBLE_EQ(Depth(), 10.0);
  const Lines written = JournalFrom(before);
  ASSERT_EQ(written.size(), 1u) << testing::PrintToString(written);
  // The text before the first dot is the parameter's numbered name, which depends on the
  // parameters met so far, so only the rest is compared: "parameter3.put_Value 10" gives
  // ".put_Value 10".
  EXPECT_EQ(written[0].substr(written[0].find('.')), ".put_Value 10");
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()), updates);
}

TEST_F(HoleHandleScenarioTest, TheBottomHandleOfAnAnchoredCounterboreStandsAboveItsDepth) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.Type("FrmExtItems/Depth", "20");
  user.Type("FrmPar/Depth", "5");
  user.Click("RadMid");
  ASSERT_EQ(Hole()->GetAnchorMode(), 1);
  // The depth of 20 less the counterbore's 5 gives 15.
  EXPECT_DOUBLE_EQ(Definition()->GetBottomHandle()->GetDistance(), 15.0);
}

TEST_F(HoleHandleScenarioTest, AHoleWithoutTheNextAndLastKindsOffersNeitherInTheBottomMenu) {
  ASSERT_NE(CreateOnTop(), nullptr);
  // Set before the right click, because the names compared are those of the menu that click leaves
  // on the handle.
  HoleSpec()->SetAttribute("LimitListMode", 5);
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  ASSERT_TRUE(handle->RightClick());
  EXPECT_EQ(ItemNames(handle), (Lines{"CtxDim", "CtxPlane", "CtxSurf", "CtxSptr2", "CtxFlatBtm", "CtxVBottom"}));
}

TEST_F(HoleHandleScenarioTest, TheCurrentChoiceOfTheBottomMenuDoesNothing) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  const size_t before = Journal().size();
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  // The new hole is already limited by a dimension and has a flat bottom, so both items name what
  // it holds.
  handle->RightClick("CtxDim");
  handle->RightClick("CtxFlatBtm");
  EXPECT_EQ(JournalFrom(before), Lines{});
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()), updates);
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
}

TEST_F(HoleHandleScenarioTest, ABottomTypeChosenInTheMenuIsWrittenJournaledAndPreviewed) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  const size_t before = Journal().size();
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  ASSERT_TRUE(handle->RightClick("CtxVBottom"));
  EXPECT_EQ(Hole()->GetBottomType(), PrtHoleVBottom);
  const Lines written = JournalFrom(before);
  // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), "hole1.put_BottomType 1");
  // Exactly one update: 0 would mean the choice never reached the geometry, 2 that it was updated
  // twice.
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()) - updates, 1);
}

}  // namespace

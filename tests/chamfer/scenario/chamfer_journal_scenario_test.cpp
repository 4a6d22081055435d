// The chamfer's own journal lines as the user works either panel: every pick and every take-back
// re-applies the panel's mode, propagation and orientation and journals the three in the
// automation interface's numbering (the mode and the propagation in two values, the orientation as
// one value), the mode list, the propagation and the reverse controls journal the same numbering,
// and each session's journal replays to the chamfer the user made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ChamferScenario.h"
#include "chamfer/QARPrtChamferSingleAxis.h"
#include "qar/features/chamfer.h"
#include "qar/selection.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARTestCaseName.h"

namespace {

using Strings = std::vector<std::string>;

class ChamferJournalScenarioTest : public ChamferScenarioTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ChamferScenarioTest::SetUp();
    Restart(GetParam());
  }
  void Do(QARPrtModifyChamferCommand* definition, const Act& act) { Play(definition, act, GetParam()); }
  std::vector<int> Orientations() const {
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    Chamfer()->GetElementsAndOrientations(elements, orientations);
    return orientations;
  }
};

// Each pick and each take-back ends with the panel's state written again: the mode, the
// propagation and the orientation, once each and in that order, also when the pick took an edge
// back.
TEST_P(ChamferJournalScenarioTest, EachPickAndTakeBackJournalsTheModePropagationAndOneOrientation) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  for (const char* edge : {"Top/Front", "Top/Back", "Top/Front"}) Do(definition, {Gesture::Pick, "", "", edge});
  const Strings state{"chamfer1.put_Mode 1", "chamfer1.put_Propagation 0", "chamfer1.put_Orientation 0"};
  Strings expected{"chamfer1 = part1.AddNewChamfer(Nothing, 0, 1, 0, 1, 45)"};
  for (const char* change :
       {"chamfer1.AddElementToChamfer ref(reference1)", "chamfer1.AddElementToChamfer ref(reference2)",
        "chamfer1.WithdrawElementToChamfer ref(reference1)"}) {
    expected.push_back(change);
    expected.insert(expected.end(), state.begin(), state.end());
  }
  EXPECT_EQ(Journal(), expected);
  EXPECT_EQ(QARMacroJournal::GetItem(1)->GetReturnedPosition(), 7) << "the creation returns its chamfer at 7";
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// The mode list's lines journal 0 for the two lengths and 1 for every other mode, from the list
// and from the next pick alike; the replay makes the chamfer in the mode chosen.
struct ModeCase {
  const char* line;
  int mode;
};

class ChamferModeJournalScenarioTest : public ChamferScenarioTest,
                                       public testing::WithParamInterface<std::tuple<ModeCase, bool>> {};

TEST_P(ChamferModeJournalScenarioTest, TheModeIsJournaledInTwoValues) {
  const auto& [c, widget] = GetParam();
  Restart(widget);
  QARPrtModifyChamferCommand* definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  Play(definition, {Gesture::Pick, "", "", "Top/Front"}, widget);
  Play(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", c.line}, widget);
  if (c.mode >= 4) {
    Play(definition, {Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""}, widget);
    Play(definition, {Gesture::Pick, "", "", "Top/Left"}, widget);
    Play(definition, {Gesture::Field, "ObjectFrame", "Obj2ChamfMultiSelSyp", ""}, widget);
  }
  Play(definition, {Gesture::Pick, "", "", "Top/Back"}, widget);
  const std::string recorded = "chamfer1.put_Mode " + std::to_string(c.mode == 0 ? 0 : 1);
  // The first pick's, the list's and the second pick's.
  EXPECT_EQ(JournalOf("put_Mode"), (Strings{"chamfer1.put_Mode 1", recorded, recorded}));
  user->OK();
  ASSERT_TRUE(Chamfer());
  EXPECT_EQ(Chamfer()->GetMode(), c.mode);
  EXPECT_TRUE(QARShownMessages().empty());
  ExpectReplayMakesTheSameModel();
}

INSTANTIATE_TEST_SUITE_P(Lines, ChamferModeJournalScenarioTest,
                         testing::Combine(testing::Values(ModeCase{"1", 0}, ModeCase{"2", 2}, ModeCase{"3", 3},
                                                          ModeCase{"4", 4}, ModeCase{"5", 5}),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<ModeCase, bool>>& info) {
                           return QARTestCaseName({"Line", std::get<0>(info.param).line, "Mode",
                                                   std::to_string(std::get<0>(info.param).mode),
                                                   std::get<1>(info.param) ? "Widget" : "Classic"});
                         });

// The reverse control journals the orientation alone; a ribbon's arrow flips that ribbon and
// journals its new orientation alone too. The next pick writes the panel's orientation again and
// gives it to the new ribbon only: the replay keeps the ribbon flipped by its arrow.
TEST_P(ChamferJournalScenarioTest, TheOrientationIsJournaledAsOneValue) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  Do(definition, {Gesture::Pick, "", "", "Top/Front"});
  Do(definition, {Gesture::Pick, "", "", "Top/Back"});
  ASSERT_EQ(definition->GetArrowKind(), 1);
  ASSERT_EQ(definition->GetSingleAxisArrows().size(), 2u);
  definition->GetSingleAxisArrows()[1]->ActivateCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(Orientations(), (std::vector<int>{0, 1}));
  EXPECT_EQ(LastOf("put_Orientation"), "chamfer1.put_Orientation 1");
  Do(definition, {Gesture::Pick, "", "", "Top/Left"});
  EXPECT_EQ(Orientations(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(LastOf("put_Orientation"), "chamfer1.put_Orientation 0");
  user->OK();
  ExpectReplayMakesTheSameModel();

  Restart(GetParam());
  definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  Do(definition, {Gesture::Pick, "", "", "Top/Front"});
  Do(definition, {Gesture::Toggle, "Flip", "ReverseAllBtnSyp", "on"});
  EXPECT_EQ(Orientations(), (std::vector<int>{1}));
  EXPECT_EQ(LastOf("put_Orientation"), "chamfer1.put_Orientation 1");
  for (const std::string& line : JournalOf("put_Orientation"))
    EXPECT_EQ(line.find(','), std::string::npos) << line << ": one value";
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// The intersection propagation is journaled as 0, the minimal one as 1.
TEST_P(ChamferJournalScenarioTest, ThePropagationIsJournaledInTwoValues) {
  const auto filter = QARUserSelectionFilter();
  ASSERT_TRUE(filter);
  QARPrtModifyChamferCommand* definition = StartCreation("SHAPE");
  ASSERT_NE(definition, nullptr);
  Do(definition, {Gesture::Select, "PropagationCombo", "PropagationComboSyp", "1"});
  EXPECT_EQ(LastOf("put_Propagation"), "chamfer1.put_Propagation 1");
  filter->SwitchOnIntersectEdgeSelection(2, true);
  ASSERT_EQ(Chamfer()->GetPropagation(), 2);
  EXPECT_EQ(LastOf("put_Propagation"), "chamfer1.put_Propagation 0");
  for (const std::string& line : JournalOf("put_Propagation"))
    EXPECT_NE(line, "chamfer1.put_Propagation 2") << "the interface numbers the propagation in two values";
  filter->SwitchOffIntersectEdgeSelection(true);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, ChamferJournalScenarioTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

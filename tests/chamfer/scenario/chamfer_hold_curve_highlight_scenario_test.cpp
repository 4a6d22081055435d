// The highlight of a chamfer in its hold-curve modes, with either panel: the edges to chamfer and
// the hold curves held are drawn in blue, and the drawing follows each hold curve picked, picked
// again, removed from the list or cleared; another mode draws the edges in red and no hold curve.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../ChamferScenario.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "qar/brep.h"
#include "qar/visualization.h"
#include "qar/zvnselector.h"

namespace {

using Edges = std::set<std::string>;

class ChamferHoldCurveHighlightScenarioTest : public ChamferScenarioTest,
                                              public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  void SetUp() override {
    ChamferScenarioTest::SetUp();
    Restart(Widget());
  }
  bool Widget() const { return std::get<1>(GetParam()); }
  int Mode() const { return std::get<0>(GetParam()); }
  void Do(const Act& act) { Play(definition, act, Widget()); }
  // The box's top edges drawn in a colour.
  Edges Drawn(int red, int green, int blue) const {
    const std::set<QARRep*> drawn = QAREdgesDrawn(red, green, blue);
    Edges edges;
    for (const char* label : {"Top/Front", "Top/Back", "Top/Left", "Top/Right"}) {
      QARI3DGeoVisu_var visu(box.box->FindCell(label));
      if (visu && drawn.count(visu->GetRep())) edges.insert(label);
    }
    return edges;
  }
  Edges Blue() const { return Drawn(0, 0, 255); }
  Edges Red() const { return Drawn(255, 0, 0); }
  // The hold curves' list, or its clear request, as each panel offers them.
  void RemoveFirstHoldCurve() {
    if (Widget()) {
      QARRawCollint first;
      first.Append(1);
      ASSERT_TRUE(List(definition, "HoldCurveMultiSelSyp")->ClickRemoveButton(first));
      return;
    }
    auto* list = dynamic_cast<QARZVNUISelectorMulti*>(definition->GetPanel()->FindDialog("HoldCurveSelector"));
    ASSERT_TRUE(list && (list->IsListPanelOpen() || list->PushBag()));
    int line = 0;
    list->GetZVNSelectorList()->SetSelect(&line, 1);
    ASSERT_TRUE(list->RemoveSelected());
  }
  void ClearHoldCurves() {
    QARCommand* list = Widget() ? static_cast<QARCommand*>(List(definition, "HoldCurveMultiSelSyp"))
                                : static_cast<QARCommand*>(definition->GetPanel()->FindDialog("HoldCurveSelector"));
    ASSERT_TRUE(list);
    list->SendNotification(list, new QARZVNUISelectorRemoveNotification());
  }

  QARPrtModifyChamferCommand* definition = nullptr;
};

TEST_P(ChamferHoldCurveHighlightScenarioTest, TheBlueEdgesFollowTheHoldCurvesHeld) {
  definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  Do({Gesture::Pick, "", "", "Top/Front"});
  Do({Gesture::Select, "ModeCombo", "ModelComboSyp", std::to_string(Mode()).c_str()});
  EXPECT_EQ(Blue(), Edges{"Top/Front"});
  Do({Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""});
  Do({Gesture::Pick, "", "", "Top/Left"});
  EXPECT_EQ(Blue(), (Edges{"Top/Front", "Top/Left"}));
  EXPECT_EQ(Red(), Edges{});
  Do({Gesture::Pick, "", "", "Top/Right"});
  EXPECT_EQ(Blue(), (Edges{"Top/Front", "Top/Left", "Top/Right"}));
  // Picked again, a hold curve is no longer held and no longer drawn.
  Do({Gesture::Pick, "", "", "Top/Left"});
  EXPECT_EQ(Blue(), (Edges{"Top/Front", "Top/Right"}));
  ASSERT_NO_FATAL_FAILURE(RemoveFirstHoldCurve());
  EXPECT_EQ(Chamfer()->GetHoldCurves().Size(), 0);
  EXPECT_EQ(Blue(), Edges{"Top/Front"});
  Do({Gesture::Pick, "", "", "Top/Back"});
  EXPECT_EQ(Blue(), (Edges{"Top/Front", "Top/Back"}));
  ASSERT_NO_FATAL_FAILURE(ClearHoldCurves());
  EXPECT_EQ(Chamfer()->GetHoldCurves().Size(), 0);
  EXPECT_EQ(Blue(), Edges{"Top/Front"});
  // Another hold-curve mode keeps the hold curves; a mode without them draws the edges in red.
  Do({Gesture::Pick, "", "", "Top/Back"});
  Do({Gesture::Select, "ModeCombo", "ModelComboSyp", Mode() == 4 ? "5" : "4"});
  EXPECT_EQ(Blue(), (Edges{"Top/Front", "Top/Back"}));
  Do({Gesture::Select, "ModeCombo", "ModelComboSyp", "2"});
  EXPECT_EQ(Blue(), Edges{});
  EXPECT_EQ(Red(), Edges{"Top/Front"});
  user->Cancel();
}

// An edited hold-curve chamfer opens drawing its edges with the hold curves it holds, and the
// drawing follows the hold curves the edit takes away.
TEST_P(ChamferHoldCurveHighlightScenarioTest, AnEditOpensDrawingTheHoldCurvesHeld) {
  definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  Do({Gesture::Pick, "", "", "Top/Front"});
  Do({Gesture::Select, "ModeCombo", "ModelComboSyp", std::to_string(Mode()).c_str()});
  Do({Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""});
  Do({Gesture::Pick, "", "", "Top/Left"});
  Do({Gesture::Pick, "", "", "Top/Right"});
  user->OK();
  ASSERT_TRUE(user->Edit(Chamfers().back()->GetName().str()));
  definition = dynamic_cast<QARPrtModifyChamferCommand*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(Blue(), (Edges{"Top/Front", "Top/Left", "Top/Right"}));
  EXPECT_EQ(Red(), Edges{});
  Do({Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""});
  Do({Gesture::Pick, "", "", "Top/Right"});
  EXPECT_EQ(Blue(), (Edges{"Top/Front", "Top/Left"}));
  user->OK();
  EXPECT_EQ(Labels(Chamfer()->GetHoldCurves()), std::vector<std::string>{"Top/Left"});
  ExpectReplayMakesTheSameModel();
}

INSTANTIATE_TEST_SUITE_P(Modes, ChamferHoldCurveHighlightScenarioTest,
                         testing::Combine(testing::Values(4, 5), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                           return "Mode" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Widget" : "Classic");
                         });

}  // namespace

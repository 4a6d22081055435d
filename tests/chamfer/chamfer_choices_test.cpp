// What the user chooses in the chamfer panel, with either panel, and what the command shows back:
// the pre-selection taken at start, an edge or a hold curve picked twice, the last edge of a shape
// chamfer taken back, faces passed over with intersection edges, the reverse controls of a
// symmetric chamfer, and Preview offered again after each change that a preview does not show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChamferScenario.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;

class ChamferChoicesTest : public ChamferScenarioTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ChamferScenarioTest::SetUp();
    Restart(GetParam());
  }
  void TearDown() override {
    prt_chamfer_corner_cap = savedCornerCap;
    ChamferScenarioTest::TearDown();
  }
  bool Widget() const { return GetParam(); }
  void Do(QARPrtModifyChamferCommand* definition, const Act& act) { Play(definition, act, Widget()); }
  // Whether the user can use the reverse controls the panel shows.
  static bool ReverseSensitive(QARPrtModifyChamferCommand* definition) {
    if (QARPrtCreateChamferPanelVidWidget* widget = definition->GetWidget()) {
      bool sensitive = false;
      for (const char* name : {"ReverseChkBoxSyp", "ReverseAllBtnSyp"}) {
        auto* control = dynamic_cast<QARVidWidget*>(widget->RetrieveSypNamedObject(name));
        if (control && control->GetVisibleFlag()) sensitive = control->GetEnableFlag();
      }
      return sensitive;
    }
    return definition->GetPanel()->FindDialog("Flip")->GetSensitivity() == QARDlgEnable;
  }
  int savedCornerCap = prt_chamfer_corner_cap;
};

// At start the pre-selected edges the chamfer takes are added and journaled; one it cannot take
// (a smooth seam) is passed over without a word; the selection is emptied.
TEST_P(ChamferChoicesTest, ThePreselectedEdgesTheChamferTakesAreAddedAtStart) {
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Box.1", box.body, 100, 50, 20);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  QARPreselectInView(box.pad, "Top/Front");
  QARPreselectInView(seamed, "Top/Seam");
  QARPreselectInView(box.pad, "Top/Back");
  ASSERT_NE(StartCreation(), nullptr);
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), (Strings{"Top/Front", "Top/Back"}));
  EXPECT_EQ(Journal(),
            (Strings{"chamfer1 = part1.AddNewChamfer(Nothing, 0, 1, 0, 1, 45)",
                     "chamfer1.AddElementToChamfer ref(reference1)", "chamfer1.AddElementToChamfer ref(reference2)",
                     "chamfer1.put_Mode 1", "chamfer1.put_Propagation 0", "chamfer1.put_Orientation 0"}));
  EXPECT_TRUE(QARShownMessages().empty());
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  user->OK();
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), (Strings{"Top/Front", "Top/Back"}));
}

// A hold curve picked again is taken back; OK then waits for another one.
TEST_P(ChamferChoicesTest, AHoldCurvePickedAgainIsTakenBack) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  Do(definition, {Gesture::Pick, "", "", "Top/Front"});
  Do(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", "4"});
  Do(definition, {Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""});
  Do(definition, {Gesture::Pick, "", "", "Top/Left"});
  Do(definition, {Gesture::Pick, "", "", "Top/Right"});
  Do(definition, {Gesture::Pick, "", "", "Top/Left"});
  EXPECT_EQ(Labels(Chamfer()->GetHoldCurves()), Strings{"Top/Right"});
  Do(definition, {Gesture::Pick, "", "", "Top/Right"});
  EXPECT_TRUE(Chamfer()->GetHoldCurves().Size() == 0);
  EXPECT_THROW(user->OK(), ScriptFailure) << "a hold-curve mode without a hold curve";
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

// The last edge of a shape chamfer taken back takes its support with it; the next edge gives it
// again.
TEST_P(ChamferChoicesTest, TheLastEdgeOfAShapeChamferTakenBackTakesItsSupport) {
  QARPrtModifyChamferCommand* definition = StartCreation("SHAPE");
  ASSERT_NE(definition, nullptr);
  Do(definition, {Gesture::Pick, "", "", "Top/Front"});
  Do(definition, {Gesture::Pick, "", "", "Top/Back"});
  Do(definition, {Gesture::Pick, "", "", "Top/Front"});
  EXPECT_TRUE(Chamfer()->GetSupport()) << "an edge is left";
  Do(definition, {Gesture::Pick, "", "", "Top/Back"});
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 0);
  EXPECT_FALSE(Chamfer()->GetSupport());
  const Strings lines = Journal();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Strings(lines.end() - 4, lines.end()),
            (Strings{"chamfer1.WithdrawElementToChamfer ref(reference2)", "chamfer1.put_Mode 1",
                     "chamfer1.put_Propagation 0", "chamfer1.put_Orientation 0"}));
  EXPECT_THROW(user->Apply(), ScriptFailure);
  Do(definition, {Gesture::Pick, "", "", "Top/Left"});
  EXPECT_TRUE(Chamfer()->GetSupport());
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), Strings{"Top/Left"});
  user->Cancel();
}

// With intersection edges chosen in the filter a face picked is passed over, without a word; the
// pick journals what the panel shows, as every pick does.
TEST_P(ChamferChoicesTest, WithIntersectionEdgesAFaceIsPassedOver) {
  const auto filter = QARUserSelectionFilter();
  ASSERT_TRUE(filter);
  QARPrtModifyChamferCommand* definition = StartCreation("SHAPE");
  ASSERT_NE(definition, nullptr);
  filter->SwitchOnIntersectEdgeSelection(2, true);
  const size_t journaled = Journal().size();
  user->PickCell("face", "Top");
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 0);
  EXPECT_TRUE(QARShownMessages().empty());
  const Strings lines = Journal();
  EXPECT_EQ(Strings(lines.begin() + static_cast<std::ptrdiff_t>(journaled), lines.end()),
            (Strings{"chamfer1.put_Mode 1", "chamfer1.put_Propagation 0", "chamfer1.put_ChamferPropagation 2",
                     "chamfer1.put_Orientation 0"}));
  filter->SwitchOffIntersectEdgeSelection(true);
  user->Cancel();
}

// Two symmetric lengths leave nothing to reverse: the reverse controls go off; another mode gives
// them back.
TEST_P(ChamferChoicesTest, ASymmetricTwoLengthsChamferHasNoReverse) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  Do(definition, {Gesture::Pick, "", "", "Top/Front"});
  Do(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", "1"});
  ASSERT_TRUE(ReverseSensitive(definition));
  Do(definition, {Gesture::Toggle, "SymmetricExtent", "SymmetricExtentBtnSyp", "on"});
  EXPECT_EQ(Chamfer()->GetSymmetricExtent(), 1);
  EXPECT_FALSE(ReverseSensitive(definition));
  Do(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", "0"});
  EXPECT_TRUE(ReverseSensitive(definition));
  Do(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", "1"});
  EXPECT_FALSE(ReverseSensitive(definition));
  user->Cancel();
}

// After a preview each change the preview does not show yet offers Preview again.
class ChamferPreviewAgainTest : public ChamferChoicesTest {
 protected:
  struct ChangeAfterPreview {
    const char* name;
    std::vector<Act> acts;  // the last one is the change
  };
};

TEST_P(ChamferPreviewAgainTest, EachChangeAfterAPreviewOffersPreviewAgain) {
  using G = Gesture;
  const std::vector<ChangeAfterPreview> changes = {
      {"reverse", {{G::Toggle, "Flip", "ReverseAllBtnSyp", "on"}}},
      {"corner cap", {{G::Toggle, "CornerCap", "CornercapBtnSyp", "off"}}},
      {"typed length", {{G::Type, "Length1", "Length1SpinnerSyp", "3"}}},
      {"mode", {{G::Select, "ModeCombo", "ModelComboSyp", "1"}}},
      {"propagation", {{G::Select, "PropagationCombo", "PropagationComboSyp", "1"}}},
      {"edge", {{G::Pick, "", "", "Top/Back"}}},
      {"edge taken back", {{G::Pick, "", "", "Top/Back"}, {G::Pick, "", "", "Top/Back"}}},
      {"symmetric extent",
       {{G::Select, "ModeCombo", "ModelComboSyp", "1"}, {G::Toggle, "SymmetricExtent", "SymmetricExtentBtnSyp", "on"}}},
  };
  for (const ChangeAfterPreview& change : changes) {
    SCOPED_TRACE(change.name);
    Restart(Widget());
    // The classic panel offers the corner cap with its switch; the widget always does.
    prt_chamfer_corner_cap = 1;
    QARPrtModifyChamferCommand* definition = StartCreation();
    Do(definition, {G::Pick, "", "", "Top/Front"});
    for (size_t i = 0; i + 1 < change.acts.size(); ++i) Do(definition, change.acts[i]);
    user->Apply();
    EXPECT_THROW(user->Apply(), ScriptFailure) << "the preview shows it all";
    Do(definition, change.acts.back());
    EXPECT_NO_THROW(user->Apply());
    EXPECT_TRUE(QARShownMessages().empty());
    user->Cancel();
  }
}

// The classic panel: the object chosen for replacement in the objects list goes when the next edge
// comes, both journaled.
using ChamferClassicChoicesTest = ChamferScenarioTest;

TEST_F(ChamferClassicChoicesTest, TheObjectChosenForReplacementGivesWayToTheNextEdge) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  auto* objects = dynamic_cast<QARZVNUISelectorMulti*>(definition->GetPanel()->FindDialog("ObjectFrame"));
  ASSERT_TRUE(objects && objects->PushBag());
  const int first = 0;
  objects->GetZVNSelectorList()->SetSelect(&first, 1);
  ASSERT_TRUE(objects->ReplaceSelected());
  const size_t journaled = Journal().size();
  user->PickCell("edge", "Top/Left");
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), (Strings{"Top/Back", "Top/Left"}));
  const Strings lines = Journal();
  const Strings added(lines.begin() + static_cast<std::ptrdiff_t>(journaled), lines.end());
  ASSERT_GE(added.size(), 2u);
  EXPECT_EQ(added[0], "chamfer1.WithdrawElementToChamfer ref(reference1)");
  EXPECT_EQ(added[1], "chamfer1.AddElementToChamfer ref(reference3)");
  EXPECT_EQ(objects->GetFeatureCount(), 2);
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// The classic list panels take away what the user removes there, and the hold curve chosen for
// replacement gives way to the next one picked.
TEST_F(ChamferClassicChoicesTest, TheListPanelsRemoveAndReplaceWhatTheUserChooses) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  QARPrtCreateChamferPanel* panel = definition->GetPanel();
  const auto choose = [panel](const char* field, int line) {
    auto* list = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog(field));
    if (!list || !(list->IsListPanelOpen() || list->PushBag())) throw ScriptFailure(std::string("no list ") + field);
    list->GetZVNSelectorList()->SetSelect(&line, 1);
    return list;
  };
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  ASSERT_TRUE(choose("ObjectFrame", 0)->RemoveSelected());
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), Strings{"Top/Back"});
  EXPECT_EQ(Journal().back(), "chamfer1.WithdrawElementToChamfer ref(reference1)");
  user->Select("ModeCombo", "4");
  ClickHoldCurveField(definition);
  user->PickCell("edge", "Top/Left");
  user->PickCell("edge", "Top/Right");
  ASSERT_TRUE(choose("HoldCurveSelector", 1)->RemoveSelected());
  EXPECT_EQ(Labels(Chamfer()->GetHoldCurves()), Strings{"Top/Left"});
  ASSERT_TRUE(choose("HoldCurveSelector", 0)->ReplaceSelected());
  user->PickCell("edge", "Top/Right");
  EXPECT_EQ(Labels(Chamfer()->GetHoldCurves()), Strings{"Top/Right"});
  EXPECT_TRUE(QARShownMessages().empty());
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// The classic propagation list follows the user's intersect-edge mode: intersection edges give
// three lines with the intersection chosen, C1 intersection edges tangency, both fixed; ordinary
// edges give the two lines back to choose from.
TEST_F(ChamferClassicChoicesTest, ThePropagationListFollowsTheIntersectEdgeMode) {
  const auto filter = QARUserSelectionFilter();
  ASSERT_TRUE(filter);
  QARPrtModifyChamferCommand* definition = StartCreation("SHAPE");
  ASSERT_NE(definition, nullptr);
  auto* combo = dynamic_cast<QARDlgCombo*>(definition->GetPanel()->FindDialog("PropagationCombo"));
  ASSERT_TRUE(combo);
  struct Step {
    int mode;
    int lines, selected;
    bool sensitive;
    int propagation;
  };
  for (const Step& step : {Step{2, 3, 2, false, 2}, Step{1, 2, 0, false, 0}, Step{0, 2, -1, true, 0}}) {
    SCOPED_TRACE(step.mode);
    if (step.mode == 2) filter->SwitchOnIntersectEdgeSelection(2, true);
    if (step.mode == 1) {
      filter->SwitchOffIntersectEdgeSelection(true);
      filter->SwitchOnC1IntersectEdgeSelection(1, true);
    }
    if (step.mode == 0) filter->SwitchOffC1IntersectEdgeSelection(true);
    EXPECT_EQ(combo->GetLineCount(), step.lines);
    EXPECT_EQ(combo->GetSelect(), step.selected);
    EXPECT_EQ(combo->GetSensitivity() == QARDlgEnable, step.sensitive);
    EXPECT_EQ(Chamfer()->GetPropagation(), step.propagation);
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, ChamferChoicesTest, ::testing::Bool(),
                         [](const auto& info) { return PanelName(info.param); });
INSTANTIATE_TEST_SUITE_P(Panels, ChamferPreviewAgainTest, ::testing::Bool(),
                         [](const auto& info) { return PanelName(info.param); });

}  // namespace

// The design intent of a circular pattern when the host keeps, with it, the list of the
// definitions the copies keep (the host's switch for patterns of lists): checked in either panel,
// the pattern keeps its item and then each sketch the item is built on that is not its own child,
// in order (none of them lost to the next), and gets a generation tool; unchecked, the list is
// emptied and the box stays usable. The list decides, for a pattern of a list, whether the box is
// offered: one solid with any number of sketches is, two solids are not. Cancel takes everything
// back.
#include <gtest/gtest.h>

#include "../../pattern/scenario/PatternDesignIntentListScene.h"
#include "CircPatternScenario.h"
#include "qar/profileservices.h"

namespace {

class CircPatternDesignIntentListScene : public PatternDesignIntentListScene<CircPatternScene> {
 protected:
  // The scene with the pattern copying Pad.1, built on Sketch.1, the line Axis.Z2, its own sketch
  // Inner.1 and Sketch.2 of the geometrical set, in that order.
  void MakeListScene(bool listKept) override {
    MakeScene(CircSpec{});
    prt_pattern_1n = listKept ? 1 : 0;
    SetItemInModel(box.pad);
    QARSpecObject* inner = QARAddSketch(box.pad, "Inner.1", QARMathPlane(), 5.0, 5.0);
    QARSpecObject* second = QARAddSketch(Named("References"), "Sketch.2", QARMathPlane(), 10.0, 10.0);
    box.pad->SetAttribute("Inputs",
                          QARSpecObjectList{QARBaseUnknown_var(box.sketch), QARBaseUnknown_var(Named("Axis.Z2")),
                                            QARBaseUnknown_var(inner), QARBaseUnknown_var(second)});
    QARSceneBuilder::SetUpToDate(box.part);
    QARMacroJournal::StartRecording();
  }
  QARSpecAttrKey ListKey() const override { return QARKeySetVelmor::GetKeyCircPatternListSpec(); }
  int DesignIntent() const override { return Circ()->GetDesignIntent(); }
  bool BoxChecked() const override { return Checked(DesignIntentName()); }
  bool BoxOffered() const override { return Sensitive(DesignIntentName()); }
  void CheckTheBox(bool on) override {
    if (Checked(DesignIntentName()) != on) Toggle(DesignIntentName());
  }
};

class CircPatternDesignIntentListScenarioTest : public QARGenerationTest<CircPatternDesignIntentListScene> {};

TEST_P(CircPatternDesignIntentListScenarioTest, CheckingKeepsTheItemThenEachOfItsSketchesInOrderWithAGenerationTool) {
  ExpectCheckingKeepsTheItemThenItsSketchesWithAGenerationTool();
}

TEST_P(CircPatternDesignIntentListScenarioTest, UncheckingEmptiesTheListAndCheckingAgainKeepsEachDefinitionOnce) {
  ExpectUncheckingEmptiesTheListAndCheckingAgainKeepsEachOnce();
}

// An item built on no sketch (the boss) is kept alone.
TEST_P(CircPatternDesignIntentListScenarioTest, AnItemBuiltOnNoSketchIsKeptAlone) {
  MakeListScene(true);
  SetItemInModel(boss);
  ExpectTheItemKeptAlone("Boss");
}

TEST_P(CircPatternDesignIntentListScenarioTest, WithoutTheSwitchTheDesignIntentKeepsNoList) {
  ExpectWithoutTheSwitchNoListIsKept();
}

TEST_P(CircPatternDesignIntentListScenarioTest, CancelTakesTheKeptListBack) { ExpectCancelTakesTheKeptListBack(); }

TEST_P(CircPatternDesignIntentListScenarioTest, APatternOfAListOffersTheBoxByTheSolidsOfItsKeptList) {
  ExpectAPatternOfAListOffersTheBoxByTheSolidsOfItsKeptList();
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternDesignIntentListScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

class CircPatternDesignIntentListBothPanelsTest : public CircPatternDesignIntentListScene {};

TEST_F(CircPatternDesignIntentListBothPanelsTest, BothPanelsKeepTheSameList) { ExpectBothPanelsKeepTheSameList(); }

}  // namespace

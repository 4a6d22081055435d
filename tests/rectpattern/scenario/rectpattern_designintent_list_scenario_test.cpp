// The design intent of a rectangular pattern when the host keeps, with it, the list of the
// definitions the copies keep (the host's switch for patterns of lists): checked in either panel,
// the pattern keeps its item and then each sketch the item is built on that is not its own child,
// in order, and gets a generation tool; unchecked, the list is emptied and the box stays usable.
// The list decides, for a pattern of a list, whether the box is offered: one solid with any number
// of sketches is, two solids are not. Cancel takes everything back.
#include <gtest/gtest.h>

#include "../../pattern/scenario/PatternDesignIntentListScene.h"
#include "RectPatternScenario.h"
#include "qar/profileservices.h"
#include "qar/settings.h"

namespace {

class RectPatternDesignIntentListScene : public PatternDesignIntentListScene<RectPatternScene> {
 protected:
  // The scene, its Pad.1 built on Sketch.1, the line Line.X, its own sketch Inner.1 and Sketch.2 of
  // the geometrical set, in that order.
  void MakeListScene(bool listKept) override {
    MakeScene(PatternSpec{});
    prt_pattern_1n = listKept ? 1 : 0;
    QARSpecObject* inner = QARAddSketch(box.pad, "Inner.1", QARMathPlane(), 5.0, 5.0);
    QARSpecObject* second = QARAddSketch(Named("References"), "Sketch.2", QARMathPlane(), 10.0, 10.0);
    box.pad->SetAttribute("Inputs",
                          QARSpecObjectList{QARBaseUnknown_var(box.sketch), QARBaseUnknown_var(Named("Line.X")),
                                            QARBaseUnknown_var(inner), QARBaseUnknown_var(second)});
    QARSceneBuilder::SetUpToDate(box.part);
    QARMacroJournal::StartRecording();
  }
  QARSpecAttrKey ListKey() const override { return QARKeySetVelmor::GetKeyRectPatternListSpec(); }
  int DesignIntent() const override { return Rect()->GetDesignIntent(); }
  std::string BoxName() const { return Widget() ? "KeepSpec" : "CheckDesignIntent"; }
  bool BoxChecked() const override {
    if (Widget()) {
      auto* box = WidgetChild<QARVidCtlButton>("KeepSpec");
      return box && box->GetCheckState() == QARVidChecked;
    }
    auto* box = ClassicControl<QARDlgCheckButton>("CheckDesignIntent");
    return box && box->GetState() == QARDlgCheck;
  }
  bool BoxOffered() const override {
    if (Widget()) {
      auto* box = WidgetChild<QARVidWidget>("KeepSpec");
      return box && box->GetEnableFlag();
    }
    auto* box = ClassicControl<QARDialog>("CheckDesignIntent");
    return box && box->GetSensitivity() != QARDlgDisable;
  }
  void CheckTheBox(bool on) override { user->Check(BoxName(), on); }
};

class RectPatternDesignIntentListScenarioTest : public QARGenerationTest<RectPatternDesignIntentListScene> {};

TEST_P(RectPatternDesignIntentListScenarioTest, CheckingKeepsTheItemThenItsSketchesInOrderWithAGenerationTool) {
  ExpectCheckingKeepsTheItemThenItsSketchesWithAGenerationTool();
}

TEST_P(RectPatternDesignIntentListScenarioTest, UncheckingEmptiesTheListAndCheckingAgainKeepsEachDefinitionOnce) {
  ExpectUncheckingEmptiesTheListAndCheckingAgainKeepsEachOnce();
}

// An item built on no sketch (the boss) is kept alone.
TEST_P(RectPatternDesignIntentListScenarioTest, AnItemBuiltOnNoSketchIsKeptAlone) {
  ASSERT_EQ(Rect()->SetItem(QARISpecObject_var(Named("Boss"))), S_OK);
  ExpectTheItemKeptAlone("Boss");
}

TEST_P(RectPatternDesignIntentListScenarioTest, WithoutTheSwitchTheDesignIntentKeepsNoList) {
  ExpectWithoutTheSwitchNoListIsKept();
}

TEST_P(RectPatternDesignIntentListScenarioTest, CancelTakesTheKeptListBack) { ExpectCancelTakesTheKeptListBack(); }

TEST_P(RectPatternDesignIntentListScenarioTest, APatternOfAListOffersTheBoxByTheSolidsOfItsKeptList) {
  ExpectAPatternOfAListOffersTheBoxByTheSolidsOfItsKeptList();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternDesignIntentListScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

class RectPatternDesignIntentListBothPanelsTest : public RectPatternDesignIntentListScene {};

TEST_F(RectPatternDesignIntentListBothPanelsTest, BothPanelsKeepTheSameList) { ExpectBothPanelsKeepTheSameList(); }

}  // namespace

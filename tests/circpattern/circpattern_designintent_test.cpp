// The design intent of a circular pattern with the list parts of the host (prt_pattern_1n), in
// either panel: checking it keeps the item and the sketches it is built on that stand on their
// own as the pattern's list specification, with a generation tool the part's factory makes;
// clearing it lets both go; Cancel gives the pattern back; a kept list of two solids takes the
// control away, one solid with its sketches keeps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CircPatternPanelScene.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "pattern/vid/QARPrtPatternPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/kst.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class CircPatternDesignIntentTest : public CircPatternPanelScene {
 protected:
  void SetUp() override {
    CircPatternPanelScene::SetUp();
    prt_pattern_1n = 1;
  }
  void TearDown() override {
    prt_pattern_1n = 0;
    CircPatternPanelScene::TearDown();
  }
  std::string BoxName() const { return Widget() ? "KeepSpec" : "CheckDesignIntent"; }
  // The names of the list specification's entries, in order.
  std::vector<std::string> Kept() const {
    std::vector<std::string> names;
    const QARISpecAttrAccess_var access(pattern);
    const QARSpecAttrKey key = QARKeySetVelmor::GetKeyCircPatternListSpec();
    for (int k = 1; access && k <= access->GetListSize(key); ++k)
      names.push_back(access->GetSpecObjectFromList(key, k)->GetName().ConvertToChar());
    return names;
  }
  QARISpecObject_var Tool() const { return QARIPrtPatternObj_var(pattern)->GetGenerTool(); }
  // Whether the user may act on the keep-specification control of the open panel.
  static bool BoxSensitive(QARPrtModifyCircularPatternCommand* command) {
    if (auto* dialog = dynamic_cast<QARKstMasterPanelVid*>(command->GiveMyVidPanel()))
      if (auto* widget = dynamic_cast<QARPrtPatternPanelVidWidget*>(dialog->GiveMyVidPanelWidget()))
        return widget->GetKeepSpecCheck()->GetEnableFlag();
    auto* panel = dynamic_cast<QARPrtCreatePatternPanel*>(command->GiveMyPanel());
    return panel && panel->GetDesignIntentCheck()->GetSensitivity() == QARDlgEnable;
  }
};

// Where the item's sketch stands: beside the pad in the body, or inside the pad itself.
struct SketchPlace {
  const char* name;
  bool insideThePad;
  std::vector<std::string> kept;
};

class CircPatternDesignIntentListTest : public CircPatternDesignIntentTest {};

TEST_P(CircPatternDesignIntentListTest, CheckingKeepsTheItemWithTheSketchesThatStandAloneAndClearingLetsThemGo) {
  for (const SketchPlace& place :
       {SketchPlace{"beside", false, {"Pad.1", "Sketch.1"}}, SketchPlace{"inside", true, {"Pad.1"}}}) {
    SCOPED_TRACE(place.name);
    if (place.insideThePad) sample.pad->InsertChild(sample.sketch);
    const std::string before = QARModelFingerprint(sample.part);
    ASSERT_TRUE(Edit());
    user->Check(BoxName(), true);
    EXPECT_EQ(QARIPrtPattern_var(pattern)->GetKeepSpecMode(), 1);
    EXPECT_EQ(Kept(), place.kept);
    const QARISpecObject_var tool = Tool();
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->IsSubTypeOf(QARPatternGenerToolType));
    user->Check(BoxName(), false);
    EXPECT_EQ(QARIPrtPattern_var(pattern)->GetKeepSpecMode(), 0);
    EXPECT_TRUE(Kept().empty());
    EXPECT_FALSE(Tool());
    // Checked again, the item is kept once.
    user->Check(BoxName(), true);
    EXPECT_EQ(Kept(), place.kept);
    user->Cancel();
    EXPECT_EQ(QARModelFingerprint(sample.part), before);
  }
}

TEST_P(CircPatternDesignIntentListTest, WithoutTheListPartsTheFlagAloneChanges) {
  prt_pattern_1n = 0;
  ASSERT_TRUE(Edit());
  user->Check(BoxName(), true);
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetKeepSpecMode(), 1);
  EXPECT_TRUE(Kept().empty());
  EXPECT_FALSE(Tool());
  user->OK();
}

TEST_P(CircPatternDesignIntentListTest, OKKeepsTheListSpecificationAndTheToolForTheNextEdit) {
  ASSERT_TRUE(Edit());
  user->Check(BoxName(), true);
  user->OK();
  EXPECT_EQ(Kept(), (std::vector<std::string>{"Pad.1", "Sketch.1"}));
  const QARISpecObject_var tool = Tool();
  ASSERT_TRUE(tool);
  // The next check keeps the tool the pattern holds.
  ASSERT_TRUE(Edit());
  user->Check(BoxName(), false);
  user->Check(BoxName(), true);
  EXPECT_TRUE(Tool());
  user->Cancel();
  EXPECT_EQ(Tool().get(), tool.get());
}

// A pattern of a list: what the list specification holds beyond sketches decides the control.
struct KeptList {
  const char* name;
  bool twoSolids;
  bool sensitive;
};

TEST_P(CircPatternDesignIntentListTest, AKeptListOfTwoSolidsTakesTheControlAwayOneSolidWithSketchesKeepsIt) {
  for (const KeptList& list :
       {KeptList{"one solid and two sketches", false, true}, KeptList{"two solids and a sketch", true, false}}) {
    SCOPED_TRACE(list.name);
    const QARIPrtPatternObj_var side(pattern);
    side->AppendToList(QARISpecObject_var(sample.pad));
    side->AppendToList(QARISpecObject_var(sample.shaft));
    QARIPrtPattern_var(pattern)->SetListMode(1);
    const QARISpecAttrAccess_var access(pattern);
    const QARSpecAttrKey key = QARKeySetVelmor::GetKeyCircPatternListSpec();
    access->ResetList(key);
    access->AppendSpecObject(key, sample.pad);
    access->AppendSpecObject(key, list.twoSolids ? sample.shaft : sample.sketch);
    access->AppendSpecObject(key, sample.shaftSketch);
    QARPrtModifyCircularPatternCommand* command = Edit();
    ASSERT_TRUE(command);
    EXPECT_EQ(BoxSensitive(command), list.sensitive);
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternDesignIntentListTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

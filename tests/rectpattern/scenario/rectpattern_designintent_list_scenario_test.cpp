// The design intent of a rectangular pattern when the host keeps, with it, the list of the
// definitions the copies keep (the host's switch for patterns of lists): checked in either panel,
// the pattern keeps its item and then each sketch the item is built on that is not its own child,
// in order, and gets a generation tool; unchecked, the list is emptied and the box stays usable.
// The list decides, for a pattern of a list, whether the box is offered: one solid with any number
// of sketches is, two solids are not. Cancel takes everything back.
#include <gtest/gtest.h>

#include "RectPatternScenario.h"
#include "qar/profileservices.h"
#include "qar/settings.h"

namespace {

class RectPatternDesignIntentListScene : public RectPatternScene {
 protected:
  void SetUp() override {
    RectPatternScene::SetUp();
    MakeListScene(true);
  }
  void TearDown() override {
    prt_pattern_1n = 0;
    RectPatternScene::TearDown();
  }

  // The scene, its Pad.1 built on Sketch.1, the line Line.X, its own sketch Inner.1 and Sketch.2 of
  // the geometrical set, in that order; the host's switch as asked (the session reset of the scene
  // puts it back to its default).
  void MakeListScene(bool listKept) {
    MakeScene(PatternSpec{});
    prt_pattern_1n = listKept ? 1 : 0;
    inner = QARAddSketch(box.pad, "Inner.1", QARMathPlane(), 5.0, 5.0);
    second = QARAddSketch(Named("References"), "Sketch.2", QARMathPlane(), 10.0, 10.0);
    box.pad->SetAttribute("Inputs",
                          QARSpecObjectList{QARBaseUnknown_var(box.sketch), QARBaseUnknown_var(Named("Line.X")),
                                            QARBaseUnknown_var(inner), QARBaseUnknown_var(second)});
    QARSceneBuilder::SetUpToDate(box.part);
    QARMacroJournal::StartRecording();
  }

  std::string BoxName() const { return Widget() ? "KeepSpec" : "CheckDesignIntent"; }
  bool BoxChecked() const {
    if (Widget()) {
      auto* box = WidgetChild<QARVidCtlButton>("KeepSpec");
      return box && box->GetCheckState() == QARVidChecked;
    }
    auto* box = ClassicControl<QARDlgCheckButton>("CheckDesignIntent");
    return box && box->GetState() == QARDlgCheck;
  }
  bool BoxSensitive() const {
    if (Widget()) {
      auto* box = WidgetChild<QARVidWidget>("KeepSpec");
      return box && box->GetEnableFlag();
    }
    auto* box = ClassicControl<QARDialog>("CheckDesignIntent");
    return box && box->GetSensitivity() != QARDlgDisable;
  }

  // The names of the definitions the pattern keeps with its design intent, in order ("(none)" for
  // an entry that is no object).
  std::vector<std::string> KeptList() const {
    std::vector<std::string> kept;
    QARISpecAttrAccess_var access(pattern);
    const QARSpecAttrKey key = QARKeySetVelmor::GetKeyRectPatternListSpec();
    for (int k = 1; access && k <= access->GetListSize(key); ++k)
      if (const QARISpecObject_var entry = access->GetSpecObjectFromList(key, k))
        kept.push_back(entry->GetName().str());
      else
        kept.push_back("(none)");
    return kept;
  }
  // The list as an earlier edit would have left it.
  void SetKeptListInModel(const std::vector<QARSpecObject*>& kept) const {
    pattern->SetAttribute(QARKeySetVelmor::GetKeyRectPatternListSpec().str(), QARSpecObjectList{});
    QARISpecAttrAccess_var access(pattern);
    for (QARSpecObject* object : kept) access->AppendSpecObject(QARKeySetVelmor::GetKeyRectPatternListSpec(), object);
    ASSERT_EQ(KeptList().size(), kept.size());
  }
  bool HasGenerationTool() const {
    QARISpecAttrAccess_var access(pattern);
    return access && access->GetObject(QARKeySetVelmor::GetKeyPatternGenerTool());
  }
  // The pattern made a pattern of a list of items.
  void MakeListOfItems(const std::vector<QARSpecObject*>& items) const {
    QARIPrtPattern_var common(pattern);
    QARIPrtPatternObj_var side(pattern);
    ASSERT_EQ(common->SetListMode(1), S_OK);
    for (QARSpecObject* item : items) ASSERT_EQ(side->AppendToList(QARISpecObject_var(item)), S_OK);
    ASSERT_TRUE(common->GetListFlag());
  }
  static std::vector<std::string> ItemAndItsSketches() { return {"Pad.1", "Sketch.1", "Sketch.2"}; }

  QARSpecObject* inner = nullptr;
  QARSpecObject* second = nullptr;
};

class RectPatternDesignIntentListScenarioTest : public QARGenerationTest<RectPatternDesignIntentListScene> {};

// Checked: the item first, then the sketches it is built on in their order, leaving out what is no
// sketch and its own sketch; a generation tool is made. The next edit shows the box checked.
TEST_P(RectPatternDesignIntentListScenarioTest, CheckingKeepsTheItemThenItsSketchesInOrderWithAGenerationTool) {
  OpenEdit();
  ASSERT_TRUE(BoxSensitive());
  ASSERT_FALSE(BoxChecked());
  ASSERT_TRUE(KeptList().empty());
  user->Check(BoxName(), true);
  EXPECT_TRUE(BoxChecked());
  EXPECT_EQ(Rect()->GetDesignIntent(), 1);
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  EXPECT_TRUE(HasGenerationTool());
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  OpenEdit();
  EXPECT_TRUE(BoxChecked());
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  user->Cancel();
}

// Unchecked: the list is emptied, the box stays usable; checked again, the list is the same as the
// first time, nothing kept twice.
TEST_P(RectPatternDesignIntentListScenarioTest, UncheckingEmptiesTheListAndCheckingAgainKeepsEachDefinitionOnce) {
  OpenEdit();
  user->Check(BoxName(), true);
  ASSERT_EQ(KeptList(), ItemAndItsSketches());
  user->Check(BoxName(), false);
  EXPECT_FALSE(BoxChecked());
  EXPECT_EQ(Rect()->GetDesignIntent(), 0);
  EXPECT_TRUE(KeptList().empty());
  EXPECT_TRUE(BoxSensitive());
  user->Check(BoxName(), true);
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  user->OK();
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  EXPECT_TRUE(ShownKeys().empty());
}

// An item built on no sketch is kept alone.
TEST_P(RectPatternDesignIntentListScenarioTest, AnItemBuiltOnNoSketchIsKeptAlone) {
  ASSERT_EQ(Rect()->SetItem(QARISpecObject_var(Named("Boss"))), S_OK);
  OpenEdit();
  user->Check(BoxName(), true);
  EXPECT_EQ(KeptList(), std::vector<std::string>{"Boss"});
  user->OK();
  EXPECT_EQ(KeptList(), std::vector<std::string>{"Boss"});
  EXPECT_TRUE(ShownKeys().empty());
}

// Without the host's switch the design intent keeps no list.
TEST_P(RectPatternDesignIntentListScenarioTest, WithoutTheSwitchTheDesignIntentKeepsNoList) {
  MakeListScene(false);
  OpenEdit();
  user->Check(BoxName(), true);
  EXPECT_EQ(Rect()->GetDesignIntent(), 1);
  EXPECT_TRUE(KeptList().empty());
  EXPECT_FALSE(HasGenerationTool());
  user->OK();
  EXPECT_TRUE(KeptList().empty());
}

TEST_P(RectPatternDesignIntentListScenarioTest, CancelTakesTheKeptListBack) {
  const std::string before = QARModelFingerprint(box.part);
  const std::vector<std::string> journal = Journal();
  OpenEdit();
  user->Check(BoxName(), true);
  ASSERT_FALSE(KeptList().empty());
  user->Cancel();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(KeptList().empty());
  EXPECT_FALSE(HasGenerationTool());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
}

// A pattern of a list offers the design intent by what its kept list holds: one solid and any
// number of sketches, yes; two solids, no.
TEST_P(RectPatternDesignIntentListScenarioTest, APatternOfAListOffersTheBoxByTheSolidsOfItsKeptList) {
  struct Case {
    const char* name;
    std::vector<const char*> kept;
    bool offered;
  };
  const Case cases[] = {
      {"one solid", {"Pad.1"}, true},
      {"one solid and two sketches", {"Pad.1", "Sketch.1", "Sketch.2"}, true},
      {"two solids and a sketch", {"Pad.1", "Boss", "Sketch.1"}, false},
      {"two solids", {"Boss", "Pad.1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeListScene(true);
    MakeListOfItems({box.pad, Named("Boss")});
    std::vector<QARSpecObject*> kept;
    for (const char* name : c.kept) kept.push_back(Named(name));
    SetKeptListInModel(kept);
    OpenEdit();
    EXPECT_EQ(BoxSensitive(), c.offered);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternDesignIntentListScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// Both panels keep the same definitions, in the same order.
class RectPatternDesignIntentListBothPanelsTest : public RectPatternDesignIntentListScene {};

TEST_F(RectPatternDesignIntentListBothPanelsTest, BothPanelsKeepTheSameList) {
  std::string models[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    generation = widget ? Generation::Widget : Generation::Classic;
    MakeListScene(true);
    OpenEdit();
    user->Check(BoxName(), true);
    user->OK();
    EXPECT_EQ(KeptList(), ItemAndItsSketches());
    models[widget] = QARModelFingerprintWithoutDisplay(box.part);
  }
  EXPECT_EQ(models[1], models[0]);
}

}  // namespace

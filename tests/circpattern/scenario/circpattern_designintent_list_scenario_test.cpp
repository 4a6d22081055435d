// The design intent of a circular pattern when the host keeps, with it, the list of the
// definitions the copies keep (the host's switch for patterns of lists): checked in either panel,
// the pattern keeps its item and then each sketch the item is built on that is not its own child,
// in order (none of them lost to the next), and gets a generation tool; unchecked, the list is
// emptied and the box stays usable. The list decides, for a pattern of a list, whether the box is
// offered: one solid with any number of sketches is, two solids are not. Cancel takes everything
// back.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"
#include "qar/profileservices.h"

namespace {

class CircPatternDesignIntentListScene : public CircPatternScene {
 protected:
  void SetUp() override {
    CircPatternScene::SetUp();
    MakeListScene(true);
  }
  void TearDown() override {
    prt_pattern_1n = 0;
    CircPatternScene::TearDown();
  }

  // The scene with the pattern copying Pad.1, built on Sketch.1, the line Axis.Z2, its own sketch
  // Inner.1 and Sketch.2 of the geometrical set, in that order; the host's switch as asked (the
  // session reset of the scene puts it back to its default).
  void MakeListScene(bool listKept) {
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

  // The names of the definitions the pattern keeps with its design intent, in order ("(none)" for
  // an entry that is no object).
  std::vector<std::string> KeptList() const {
    std::vector<std::string> kept;
    QARISpecAttrAccess_var access(pattern);
    const QARSpecAttrKey key = QARKeySetVelmor::GetKeyCircPatternListSpec();
    for (int k = 1; access && k <= access->GetListSize(key); ++k)
      if (const QARISpecObject_var entry = access->GetSpecObjectFromList(key, k))
        kept.push_back(entry->GetName().str());
      else
        kept.push_back("(none)");
    return kept;
  }
  // The list as an earlier edit would have left it.
  void SetKeptListInModel(const std::vector<const char*>& kept) const {
    pattern->SetAttribute(QARKeySetVelmor::GetKeyCircPatternListSpec().str(), QARSpecObjectList{});
    QARISpecAttrAccess_var access(pattern);
    for (const char* name : kept) access->AppendSpecObject(QARKeySetVelmor::GetKeyCircPatternListSpec(), Named(name));
    ASSERT_EQ(KeptList().size(), kept.size());
  }
  bool HasGenerationTool() const {
    QARISpecAttrAccess_var access(pattern);
    return access && access->GetObject(QARKeySetVelmor::GetKeyPatternGenerTool());
  }
  // The pattern made a pattern of a list of items.
  void MakeListOfItems(const std::vector<const char*>& items) const {
    QARIPrtPattern_var common(pattern);
    QARIPrtPatternObj_var side(pattern);
    ASSERT_EQ(common->SetListMode(1), S_OK);
    for (const char* item : items) ASSERT_EQ(side->AppendToList(QARISpecObject_var(Named(item))), S_OK);
    ASSERT_TRUE(common->GetListFlag());
  }
  static std::vector<std::string> ItemAndItsSketches() { return {"Pad.1", "Sketch.1", "Sketch.2"}; }
  void CheckBox(bool on) {
    if (Checked(DesignIntentName()) != on) Toggle(DesignIntentName());
  }
};

class CircPatternDesignIntentListScenarioTest : public QARGenerationTest<CircPatternDesignIntentListScene> {};

// Checked: the item first, then the sketches it is built on in their order, leaving out what is no
// sketch and its own sketch: each is kept, none replaces the one before. A generation tool is made.
// The next edit shows the box checked.
TEST_P(CircPatternDesignIntentListScenarioTest, CheckingKeepsTheItemThenEachOfItsSketchesInOrderWithAGenerationTool) {
  OpenEdit();
  ASSERT_TRUE(Sensitive(DesignIntentName()));
  ASSERT_FALSE(Checked(DesignIntentName()));
  ASSERT_TRUE(KeptList().empty());
  CheckBox(true);
  EXPECT_TRUE(Checked(DesignIntentName()));
  EXPECT_EQ(Circ()->GetDesignIntent(), 1);
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  EXPECT_TRUE(HasGenerationTool());
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  OpenEdit();
  EXPECT_TRUE(Checked(DesignIntentName()));
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  user->Cancel();
}

// Unchecked: the list is emptied, the box stays usable; checked again, the list is the same as the
// first time, nothing kept twice.
TEST_P(CircPatternDesignIntentListScenarioTest, UncheckingEmptiesTheListAndCheckingAgainKeepsEachDefinitionOnce) {
  OpenEdit();
  CheckBox(true);
  ASSERT_EQ(KeptList(), ItemAndItsSketches());
  CheckBox(false);
  EXPECT_FALSE(Checked(DesignIntentName()));
  EXPECT_EQ(Circ()->GetDesignIntent(), 0);
  EXPECT_TRUE(KeptList().empty());
  EXPECT_TRUE(Sensitive(DesignIntentName()));
  CheckBox(true);
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  user->OK();
  EXPECT_EQ(KeptList(), ItemAndItsSketches());
  EXPECT_TRUE(ShownKeys().empty());
}

// An item built on no sketch is kept alone.
TEST_P(CircPatternDesignIntentListScenarioTest, AnItemBuiltOnNoSketchIsKeptAlone) {
  MakeListScene(true);
  SetItemInModel(boss);
  OpenEdit();
  CheckBox(true);
  EXPECT_EQ(KeptList(), std::vector<std::string>{"Boss"});
  user->OK();
  EXPECT_EQ(KeptList(), std::vector<std::string>{"Boss"});
  EXPECT_TRUE(ShownKeys().empty());
}

// Without the host's switch the design intent keeps no list.
TEST_P(CircPatternDesignIntentListScenarioTest, WithoutTheSwitchTheDesignIntentKeepsNoList) {
  MakeListScene(false);
  OpenEdit();
  CheckBox(true);
  EXPECT_EQ(Circ()->GetDesignIntent(), 1);
  EXPECT_TRUE(KeptList().empty());
  EXPECT_FALSE(HasGenerationTool());
  user->OK();
  EXPECT_TRUE(KeptList().empty());
}

TEST_P(CircPatternDesignIntentListScenarioTest, CancelTakesTheKeptListBack) {
  const std::string before = QARModelFingerprint(box.part);
  const std::vector<std::string> journal = Journal();
  OpenEdit();
  CheckBox(true);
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
TEST_P(CircPatternDesignIntentListScenarioTest, APatternOfAListOffersTheBoxByTheSolidsOfItsKeptList) {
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
    MakeListOfItems({"Pad.1", "Boss"});
    SetKeptListInModel(c.kept);
    OpenEdit();
    EXPECT_EQ(Sensitive(DesignIntentName()), c.offered);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternDesignIntentListScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// Both panels keep the same definitions, in the same order.
class CircPatternDesignIntentListBothPanelsTest : public CircPatternDesignIntentListScene {};

TEST_F(CircPatternDesignIntentListBothPanelsTest, BothPanelsKeepTheSameList) {
  std::string models[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    generation = widget ? Generation::Widget : Generation::Classic;
    MakeListScene(true);
    OpenEdit();
    CheckBox(true);
    user->OK();
    EXPECT_EQ(KeptList(), ItemAndItsSketches());
    models[widget] = QARModelFingerprintWithoutDisplay(box.part);
  }
  EXPECT_EQ(models[1], models[0]);
}

}  // namespace

// The symmetrical distribution of a direction of a rectangular pattern, as the user asks for it
// once the host's switch offers it: in the classic panel through the contextual menu of the row
// editor of the direction, in the widget through the direction's symmetrical-distribution button.
// An odd count puts the item at the middle instance of its direction; an even count has no middle,
// which the user is told, the row staying; a row the user may not change (locked, or computed by a
// formula) stays with its message. OK keeps the centred row, Cancel takes it back.
#include <gtest/gtest.h>

#include <algorithm>

#include "RectPatternScenario.h"
#include "qar/dlgmenus.h"
#include "qar/knowledge.h"
#include "qar/settings.h"

namespace {

class RectPatternSymmetryScene : public RectPatternScene {
 protected:
  void SetUp() override {
    RectPatternScene::SetUp();
    MakeSymmetryScene(3, 2);
  }
  void TearDown() override {
    prt_pattern_symmetrical_distribution = 0;
    prt_pattern_stagger = 0;
    RectPatternScene::TearDown();
  }
  // The scene with the counts given, the symmetrical distribution offered (the session reset of
  // the scene puts the switch back to its default).
  void MakeSymmetryScene(int count1, int count2, bool offered = true) {
    PatternSpec spec;
    spec.count1 = count1;
    spec.count2 = count2;
    MakeScene(spec);
    prt_pattern_symmetrical_distribution = offered ? 1 : 0;
  }
  // The item's row along a direction set in the model, as an earlier edit would have left it.
  void SetRowInModel(int direction, int row) const {
    ASSERT_EQ(Rect()->GetRowParameter(direction)->Valuate(row), S_OK);
  }

  static std::string RowEditorName(int direction) {
    return direction == 1 ? "RowInFirstDirection" : "RowInSecondDirection";
  }
  static std::string ButtonName(int direction) { return "SymmetricalDistributionBttn" + Suffix(direction); }
  // The classic row editor's symmetrical-distribution menu, null when the editor has none.
  QARDlgContextualMenu* SymmetryMenu(int direction) const {
    auto* editor = ClassicControl<QARDialog>(RowEditorName(direction).c_str());
    return editor ? dynamic_cast<QARDlgContextualMenu*>(editor->FindDialog("SymmDistMenu")) : nullptr;
  }
  // The user asks for the symmetrical distribution of a direction; false when the panel offers no
  // way to ask (no menu or an insensitive one, no button or a disabled one).
  bool AskSymmetry(int direction) {
    if (Widget()) {
      auto* button = WidgetChild<QARVidCtlButton>(ButtonName(direction).c_str());
      if (!button || !button->GetEnableFlag()) return false;
      // A button left checked by the last request is unchecked first, which asks nothing.
      user->Check(ButtonName(direction), false);
      user->Check(ButtonName(direction), true);
      return true;
    }
    QARDlgContextualMenu* menu = SymmetryMenu(direction);
    if (!menu || menu->GetSensitivity() == QARDlgDisable) return false;
    return menu->Choose("SymmDirPushItm");
  }
  bool ButtonChecked(int direction) const {
    auto* button = WidgetChild<QARVidCtlButton>(ButtonName(direction).c_str());
    return button && button->GetCheckState() == QARVidChecked;
  }
  static long Sent(const std::string& notification) {
    long count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == notification) ++count;
    return count;
  }
  static long TimesShown(const char* key) {
    const std::vector<std::string> keys = ShownKeys();
    return std::count(keys.begin(), keys.end(), key);
  }
  int Row(int direction) const { return Rect()->GetRow(direction); }
};

class RectPatternSymmetryScenarioTest : public QARGenerationTest<RectPatternSymmetryScene> {};

// An odd count has a middle instance, where the item goes; an even count has none: the user is told
// so, the row stays where it was and the widget's button goes off again.
TEST_P(RectPatternSymmetryScenarioTest, AnOddCountPutsTheItemAtItsMiddleAndAnEvenCountIsRefusedWithItsMessage) {
  struct Case {
    int direction;
    int count1, count2;
    int rowBefore;
    int rowAfter;
    const char* key;  // null: no message
  };
  const Case cases[] = {
      {1, 5, 2, 1, 3, nullptr},        {1, 7, 2, 1, 4, nullptr},        {2, 3, 5, 1, 3, nullptr},
      {2, 3, 9, 2, 5, nullptr},        {1, 1, 3, 1, 1, nullptr},  // a single instance is its own middle
      {1, 4, 2, 2, 2, "PrtPattInp28"}, {2, 3, 2, 1, 1, "PrtPattInp28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", " << c.count1 << " x " << c.count2 << ", row "
                                    << c.rowBefore);
    MakeSymmetryScene(c.count1, c.count2);
    SetRowInModel(c.direction, c.rowBefore);
    OpenEdit();
    ASSERT_TRUE(AskSymmetry(c.direction));
    EXPECT_EQ(Row(c.direction), c.rowAfter);
    EXPECT_EQ(Row(3 - c.direction), 1) << "the other direction's row is left alone";
    if (c.key) {
      EXPECT_EQ(TimesShown(c.key), 1);
      if (Widget()) {
        EXPECT_FALSE(ButtonChecked(c.direction));
      }
    } else {
      EXPECT_TRUE(ShownKeys().empty());
    }
    EXPECT_TRUE(EditRunning());
    user->Cancel();
  }
}

// The centred row is the pattern's once the edit ends with OK, and shows in the next edit.
TEST_P(RectPatternSymmetryScenarioTest, OKKeepsTheCentredRow) {
  MakeSymmetryScene(5, 3);
  OpenEdit();
  ASSERT_TRUE(AskSymmetry(1));
  ASSERT_TRUE(AskSymmetry(2));
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(Row(1), 3);
  EXPECT_EQ(Row(2), 2);
  EXPECT_TRUE(ShownKeys().empty());
  OpenEdit();
  EXPECT_EQ(Row(1), 3);
  EXPECT_EQ(Row(2), 2);
  user->Cancel();
  EXPECT_EQ(Row(1), 3);
}

TEST_P(RectPatternSymmetryScenarioTest, CancelTakesTheCentredRowBack) {
  MakeSymmetryScene(5, 2);
  const std::string before = QARModelFingerprint(box.part);
  const std::vector<std::string> journal = Journal();
  OpenEdit();
  ASSERT_TRUE(AskSymmetry(1));
  ASSERT_EQ(Row(1), 3);
  user->Cancel();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(Row(1), 1);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
}

// A row computed by a formula is not the user's to centre: where the panel still lets the user
// ask, the message says why; the row stays as the formula makes it.
TEST_P(RectPatternSymmetryScenarioTest, ARowComputedByAFormulaStaysWithItsMessage) {
  MakeSymmetryScene(5, 2);
  QARIQvoParm_var row = Rect()->GetRowParameter(1);
  ASSERT_TRUE(row);
  const QARIQvoRelation_var formula =
      QARCreateRelation(row.get(), QARListValQARIQvoParm_var(), [](const std::vector<double>&) { return 2.0; });
  ASSERT_TRUE(formula);
  const int rowBefore = Row(1);
  OpenEdit();
  const bool asked = AskSymmetry(1);
  EXPECT_EQ(Row(1), rowBefore);
  EXPECT_EQ(TimesShown("PrtPattInp30"), asked ? 1 : 0);
  EXPECT_EQ(TimesShown("PrtPattInp28"), 0);
  EXPECT_TRUE(EditRunning());
  user->Cancel();
  EXPECT_EQ(Row(1), rowBefore);
}

// While the pattern is staggered the item stands at the first row of both directions: the panel
// does not let the user centre it, whether the pattern was staggered in this edit or before it.
TEST_P(RectPatternSymmetryScenarioTest, AStaggeredPatternCannotBeCentred) {
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before ? "staggered before the edit" : "staggered in the edit");
    MakeSymmetryScene(5, 3);
    prt_pattern_stagger = 1;
    if (before) {
      ASSERT_EQ(Rect()->SetStaggered(true), S_OK);
      ASSERT_EQ(Rect()->SetStaggerKind(1), S_OK);
    }
    OpenEdit();
    if (!before) user->Check(Widget() ? "CheckStagger1" : "StaggeredPattern/StaggeredPattern", true);
    bool staggered = false;
    Rect()->IsStaggered(staggered);
    ASSERT_TRUE(staggered);
    for (const int direction : {1, 2}) {
      SCOPED_TRACE(direction);
      AskSymmetry(direction);
      EXPECT_EQ(Row(direction), 1);
    }
    EXPECT_EQ(TimesShown("PrtPattInp28"), 0);
    user->Cancel();
  }
}

// Each request is answered: centred once, the item is centred again after the count changes.
TEST_P(RectPatternSymmetryScenarioTest, EachRequestCentresTheItemForTheCountOfThatMoment) {
  MakeSymmetryScene(5, 2);
  OpenEdit();
  ASSERT_TRUE(AskSymmetry(1));
  ASSERT_EQ(Row(1), 3);
  Type(Value::Count, 1, "9");
  ASSERT_EQ(Count(1), 9);
  ASSERT_TRUE(AskSymmetry(1));
  EXPECT_EQ(Row(1), 5);
  Type(Value::Count, 1, "7");
  ASSERT_TRUE(AskSymmetry(1));
  EXPECT_EQ(Row(1), 4);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(Row(1), 4);
  EXPECT_EQ(Count(1), 7);
}

// Without the host's switch nothing centres the item, whatever the panel offers.
TEST_P(RectPatternSymmetryScenarioTest, WithoutTheSwitchNothingCentresTheItem) {
  MakeSymmetryScene(5, 5, false);
  OpenEdit();
  for (const int direction : {1, 2}) {
    SCOPED_TRACE(direction);
    AskSymmetry(direction);
    EXPECT_EQ(Row(direction), 1);
  }
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternSymmetryScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// ---- The classic panel's menus -------------------------------------------------------------------

class RectPatternClassicSymmetryScenarioTest : public RectPatternSymmetryScene {};

// Each row editor offers one item, "Symmetrical Distribution" (or the panel's own text for it),
// and only while the host's switch is on.
TEST_F(RectPatternClassicSymmetryScenarioTest, EachRowEditorOffersTheSymmetricalDistributionOnlyWithTheSwitch) {
  MakeSymmetryScene(5, 5);
  OpenEdit();
  for (const int direction : {1, 2}) {
    SCOPED_TRACE(direction);
    QARDlgContextualMenu* menu = SymmetryMenu(direction);
    ASSERT_NE(menu, nullptr);
    auto* item = dynamic_cast<QARDlgPushItem*>(menu->FindDialog("SymmDirPushItm"));
    ASSERT_NE(item, nullptr);
    const std::string title = item->GetTitle().str();
    std::string catalog, key;
    int id = 0;
    EXPECT_TRUE(title == "Symmetrical Distribution" ||
                (QARFindMessageOrigin(item->GetTitle(), catalog, key, id) && key == "SymmetricalDistribution"))
        << title;
  }
  user->Cancel();

  MakeSymmetryScene(5, 5, false);
  OpenEdit();
  for (const int direction : {1, 2}) {
    SCOPED_TRACE(direction);
    EXPECT_EQ(SymmetryMenu(direction), nullptr);
    EXPECT_EQ(Row(direction), 1);
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Each menu centres its own direction only.
TEST_F(RectPatternClassicSymmetryScenarioTest, EachMenuCentresItsOwnDirection) {
  MakeSymmetryScene(5, 7);
  OpenEdit();
  const long first = Sent("QARPrtSymmetricDist1Notification"), second = Sent("QARPrtSymmetricDist2Notification");
  ASSERT_NE(SymmetryMenu(2), nullptr);
  ASSERT_TRUE(SymmetryMenu(2)->Choose("SymmDirPushItm"));
  EXPECT_EQ(Row(1), 1);
  EXPECT_EQ(Row(2), 4);
  EXPECT_EQ(Sent("QARPrtSymmetricDist2Notification"), second + 1);
  EXPECT_EQ(Sent("QARPrtSymmetricDist1Notification"), first);
  ASSERT_NE(SymmetryMenu(1), nullptr);
  ASSERT_TRUE(SymmetryMenu(1)->Choose("SymmDirPushItm"));
  EXPECT_EQ(Row(1), 3);
  EXPECT_EQ(Row(2), 4);
  EXPECT_EQ(Sent("QARPrtSymmetricDist1Notification"), first + 1);
  EXPECT_EQ(Sent("QARPrtSymmetricDist2Notification"), second + 1);
  user->Cancel();
}

// The classic menu and the widget's button ask the command the same: the same pattern and the same
// journal at OK.
TEST_F(RectPatternClassicSymmetryScenarioTest, BothPanelsCentreAndJournalTheSame) {
  std::string models[2];
  std::string journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    generation = widget ? Generation::Widget : Generation::Classic;
    MakeSymmetryScene(5, 3);
    // From the opening on: the classic combos echo the modes the filling journals.
    OpenEdit();
    const size_t mark = Journal().size();
    ASSERT_TRUE(AskSymmetry(1));
    user->OK();
    EXPECT_FALSE(EditRunning());
    EXPECT_EQ(Row(1), 3);
    models[widget] = QARModelFingerprintWithoutDisplay(box.part);
    journals[widget] = JournalSince(mark);
  }
  EXPECT_EQ(models[1], models[0]);
  EXPECT_EQ(journals[1], journals[0]);
}

}  // namespace

// What a rectangular pattern copies, with either panel: a feature picked in the objects field joins
// the pattern's items and its field, and is journaled; the pattern itself is refused; the current
// solid takes the place of the items and the field says so; removing the only item keeps it with a
// warning; the keep-specification box of the widget panel sets the pattern's flag.
#include <gtest/gtest.h>

#include "RectPatternScenario.h"
#include "qar/dlgmenus.h"

namespace {

class RectPatternItemsScenarioTest : public RectPatternScenarioTest {
 protected:
  // The only object listed taken out with the field's remove button.
  void RemoveFirstListed() {
    if (Widget()) {
      ASSERT_TRUE(QARRemoveListed(WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector"), 1));
      return;
    }
    auto* field = ClassicControl<QARZVNUISelectorMulti>("FraItem");
    ASSERT_TRUE(QARRemoveListed(field, 1));
    field->PushClose();
  }
};

TEST_P(RectPatternItemsScenarioTest, TheEditListsThePatternsItem) {
  OpenEdit();
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
}

// The classic panel's field, its list closed, takes one object: the feature picked replaces the
// one copied. The widget's field is a list open at once: the feature joins the pattern's items.
TEST_P(RectPatternItemsScenarioTest, AFeaturePickedInTheObjectsFieldIsCopiedShownAndJournaled) {
  OpenEdit();
  const size_t mark = Journal().size();
  ClickObjectsField();
  user->Pick("Boss");
  const std::vector<QARBaseUnknown*> expected =
      Widget() ? std::vector<QARBaseUnknown*>{box.pad, Named("Boss")} : std::vector<QARBaseUnknown*>{Named("Boss")};
  EXPECT_EQ(PatternItems(), expected);
  EXPECT_EQ(ShownItems(), expected);
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetListFlag(), Widget());
  const std::vector<std::string> calls = CallsSince(mark);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().substr(0, calls.back().find(' ')), "put_ItemToCopy");
  EXPECT_TRUE(ShownKeys().empty());
  // The pattern still makes its instances.
  EXPECT_TRUE(OKSensitive());
  EXPECT_EQ(ShownSites().size(), 5u);
  user->Cancel();
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{box.pad});
}

// The pattern cannot copy itself: the single field refuses it with its message, the list leaves it
// out without a word; the field still takes the next pick.
TEST_P(RectPatternItemsScenarioTest, ThePatternCannotCopyItself) {
  OpenEdit();
  ClickObjectsField();
  user->Pick("RectPattern.1");
  EXPECT_EQ(ShownKeys(), Widget() ? std::vector<std::string>{} : std::vector<std::string>{"PrtInp7"});
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  user->Pick("Boss");
  const std::vector<QARBaseUnknown*> items = PatternItems();
  EXPECT_NE(std::find(items.begin(), items.end(), Named("Boss")), items.end());
  EXPECT_EQ(std::find(items.begin(), items.end(), pattern), items.end());
  user->Cancel();
}

TEST_P(RectPatternItemsScenarioTest, TheCurrentSolidTakesThePlaceOfTheItems) {
  OpenEdit();
  ChooseCurrentSolid();
  EXPECT_EQ(Rect()->GetItem().get(), nullptr);
  EXPECT_TRUE(ShownItems().empty());
  EXPECT_TRUE(Says(EmptyObjectsText(), "CurrentSolid", "Current Solid")) << EmptyObjectsText();
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{box.pad});
}

// Taking the only item out would leave the pattern with nothing to copy: it stays, with a warning.
TEST_P(RectPatternItemsScenarioTest, RemovingTheOnlyItemKeepsItWithAWarning) {
  OpenEdit();
  RemoveFirstListed();
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp11"});
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternItemsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The widget panel's objects: the keep-specification box, checked, makes the pattern keep the
// specifications of its items, unchecked no longer; Cancel gives the flag back. A second object
// picked there makes the pattern copy a list, which the current solid cannot replace.
class RectPatternWidgetItemsScenarioTest : public RectPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    RectPatternScene::SetUp();
  }
};

TEST_F(RectPatternWidgetItemsScenarioTest, TheKeepSpecificationBoxSetsAndClearsThePatternsFlag) {
  const int before = QARIPrtPattern_var(pattern)->GetKeepSpecMode();
  OpenEdit();
  auto* keepSpec = WidgetChild<QARVidCtlCheckBox>("KeepSpec");
  ASSERT_NE(keepSpec, nullptr);
  EXPECT_TRUE(keepSpec->GetEnableFlag());
  user->Check("KeepSpec", true);
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetKeepSpecMode(), 1);
  EXPECT_EQ(keepSpec->GetCheckState(), QARVidChecked);
  user->Check("KeepSpec", false);
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetKeepSpecMode(), 0);
  EXPECT_NE(keepSpec->GetCheckState(), QARVidChecked);
  user->Check("KeepSpec", true);
  user->Cancel();
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetKeepSpecMode(), before);
}

TEST_F(RectPatternWidgetItemsScenarioTest, OKKeepsTheKeepSpecification) {
  OpenEdit();
  user->Check("KeepSpec", true);
  user->OK();
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetKeepSpecMode(), 1);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_F(RectPatternWidgetItemsScenarioTest, TheCurrentSolidCannotReplaceAListOfObjects) {
  OpenEdit();
  user->Click("ObjToPattSelector");
  user->Pick("Boss");
  ASSERT_EQ(PatternItems().size(), 2u);
  ASSERT_TRUE(QARIPrtPattern_var(pattern)->GetListFlag());
  auto* field = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(QARChooseMenuItem(field, "QAREKstVelmorGetCurrentSolidCtxItem"));
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInt2"});
  EXPECT_EQ(PatternItems().size(), 2u);
  EXPECT_EQ(field->GetObjectList().Size(), 2);
  user->Cancel();
}

}  // namespace

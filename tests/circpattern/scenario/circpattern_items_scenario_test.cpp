// What a circular pattern copies, with either panel: the edit lists the pattern's item, or the
// objects of its list but the sketches; the current solid takes the place of the item and the
// field empties; a pattern that copies a list of objects refuses the current solid with its
// message and keeps its list.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"
#include "qar/dlgmenus.h"

namespace {

class CircPatternItemsScenarioTest : public CircPatternScenarioTest {
 protected:
  // The objects field clicked for a selection of objects, with its list open: the classic field's
  // bag button pushed as well (the widget's field needs nothing more).
  void OpenObjectsList() {
    user->Click(ObjectsFieldName());
    if (Widget()) return;
    auto* field = ClassicControl<QARZVNUISelectorMulti>(ObjectsFieldName().c_str());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->PushBag());
  }
};

TEST_P(CircPatternItemsScenarioTest, TheEditListsThePatternsItem) {
  OpenEdit();
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{boss});
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{boss});
  user->Cancel();
}

TEST_P(CircPatternItemsScenarioTest, TheCurrentSolidTakesThePlaceOfTheItem) {
  OpenEdit();
  ChooseCurrentSolid();
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetItemToCopy().get(), nullptr);
  EXPECT_TRUE(ShownItems().empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{boss});
}

// A second object picked while the objects' list is open (the classic field's bag button; the
// widget's field is always open) makes a pattern of a list, which the current solid cannot replace.
TEST_P(CircPatternItemsScenarioTest, APatternOfAListRefusesTheCurrentSolidAndKeepsItsList) {
  OpenEdit();
  OpenObjectsList();
  user->Pick("Pad.1");
  ASSERT_EQ(PatternItems().size(), 2u);
  ASSERT_TRUE(QARIPrtPattern_var(pattern)->GetListFlag());
  ChooseCurrentSolid();
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInt2"});
  EXPECT_EQ(PatternItems().size(), 2u);
  EXPECT_EQ(ShownItems().size(), 2u);
  user->Cancel();
  EXPECT_EQ(PatternItems(), std::vector<QARBaseUnknown*>{boss});
}

// In a part, a pattern of a list lists its objects but the sketches among them.
TEST_P(CircPatternItemsScenarioTest, APatternOfAListInAPartListsItsObjectsButItsSketches) {
  QARIPrtPatternObj_var objects(pattern);
  ASSERT_TRUE(objects);
  objects->AppendToList(QARISpecObject_var(boss));
  objects->AppendToList(QARISpecObject_var(box.sketch));
  QARIPrtPattern_var(pattern)->SetListMode(1);
  QARMacroJournal::StartRecording();
  OpenEdit();
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{boss});
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternItemsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

// The objects a rectangular pattern copies, picked after a click in its objects field: another
// feature of the body becomes the item and is journaled; the pattern itself is refused with its
// message and the item stays, as does a feature whose shape cannot be repeated; a pick refused while the objects' list
// is open leaves the pattern as its journal rebuilds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "qar/dialog.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

using RectPatternItemsTest = RectPatternTest;

TEST_F(RectPatternItemsTest, AFeaturePickedInTheObjectsFieldBecomesTheItem) {
  QARMacroJournal::StartRecording();
  ASSERT_TRUE(Edit());
  user->Click("FraItem");
  user->Pick("Shaft.1");
  EXPECT_EQ(Rect()->GetItem().get(), QARISpecObject_var(sample.shaft).get());
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("rectPattern1.put_ItemToCopy ", 0), 0u) << lines.back();
  user->OK();
  EXPECT_EQ(Rect()->GetItem().get(), QARISpecObject_var(sample.shaft).get());
}

TEST_F(RectPatternItemsTest, ThePatternItselfIsRefusedAndTheItemStays) {
  ASSERT_TRUE(Edit());
  user->Click("FraItem");
  user->Pick("RectPattern.1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInp7"});
  EXPECT_EQ(Rect()->GetItem().get(), QARISpecObject_var(sample.pad).get());
  user->Cancel();
}

TEST_F(RectPatternItemsTest, APickRefusedWithTheListOpenLeavesThePatternUnchangedAndUnjournaled) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  QARMacroJournal::StartRecording();
  auto* field = dynamic_cast<QARZVNUISelectorMulti*>(command->GiveMyPanel()->FindDialog("FraItem"));
  ASSERT_TRUE(field);
  ASSERT_TRUE(field->PushBag());
  ASSERT_TRUE(field->GetZVNSelectorList());
  field->GetZVNSelectorList()->SelectLine(0);
  user->Pick("PartBody");
  user->OK();
  EXPECT_EQ(Rect()->GetItem().get(), QARISpecObject_var(sample.pad).get());
  EXPECT_EQ(QARIPrtPattern_var(pattern)->IsListMode(), 0);
  EXPECT_EQ(QARIPrtPatternObj_var(pattern)->GetItemList().Size(), 0);
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{});
}

// A feature whose shape no pattern repeats is refused in an edit and the item stays: with its
// message, or, with the list parts of the design intent, without a word.
TEST_F(RectPatternItemsTest, AFeatureThatCannotBeRepeatedIsRefusedWithItsMessageUnlessListsAreKept) {
  struct Case {
    const char* name;
    int lists;
    std::vector<std::string> keys;
  };
  QARIShapeFeatureProperties_var(sample.shaft)->SetPatterningRefusal(1);
  for (const Case& c : {Case{"message", 0, {"PrtPattInp8"}}, Case{"lists kept", 1, {}}}) {
    SCOPED_TRACE(c.name);
    prt_pattern_1n = c.lists;
    const size_t shown = ShownKeys().size();
    ASSERT_TRUE(Edit());
    user->Click("FraItem");
    user->Pick("Shaft.1");
    const std::vector<std::string> keys = ShownKeys();
    EXPECT_EQ(std::vector<std::string>(keys.begin() + static_cast<long>(shown), keys.end()), c.keys);
    EXPECT_EQ(Rect()->GetItem().get(), QARISpecObject_var(sample.pad).get());
    user->Cancel();
  }
  prt_pattern_1n = 0;
}

}  // namespace

// The objects a rectangular pattern copies, picked after a click in its objects field: another
// feature of the body becomes the item and is journaled; the pattern itself is refused with its
// message and the item stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "qar/journal.h"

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

}  // namespace

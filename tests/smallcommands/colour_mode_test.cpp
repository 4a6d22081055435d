// The colour-mode toggle: the one shape selected when it starts switches its colour mode, and the
// command ends at once.
#include <gtest/gtest.h>

#include "SmallCommandsAreaTest.h"
#include "qar/features/bodyops.h"

namespace {

// Each test preselects shapes, starts the toggle and reads back the colour mode, the mode shown,
// the selection and whether a command still runs. The selection has to be in place before the
// start, because the command acts on it at once and takes no further gesture. A single shape
// leaves the selection empty, while two shapes keep it untouched.
class ColourToggleTest : public SmallCommandsAreaTest {};

TEST_F(ColourToggleTest, ABooleanOperationShowsTheOtherColourMode) {
  struct Case {
    const char* name;
    int before;  // -1: the operation has no colour mode of its own
    int after;
  };
  // Only 0 becomes 1; 1, the out-of-range 7 and a missing mode all become 0.
  for (const Case& c : {Case{"zero", 0, 1}, Case{"one", 1, 0}, Case{"other", 7, 0}, Case{"none", -1, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QARSpecObject* assemble = AddFeature("Assemble", "Assemble.1");
    if (c.before >= 0) assemble->SetAttribute("ColorMode", c.before);
    QARPreselect(assemble);
    user->Start("QARPrtChangeColorManagement");
    // The fallback -5 is no expected value, so an attribute that was never written cannot pass as
    // a result.
    EXPECT_EQ(assemble->GetInteger("ColorMode", -5), c.after);
    EXPECT_EQ(assemble->GetInteger("_ShownColorMode", -5), c.after) << "the display follows the new mode";
    EXPECT_EQ(Selection().GetSize(), 0);
    EXPECT_TRUE(NoCommandRuns());
  }
}

TEST_F(ColourToggleTest, AGenerativeCopyTakesTheModeOppositeToItsCopyMode) {
  struct Case {
    const char* name;
    int copyMode;  // -1: the copy behaviour was given none
    int colorMode;
  };
  // The copy mode decides, not the current colour mode: 1 gives 0, and 0 or 3 gives 1. With no
  // copy mode the 9 set below stays, yet it is still applied to the display.
  for (const Case& c : {Case{"one", 1, 0}, Case{"zero", 0, 1}, Case{"other", 3, 1}, Case{"none", -1, 9}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QARSpecObject* copy = AddFeature("GenerativeCopy", "Copy.1");
    copy->SetAttribute("ColorMode", 9);
    if (c.copyMode >= 0) copy->SetAttribute("CopyColorMode", c.copyMode);
    QARPreselect(copy);
    user->Start("QARPrtChangeColorManagement");
    EXPECT_EQ(copy->GetInteger("ColorMode"), c.colorMode);
    EXPECT_EQ(copy->GetInteger("_ShownColorMode", -5), c.colorMode) << "the copy applies its colour mode in every case";
    EXPECT_TRUE(NoCommandRuns());
  }
}

TEST_F(ColourToggleTest, TwoSelectedShapesAreLeftAsTheyAreWithTheSelection) {
  QARSpecObject* first = AddFeature("Assemble", "Assemble.1");
  QARSpecObject* second = AddFeature("Assemble", "Assemble.2");
  first->SetAttribute("ColorMode", 0);
  QARPreselect(first);
  QARPreselect(second);
  user->Start("QARPrtChangeColorManagement");
  // A toggle would have turned this 0 into 1 and given the second shape a mode of its own, so both
  // checks show that neither was touched.
  EXPECT_EQ(first->GetInteger("ColorMode"), 0);
  EXPECT_EQ(second->HasAttribute("ColorMode"), 0);
  EXPECT_EQ(Selection().GetSize(), 2);
  EXPECT_TRUE(NoCommandRuns());
}

TEST_F(ColourToggleTest, AShapeWithoutAColourModeIsLeftUnchangedAndTheSelectionEmptied) {
  QARPreselect(sample.pad);
  user->Start("QARPrtChangeColorManagement");
  EXPECT_EQ(sample.pad->HasAttribute("ColorMode"), 0);
  EXPECT_EQ(Selection().GetSize(), 0);
  EXPECT_TRUE(ShownKeys().empty()) << "nothing is reported";
}

}  // namespace

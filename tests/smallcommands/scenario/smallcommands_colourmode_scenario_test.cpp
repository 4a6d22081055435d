// The colour-mode toggle as the user runs it: a shape selected in the tree, the command started;
// it switches the colour mode of a boolean operation or the "ColorMode" of a shape made by a
// generative copy, empties the selection and ends at once. With anything but one selected element
// nothing changes.
#include <gtest/gtest.h>

#include <string>

#include "SmallCommandsHostServices.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// The tests run the colour-mode toggle on a selection and read back the mode, the model's
// fingerprint and the size of the selection. A boolean's mode is read through its graphic
// properties, a generative copy's from its ColorMode attribute. One selected element empties the
// selection even when there is nothing to toggle, while two leave it alone. Each toggle therefore
// needs a new preselection.
constexpr const char* kColourMode = "QARPrtChangeColorManagement";

class ColourModeTest : public SmallCommandsHostTest {
 protected:
  // Starts the command on what is selected; it must have ended by the time it is back.
  void Toggle() {
    QARCommand* command = user->Start(kColourMode);
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(IsRunning(command)) << "the colour-mode command waits for something";
  }
};

TEST_F(ColourModeTest, ABooleansColourModeGoesFromZeroToOneAndFromAnyOtherValueToZero) {
  struct Case {
    int before;
    int after;
  };
  // Not a plain flip: only 0 becomes 1, and 2 or -1 falls to 0 just as 1 does.
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 0}, Case{-1, 0}}) {
    Open();
    QARSpecObject* boolean = AddFeature("Add", "Add.1");
    SetBooleanColourMode(boolean, c.before);
    // The setter does nothing on an object without the graphic properties, and the getter then
    // gives -99, so the starting mode is confirmed first.
    ASSERT_EQ(BooleanColourMode(boolean), c.before);
    Preselect({"Add.1"});
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(BooleanColourMode(boolean), c.after) << "from " << c.before;
    EXPECT_EQ(SelectionSize(), 0) << "from " << c.before;
  }
}

TEST_F(ColourModeTest, TwoTogglesBringABooleanBackToItsMode) {
  QARSpecObject* boolean = AddFeature("Remove", "Remove.1");
  SetBooleanColourMode(boolean, 0);
  // Starting from 0, the first pass must give 1 and the second 0.
  for (int expected : {1, 0}) {
    Preselect({"Remove.1"});
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(BooleanColourMode(boolean), expected);
  }
}

TEST_F(ColourModeTest, EveryBooleanOperationHasItsColourModeToggled) {
  for (const char* type : {"Add", "Remove", "Intersect", "Assemble"}) {
    Open();
    QARSpecObject* boolean = AddFeature(type, "Boolean.1");
    SetBooleanColourMode(boolean, 0);
    Preselect({"Boolean.1"});
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(BooleanColourMode(boolean), 1) << type;
  }
}

TEST_F(ColourModeTest, AGenerativeCopyGetsTheColourModeOppositeToItsCopyBehaviours) {
  struct Case {
    int copyMode;
    int colorMode;
  };
  // Here only a copy mode of 1 gives 0; 0 and 3 both give 1. A boolean treats unusual values the
  // other way round.
  for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{3, 1}}) {
    Open();
    QARSpecObject* copy = AddGenerativeCopy("Copy.1", c.copyMode);
    Preselect({"Copy.1"});
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(copy->GetInteger("ColorMode", -99), c.colorMode) << "copy mode " << c.copyMode;
    EXPECT_EQ(SelectionSize(), 0);
  }
}

TEST_F(ColourModeTest, WithTwoSelectedShapesNothingChangesAndTheSelectionStays) {
  QARSpecObject* first = AddFeature("Add", "Add.1");
  QARSpecObject* second = AddFeature("Add", "Add.2");
  SetBooleanColourMode(first, 0);
  // The modes differ, so toggling either shape or giving both the same mode would show.
  SetBooleanColourMode(second, 1);
  const std::string before = QARModelFingerprint(box.part);
  Preselect({"Add.1", "Add.2"});
  ASSERT_NO_FATAL_FAILURE(Toggle());
  EXPECT_EQ(BooleanColourMode(first), 0);
  EXPECT_EQ(BooleanColourMode(second), 1);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(SelectionSize(), 2);
}

TEST_F(ColourModeTest, WithNothingSelectedTheCommandEndsAndChangesNothing) {
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NO_FATAL_FAILURE(Toggle());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_F(ColourModeTest, AShapeWithNoColourModeIsLeftAsItIsAndTheSelectionEmptied) {
  const std::string before = QARModelFingerprint(box.part);
  Preselect({"Pad.1"});
  ASSERT_NO_FATAL_FAILURE(Toggle());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  // The toggle must not create the attribute on a shape that lacks it.
  EXPECT_FALSE(box.pad->HasAttribute("ColorMode"));
  EXPECT_EQ(SelectionSize(), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_F(ColourModeTest, ASelectedObjectThatIsNoPathIsLeftAsItIsAndTheSelectionEmptied) {
  QARSpecObject* boolean = AddFeature("Add", "Add.1");
  SetBooleanColourMode(boolean, 0);
  // Adds the boolean itself, where Preselect adds a path to it. Selected by path, its mode would
  // go from 0 to 1.
  QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(boolean);
  ASSERT_NO_FATAL_FAILURE(Toggle());
  EXPECT_EQ(BooleanColourMode(boolean), 0);
  EXPECT_EQ(SelectionSize(), 0);
}

}  // namespace

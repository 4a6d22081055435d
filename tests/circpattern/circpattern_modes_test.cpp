// The modes of a circular pattern's two directions in either panel: what a typed value derives in
// each, the complete crown and leaving it, the journal of a mode chosen, and the values that
// cannot be derived (one instance, no spacing, no count) shown with their keys, never divided by
// zero, the pattern keeping what it had.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CircPatternPanelScene.h"
#include "qar/journal.h"

namespace {

// One direction's typed values in a mode, and what the pattern then holds.
struct DeriveCase {
  const char* name;
  int d;                                           // 1 the crown, 2 the angular direction
  int mode;                                        // the line of the direction's mode combo
  std::vector<std::pair<int, std::string>> typed;  // 0 the count, 1 the spacing, 2 the length
  int count;
  double spacing;
  double length;
};

class CircPatternDeriveTest : public CircPatternPanelScene {
 protected:
  std::string Control(int d, int value) const {
    return value == 0 ? CountControl(d) : value == 1 ? SpacingControl(d) : LengthControl(d);
  }
  int Count(int d) const { return d == 1 ? Circ()->GetCircleCount() : Circ()->GetAngularCount(); }
  double Spacing(int d) const { return d == 1 ? Circ()->GetCircleSpacing() : Circ()->GetAngularSpacing(); }
  double Length(int d) const { return d == 1 ? Circ()->GetCrownThickness() : Circ()->GetTotalAngle(); }
};

struct DeriveParam {
  bool widget;
  DeriveCase c;
};

class CircPatternDeriveCases : public CircPatternDeriveTest {};

const DeriveCase kCases[] = {
    {"InstancesAndSpacingGiveTheTotalAngle", 2, 1, {{1, "30deg"}, {0, "6"}}, 6, 30.0, 150.0},
    {"SpacingAndTotalAngleGiveTheInstances", 2, 2, {{2, "90deg"}, {1, "30deg"}}, 4, 30.0, 90.0},
    {"ATotalAngleAHairUnderAWholeNumberOfSpacingsHoldsOneMore",
     2,
     2,
     {{1, "30deg"}, {2, "89.9999999deg"}},
     4,
     30.0,
     89.9999999},
    {"InstancesAndTotalAngleGiveTheSpacing", 2, 0, {{0, "5"}, {2, "120deg"}, {0, "7"}}, 7, 20.0, 120.0},
    {"TheCompleteCrownSpreadsTheInstancesOverAFullTurn", 2, 3, {{0, "6"}}, 6, 60.0, 360.0},
    {"CirclesAndSpacingGiveTheCrownThickness", 1, 1, {{1, "15mm"}, {0, "3"}}, 3, 15.0, 30.0},
    {"CirclesAndCrownThicknessGiveTheCircleSpacing", 1, 0, {{0, "5"}, {2, "60mm"}}, 5, 15.0, 60.0},
};

TEST_P(CircPatternDeriveCases, EachModeDerivesItsFollowingValue) {
  for (const DeriveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Edit());
    user->Select(ModeControl(c.d), std::to_string(c.mode));
    for (const auto& [value, text] : c.typed) user->Type(Control(c.d, value), text);
    EXPECT_EQ(Count(c.d), c.count);
    EXPECT_NEAR(Spacing(c.d), c.spacing, 1e-9);
    EXPECT_NEAR(Length(c.d), c.length, 1e-6);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

TEST_P(CircPatternDeriveCases, LeavingTheCompleteCrownSpreadsTheInstancesOverTheTurnLessOne) {
  ASSERT_TRUE(Edit());
  user->Select(ModeControl(2), "3");
  user->Type(CountControl(2), "8");
  EXPECT_NEAR(Circ()->GetAngularSpacing(), 45.0, 1e-9);
  user->Select(ModeControl(2), "0");
  EXPECT_NEAR(Circ()->GetAngularSpacing(), 360.0 / 7.0, 1e-9);
  // Out of the complete crown the spacing is the user's again.
  user->Type(SpacingControl(2), "10deg");
  EXPECT_NEAR(Circ()->GetAngularSpacing(), 10.0, 1e-9);
  user->Cancel();
}

TEST_P(CircPatternDeriveCases, AChosenModeIsJournaledExactlySoThatAMacroDrivesTheSameValues) {
  QARMacroJournal::StartRecording();
  ASSERT_TRUE(Edit());
  const size_t mark = QARMacroJournal::GetLines().size();
  user->Select(ModeControl(2), "3");
  user->Select(ModeControl(2), "2");
  user->Select(ModeControl(1), "0");
  // The pattern's own lines (the complete crown's full turn journals its spacing and count too).
  std::vector<std::string> lines;
  for (const std::string& line : JournalSince(mark))
    if (line.rfind("circPattern1.", 0) == 0) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("put_CircularPatternParameters 1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("put_CircularPatternParameters 0"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("put_AngularDrivingMode 2"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("put_RadialDrivingMode 0"), std::string::npos) << lines[3];
  EXPECT_EQ(Circ()->GetAngularMode(), 2);
  EXPECT_EQ(Circ()->GetRadialMode(), 0);
  user->OK();
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternDeriveCases, testing::Bool(), GenerationNameOfWidgetFlag);

// The values that cannot be derived: each is shown with its key and the pattern keeps a value it
// can build, never one computed by a division by zero.
using CircPatternUnderivableTest = CircPatternDeriveTest;

TEST_P(CircPatternUnderivableTest, OneInstanceInstancesAndTotalAngleKeepsTheSpacing) {
  // Two circles, so that one instance is still a pattern.
  Circ()->GetCircleCountParameter()->Valuate(2);
  ASSERT_TRUE(Edit());
  user->Select(ModeControl(2), "0");
  user->Type(CountControl(2), "1");
  user->Type(LengthControl(2), "90deg");
  EXPECT_EQ(Circ()->GetAngularCount(), 1);
  EXPECT_TRUE(std::isfinite(Circ()->GetAngularSpacing()));
  EXPECT_DOUBLE_EQ(Circ()->GetAngularSpacing(), 45.0);
  EXPECT_NE(std::find(ShownKeys().begin(), ShownKeys().end(), "PrtPattInp35"), ShownKeys().end());
  user->Cancel();
}

TEST_P(CircPatternUnderivableTest, LeavingTheCompleteCrownWithOneInstanceKeepsTheSpacingAndSaysWhy) {
  Circ()->GetCircleCountParameter()->Valuate(2);
  ASSERT_TRUE(Edit());
  user->Select(ModeControl(2), "3");
  user->Type(CountControl(2), "1");
  const double crown = Circ()->GetAngularSpacing();
  EXPECT_DOUBLE_EQ(crown, 360.0);
  user->Select(ModeControl(2), "0");
  EXPECT_DOUBLE_EQ(Circ()->GetAngularSpacing(), crown);
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtPattInp35"), keys.end());
  user->Cancel();
}

TEST_P(CircPatternUnderivableTest, ACountOfZeroIsRefusedAndThePatternKeepsItsCount) {
  ASSERT_TRUE(Edit());
  user->Type(CountControl(2), "0");
  EXPECT_EQ(Circ()->GetAngularCount(), 4);
  // The total angle the refused count would have derived is not written either.
  EXPECT_DOUBLE_EQ(Circ()->GetTotalAngle(), 135.0);
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtPattInp12"), keys.end());
  user->OK();
  EXPECT_EQ(Circ()->GetAngularCount(), 4);
}

TEST_P(CircPatternUnderivableTest, OneInstanceOnOneCircleIsToldItMakesNoCopy) {
  ASSERT_TRUE(Edit());
  user->Type(CountControl(2), "1");
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtPattInp6"), keys.end());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternUnderivableTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

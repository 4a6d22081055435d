// The automatic fillet's radii in its widget panel as the user types them: a curvature threshold
// that is on is held within the smaller radius, one that is off is half the smaller radius, and
// the round radius given back to the fillet radius takes its value and the same-radius picture.
#include <gtest/gtest.h>

#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/features/autofillet.h"
#include "qar/knowledge.h"
#include "qar/vidcontrols.h"
#include "qar/viewer2d.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

class AutoFilletRadiiScenarioTest : public QARPanelGenerationsTest<QARPrtModifyAutoFilletCommand> {
 protected:
  void StartWidget() { ASSERT_NO_FATAL_FAILURE(StartWith("QARPrtModifyAutoFilletCommand", true)); }
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  double ThresholdUpperBound() const {
    double lower = -1, upper = -1;
    int lowerKind = 0, upperKind = 0;
    AutoFillet()->GetThresholdParameter()->GetManipulator()->GetRange(lower, lowerKind, upper, upperKind);
    EXPECT_DOUBLE_EQ(lower, 0.0);
    return upper;
  }
};

// Rounds of 8 and a fillet radius brought down to 5: a threshold of 6 that is on comes down to 5,
// and the range it may take is 0 to 5; switched off, it is 2.5.
TEST_F(AutoFilletRadiiScenarioTest, TheThresholdStaysWithinTheSmallerRadiusAndIsHalfOfItWhenOff) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  user->Check("RoundRadiusChkBx", true);
  user->Type("FilletRadiusParm", "10");
  user->Type("RoundRadiusParm", "8");
  user->Check("CurvatureRadiusChkBx", true);
  user->Type("CurvatureRadiusParm", "6");
  ASSERT_DOUBLE_EQ(AutoFillet()->GetThreshold(), 6.0);
  user->Type("FilletRadiusParm", "5");
  EXPECT_DOUBLE_EQ(AutoFillet()->GetThreshold(), 5.0);
  EXPECT_DOUBLE_EQ(ThresholdUpperBound(), 5.0);
  user->Check("CurvatureRadiusChkBx", false);
  user->Type("RoundRadiusParm", "9");
  EXPECT_EQ(AutoFillet()->GetThresholdActivation(), 0);
  EXPECT_DOUBLE_EQ(AutoFillet()->GetThreshold(), 2.5);
  user->Cancel();
}

// Rounds of 7 on a fillet radius of 4, given back to the fillet radius: the round radius is 4 and
// the square shows the same-radius picture again.
TEST_F(AutoFilletRadiiScenarioTest, RoundsGivenBackTakeTheFilletRadiusAndItsPicture) {
  QARTestPictureFolder pictures;
  pictures.WriteBmpPicture("Zw_AutoFilletSameRadius.bmp", 10, 10);
  pictures.WriteBmpPicture("Zw_AutoFilletDifferentRadius.bmp", 20, 20);
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  auto width = [this] {
    int w = 0, h = 0;
    if (QARPixelImage* shown = Child<QARVidGPSquare>("LabImageFrm")->GetPixelImage()) shown->GetSize(w, h);
    return w;
  };
  EXPECT_EQ(width(), 10);
  user->Check("RoundRadiusChkBx", true);
  EXPECT_EQ(AutoFillet()->GetSameRadius(), 0);
  EXPECT_EQ(width(), 20);
  user->Type("FilletRadiusParm", "4");
  user->Type("RoundRadiusParm", "7");
  user->Check("RoundRadiusChkBx", false);
  EXPECT_EQ(AutoFillet()->GetSameRadius(), 1);
  EXPECT_DOUBLE_EQ(AutoFillet()->GetRoundRadius(), 4.0);
  EXPECT_EQ(width(), 10);
  user->Type("FilletRadiusParm", "6");
  EXPECT_DOUBLE_EQ(AutoFillet()->GetRoundRadius(), 6.0) << "the rounds follow the fillet radius";
  user->Cancel();
}

}  // namespace

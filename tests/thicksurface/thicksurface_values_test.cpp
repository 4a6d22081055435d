// The object to offset and its refusals, the offsets and their checks, and the side, in both panel
// generations.
#include <gtest/gtest.h>

#include "ThickSurfaceTestScene.h"
#include "qar/dialog.h"
#include "qar/widgets.h"
#include "testkit/QARTestParts.h"

namespace {

class ThickSurfaceValuesTest : public ThickSurfaceTestScene {
 protected:
  const char* FirstEditor(bool widget) const { return widget ? "FirstOffsetCtrlSyp" : "OffsetFirstOffset"; }
  const char* SecondEditor(bool widget) const { return widget ? "SecondOffsetCtrlSyp" : "OffsetSecondOffset"; }
  bool OKEnabled(bool widget) const {
    if (widget) return command->GetVidPanel()->GetButtonEnableFlag(QARVidButtonOK);
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
};

// A plane, or a surface of one planar face, is refused; a face of another body than the main one
// is refused outside the volume context.
TEST_F(ThickSurfaceValuesTest, ObjectsThatCannotBeThickenedAreRefusedWithTheirKey) {
  struct Case {
    const char* name;
    const char* context;
    bool secondBody;
    const char* key;  // null: accepted
  };
  const Case cases[] = {
      {"planarSurface", nullptr, false, "PrtOffsetInp1"},
      {"faceOfAnotherBody", nullptr, true, "PrtFilletInp7"},
      {"faceOfAnotherBodyInTheVolumeContext", "Volume", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    if (c.secondBody) QARAddSecondBody(box.part);
    StartThickSurface(false, c.context);
    if (c.secondBody)
      user->PickCell("face", "Top", "Pad.2");
    else
      user->Pick("Surface.1");
    const QARIOffset_var offset = Offset();
    ASSERT_TRUE(offset);
    if (c.key) {
      EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
      EXPECT_FALSE(offset->GetObjectToOffset()) << "nothing is taken";
      EXPECT_FALSE(OKEnabled(false));
    } else {
      EXPECT_TRUE(ShownKeys().empty());
      EXPECT_TRUE(offset->GetObjectToOffset());
    }
    user->Cancel();
  }
}

// Offsets that cancel out, and a manual smoothing whose deviation reaches the offset beside a zero
// one, are refused: OK is off until a valid value is typed, and a refused value is never validated.
TEST_F(ThickSurfaceValuesTest, RefusedOffsetsShowTheirKeyAndAreNotKept) {
  struct Case {
    const char* name;
    bool manualSmoothing;
    const char* first;
    const char* second;
    const char* key;
  };
  const Case cases[] = {
      {"cancelOut", false, "5", "-5", "PrtShellInp2"},
      {"deviationReachesTheOtherOffset", true, "0", "2", "PrtOffsetInp4"},
  };
  for (bool widget : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (widget ? " widget" : " classic"));
      Open();
      StartThickSurface(widget);
      user->PickCell("face", "Top", "Pad.1");
      if (c.manualSmoothing) {
        Offset()->SetSmoothingMode(1);
        Offset()->SetConstantThickness(0);
        Offset()->SetMaxDeviation(3.0);
      }
      user->Type(FirstEditor(widget), c.first);
      user->Type(SecondEditor(widget), c.second);
      ASSERT_FALSE(ShownKeys().empty());
      EXPECT_EQ(ShownKeys().back(), c.key);
      EXPECT_FALSE(command->AreValuesValid());
      EXPECT_FALSE(OKEnabled(widget)) << "OK waits for valid values";
      EXPECT_THROW(user->OK(), ScriptFailure);
      user->Type(SecondEditor(widget), "5");
      EXPECT_TRUE(command->AreValuesValid());
      EXPECT_TRUE(OKEnabled(widget));
      user->OK();
      ASSERT_TRUE(Offset());
      EXPECT_DOUBLE_EQ(Offset()->GetSecondOffset(), 5.0);
    }
}

// The reverse button of either panel and a click on an arrow swap the side, each once, journaled.
TEST_F(ThickSurfaceValuesTest, EachWayOfReversingSwapsTheSideOnceAndJournalsIt) {
  struct Case {
    const char* name;
    bool widget;
    bool arrow;
  };
  const Case cases[] = {{"classicButton", false, false}, {"widgetButton", true, false}, {"arrow", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    StartThickSurface(c.widget);
    PickSkin();
    ASSERT_GT(command->GetSideArrows()->GetNbPoints(), 0);
    const QARMathDirection before = command->GetSideArrows()->GetSubDirection(1);
    if (c.arrow)
      ASSERT_TRUE(command->GetSideArrows()->ClickSub(1));
    else
      user->Click(c.widget ? "ReverseDirection" : "PshRev");
    EXPECT_EQ(Offset()->IsSideSwapped(), 1);
    EXPECT_DOUBLE_EQ(command->GetSideArrows()->GetSubDirection(1) * before, -1.0) << "the arrows follow the side";
    user->OK();
    EXPECT_EQ(Journal().back(), "thickSurface1.swap_OffsetSide");
  }
}

}  // namespace

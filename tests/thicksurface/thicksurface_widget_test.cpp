// The thick-surface widget panel: one widget for the dialog's life, the table of the faces with
// other offsets enabled by the object, the propagation option, the smoothing frame.
#include <gtest/gtest.h>

#include "ThickSurfaceTestScene.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

namespace {

class ThickSurfaceWidgetPanelTest : public ThickSurfaceTestScene {};

// The window shows the widget the command drives: a request made again gives that one widget.
TEST_F(ThickSurfaceWidgetPanelTest, TheDialogGivesItsOneWidgetOnEveryRequest) {
  StartThickSurface(true);
  QARKstMasterPanelVidWidget* shown = command->GetVidPanel()->GiveMyVidPanelWidget();
  EXPECT_EQ(shown, command->GetWidget());
  EXPECT_EQ(command->GetVidPanel()->GiveMyVidPanelWidget(), shown);
  user->Cancel();
}

TEST_F(ThickSurfaceWidgetPanelTest, TheTableOfOtherOffsetsTakesFacesOnlyOnAnObjectOfTwoFacesOrMore) {
  struct Case {
    const char* name;
    bool skin;
    bool enabled;
    int opacity;
  };
  for (const Case& c : {Case{"singleFace", false, false, 125}, Case{"skinOfSixFaces", true, true, 255}}) {
    SCOPED_TRACE(c.name);
    Open();
    StartThickSurface(true);
    if (c.skin)
      PickSkin();
    else
      user->PickCell("face", "Top", "Pad.1");
    auto* table = Child<QARKstVidMultiSelector>("OtherThicknessFacesSelector");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetEnableFlag(), c.enabled);
    EXPECT_EQ(table->GetTextOpacity(), c.opacity);
    user->Cancel();
  }
}

// The propagation means something only once a face has offsets of its own; checking it then
// writes it into the feature and colours the faces again.
TEST_F(ThickSurfaceWidgetPanelTest, ThePropagationOptionWaitsForAFaceWithItsOwnOffsets) {
  StartThickSurface(true);
  PickSkin();
  auto* propagation = Child<QARVidCtlButton>("PropagateFacesToThickChkBtnSyp");
  ASSERT_NE(propagation, nullptr);
  EXPECT_FALSE(propagation->GetEnableFlag());
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Top", "Skin.1");
  EXPECT_TRUE(propagation->GetEnableFlag());
  user->Check("PropagateFacesToThickChkBtnSyp", true);
  EXPECT_EQ(PrtOffset()->GetPropagation(), 1);
  user->OK();
  EXPECT_EQ(Journal().back(), "thickSurface1.put_Propagation 1");
}

TEST_F(ThickSurfaceWidgetPanelTest, SmoothingChoicesWriteTheOptionsTheFirstChoiceOnlyTheMode) {
  StartThickSurface(true);
  PickSkin();
  user->Select("SmoothingModeComboSyp", "1");
  EXPECT_EQ(Offset()->GetSmoothingMode(), 1);
  EXPECT_EQ(Offset()->GetConstantThickness(), 0) << "the first choice writes only the mode";
  user->Select("SmoothingModeComboSyp", "2");
  EXPECT_EQ(Offset()->GetSmoothingMode(), 2);
  EXPECT_EQ(Offset()->GetConstantThickness(), 1);
  EXPECT_EQ(Offset()->GetRegularization(), 2) << "a smoothed feature without regularisation shows global";
  user->OK();
}

}  // namespace

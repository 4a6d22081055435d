// What only the classic sewing panel offers: several listed faces removed at once from its list
// panel, and a replacement asked for with more than one face selected, which marks none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SewingScenario.h"

namespace {

class SewingClassicPanelTest : public SewingScene {
 protected:
  // The sew command on Surface.1 with the faces Top, Front and Back listed.
  void StartWithThreeFaces() {
    Start();
    user->Pick("Surface.1");
    ClickField(kFacesField);
    PickFace("Top");
    PickFace("Front");
    PickFace("Back");
    ASSERT_EQ(FacesListed(), 3);
  }
  // The faces field's list panel opened with the lines (from 0) selected.
  static QARZVNUISelectorMulti* Selected(const std::vector<int>& lines) {
    auto* field = QARClassicControl<QARZVNUISelectorMulti>(kFacesField.classic);
    if (!field) throw ScriptFailure("no faces field");
    if (!field->IsListPanelOpen() && !field->PushBag()) throw ScriptFailure("the bag button is insensitive");
    field->GetZVNSelectorList()->SetSelect(lines.data(), static_cast<int>(lines.size()));
    return field;
  }
};

TEST_F(SewingClassicPanelTest, TheSelectedFacesLeaveTheListTogether) {
  StartWithThreeFaces();
  ASSERT_TRUE(Selected({0, 2})->RemoveSelected());
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
  EXPECT_EQ(FacesListed(), 1);
  user->OK();
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
}

TEST_F(SewingClassicPanelTest, AReplacementAskedForTwoFacesMarksNone) {
  StartWithThreeFaces();
  ASSERT_TRUE(Selected({0, 1})->ReplaceSelected());
  PickFace("Bottom");
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front", "Back", "Bottom"}));
  user->OK();
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front", "Back", "Bottom"}));
}

// On a support surface the panel has no faces to remove and none of their options.
TEST_F(SewingClassicPanelTest, TheClassicPanelOnASupportSurfaceHasNoFacesAndNoChecks) {
  MakeScene(false, true);
  Start(SewContext::Surface);
  for (const char* control :
       {"FacesToRemove", "IntersectCheckBtn", "SimplifyCheckBtn", "ItmClearRemove", "ItmPropagation"})
    EXPECT_EQ(QARShownClassicControl(control), nullptr) << control;
  for (const char* control : {"SurfaceSupport", "SurfaceToSew", "TolerantModeCombo"})
    EXPECT_NE(QARShownClassicControl(control), nullptr) << control;
  EXPECT_EQ(QARShownClassicControl("Support"), nullptr);
  user->Cancel();
}

}  // namespace

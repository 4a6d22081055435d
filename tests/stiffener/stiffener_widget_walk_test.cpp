// The stiffener's widget panel as the user plays it through the host: its texts, the profile
// field's menu that always offers to go to the profile and never to fill, the profile's indicator
// shown while the command is active, and the two invert buttons and the mode pair that reach the
// stiffener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/catalogs.h"
#include "qar/features/stiffener.h"
#include "qar/guimenus.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "stiffener/QARPrtStiffenerPanelVidWidget.h"
#include "stiffener_fixture.h"

namespace stiffenertest {
namespace {

class StiffenerWidgetWalkTest : public StiffenerTest {
 protected:
  void SetUp() override {
    StiffenerTest::SetUp();
    QARSetVidDisplayRequired(true);
  }
  template <class Control>
  static Control* Child(const char* name) {
    QARPrtStiffenerPanelVidWidget* widget = Definition() ? Definition()->GetWidget() : nullptr;
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  static std::string Text(const char* key) {
    return QARMsgCatalog::BuildMessage("QARPrtStiffenerPanelVidWidget", key).str();
  }
};

TEST_F(StiffenerWidgetWalkTest, TheControlsCarryTheTextsOfTheWidgetsCatalog) {
  user.Start("QARPrtStiffenerCmd");
  ASSERT_TRUE(Child<QARVidWidget>("StiffenerProfileSelector"));
  EXPECT_EQ(Child<QARVidGPLabel>("StiffenerProfileLabel")->GetText().str(), Text("ProfileLabel"));
  EXPECT_EQ(Child<QARKstVidSelector>("StiffenerProfileSelector")->GetFlagLabel().str(), Text("ProfileLabel"));
  EXPECT_EQ(Child<QARVidCtlCheckBox>("StiffenerCheckNeutral")->GetLabel().str(), Text("NeutralChk"));
  EXPECT_EQ(Child<QARVidGPLabel>("StiffenerThickness1")->GetText().str(), Text("Thickness1"));
  EXPECT_EQ(Child<QARVidGPLabel>("StiffenerThickness2")->GetText().str(), Text("Thickness2"));
  user.Cancel();
}

// The profile menu: the first seven entries of the profile menu, going to the profile included,
// whatever the profile; filling is never offered; a new profile leaves the menu as it is.
TEST_F(StiffenerWidgetWalkTest, TheProfileMenuAlwaysOffersToGoToTheProfileAndNeverToFill) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"QARZVNWireframeCategory", "QARZVNSketchMenu"},
      {"QARZVNWireframeCategory", "QARZVNSketchPosMenu"},
      {"", "QARZVNSketchBased"},
      {"", "QARZVNGoToProfileDefMenu"},
      {"QARZVNOperationsCategory", "QARZVNAssembleMenu"},
      {"QARZVNOperationsCategory", "QARZVNExtractMenu"},
      {"QARZVNOperationsCategory", "QARZVNTesselateMenu"}};
  user.Start("QARPrtStiffenerCmd");
  auto* profile = Child<QARKstVidSelector>("StiffenerProfileSelector");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->GetContextualMenu().GetItems(), expected) << "no profile yet";
  user.Pick("Sketch.3");
  EXPECT_EQ(profile->GetContextualMenu().GetItems(), expected) << "a sketch";
  user.Cancel();
}

// Each button acts on the stiffener at once; the mode pair switches the mode.
TEST_F(StiffenerWidgetWalkTest, TheButtonsAndTheModePairReachTheStiffener) {
  user.Start("QARPrtStiffenerCmd");
  user.Pick("Sketch.3");
  QARIStiffener_var stiffener(Definition()->GiveMyFeature());
  ASSERT_TRUE(stiffener);
  const int reversed = stiffener->IsThicknessReversed();
  const int depth = stiffener->GetDepthOrientation();
  user.Click("StiffenerInvertThick");
  EXPECT_NE(stiffener->IsThicknessReversed(), reversed);
  user.Click("StiffenerInvertDir");
  EXPECT_EQ(stiffener->GetDepthOrientation(), -depth);
  user.Click("FromTopStiffener");
  EXPECT_EQ(stiffener->IsFromTop(), 1);
  user.Click("FromSideStiffener");
  EXPECT_EQ(stiffener->IsFromTop(), 0);
  user.Click("StiffenerCheckNeutral");
  EXPECT_EQ(stiffener->IsNeutralFiber(), 1);
  user.OK();
  ASSERT_TRUE(Stiffener());
  EXPECT_EQ(QARIStiffener_var(Stiffener())->IsNeutralFiber(), 1);
}

}  // namespace
}  // namespace stiffenertest

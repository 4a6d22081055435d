// The classic panels of the mirror as the user finds them: the newer panel of a mirror of a list
// (its two fields, the box, the hidden warning icon, the items of the objects field's menu, the
// field that takes the next pick) and the older panel of a mirror of the solid (the element's
// field with the planes of its menu, what is mirrored shown but not offered). Each panel's texts
// come from its own catalog.
#include <gtest/gtest.h>

#include "MirrorScenario.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorClassicPanelsScenarioTest : public MirrorScene {
 protected:
  static bool FieldSelected(const char* name) {
    auto* field = QARClassicControl<QARZVNUISelector>(name);
    return field && field->IsSelected();
  }
};

TEST_F(MirrorClassicPanelsScenarioTest, TheNewerPanelShowsItsFieldsAndHidesItsWarning) {
  Start(kMirrorOfList);
  QARDlgDialog* panel = ClassicPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), std::string("MirrorPanel"));
  for (const char* name :
       {"MirrorElemFrame", "MirrorElement", "MirrorElementLabel", "RefItemFrame", "FeatureFrame", "FeatureFrameLabel",
        "CheckDesignIntent", "FeatureNonMove", "ItmClearObject", "ItmCurrSolid"})
    EXPECT_NE(panel->FindDialog(name), nullptr) << name;
  auto* warning = ClassicControl<QARDialog>("FeatureNonMove");
  ASSERT_NE(warning, nullptr);
  EXPECT_NE(warning->GetVisibility(), QARDlgShow);
  EXPECT_EQ(panel->GetResourceFilename(0), QARString("QARPrtCreateNewMirrorPanel"));
  user->Cancel();
}

// The element's field is the current one at the start, the objects' after a click on it, and the
// element's again after a click on it.
TEST_F(MirrorClassicPanelsScenarioTest, TheNewerPanelShowsWhichFieldTakesTheNextPick) {
  Start(kMirrorOfList);
  EXPECT_TRUE(FieldSelected("MirrorElement"));
  EXPECT_FALSE(FieldSelected("FeatureFrame"));
  ClickObjectsField();
  EXPECT_FALSE(FieldSelected("MirrorElement"));
  ClickElementField();
  EXPECT_TRUE(FieldSelected("MirrorElement"));
  EXPECT_FALSE(FieldSelected("FeatureFrame"));
  user->Cancel();
}

TEST_F(MirrorClassicPanelsScenarioTest, TheOlderPanelOffersThePlanesAndShowsWhatIsMirrored) {
  Start(kMirrorOfSolid);
  user->Pick("Plane.YZ");
  QARDlgDialog* panel = ClassicPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), std::string("MirrorPanel"));
  for (const char* name : {"ObjectFrame", "ObjectFrameLabel", "FeatureFrame", "FeatureFrameLabel"})
    EXPECT_NE(panel->FindDialog(name), nullptr) << name;
  auto* element = ClassicControl<QARZVNUISelector>("ObjectFrame");
  ASSERT_NE(element, nullptr);
  Strings menu;
  for (const auto& [item, category] : element->GetContextualItems()) {
    menu.push_back(item);
    EXPECT_EQ(category, "QARZVNWireframeCategory") << item;
  }
  EXPECT_EQ(menu, (Strings{"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                           "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu",
                           "QARZVNRefPlaneBrowserMenu"}));
  EXPECT_TRUE(element->IsSelected());
  EXPECT_EQ(panel->GetResourceFilename(0), QARString("QARPrtCreateMirrorPanel"));
  user->Cancel();
}

// The newer panel's items of the objects field send the command its notifications: the clearing
// and the current solid reach the command only through them.
TEST_F(MirrorClassicPanelsScenarioTest, TheNewerPanelsMenuItemsClearTheObjectsAndTakeTheCurrentSolid) {
  Start(kMirrorOfList);
  user->Pick("Plane.YZ");
  ClickObjectsField();
  user->Pick("Pad.1");
  auto* clear = ClassicControl<QARDlgPushItem>("ItmClearObject");
  auto* solid = ClassicControl<QARDlgPushItem>("ItmCurrSolid");
  ASSERT_NE(clear, nullptr);
  ASSERT_NE(solid, nullptr);
  ASSERT_TRUE(clear->Choose());
  EXPECT_TRUE(Objects().empty());
  user->Pick("Boss");
  ASSERT_EQ(Objects(), std::vector<QARBaseUnknown*>{Named("Boss")});
  ASSERT_TRUE(solid->Choose());
  EXPECT_TRUE(Objects().empty());
  auto* box = ClassicControl<QARDlgCheckButton>("CheckDesignIntent");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->GetState(), QARDlgCheck);
  EXPECT_NE(box->GetSensitivity(), QARDlgEnable);
  user->Cancel();
}

}  // namespace

// What the rectangular pattern's panels are made of, as the user finds them when the edit opens: the
// classic panel's pages, fields, combos and option frames, the widget's children, and the items of
// the fields' contextual menus in the part context; each panel's texts come from its own catalog.
#include <gtest/gtest.h>

#include <utility>

#include "RectPatternScenario.h"
#include "qar/dlgmenus.h"

namespace {

using Strings = std::vector<std::string>;

class RectPatternClassicPanelScenarioTest : public RectPatternScene {};

TEST_F(RectPatternClassicPanelScenarioTest, TheClassicPanelShowsTheObjectsAndTwoDirectionPages) {
  OpenEdit();
  QARDlgDialog* panel = ClassicPanel();
  ASSERT_NE(panel, nullptr);
  for (const char* name : {"RefItemFrame",
                           "CheckDesignIntent",
                           "LabItem",
                           "FraItem",
                           "CartesianPattern",
                           "Direction1",
                           "Direction2",
                           "FirstFrameDirection1",
                           "SecondFrameDirection1",
                           "FirstFrameDirection2",
                           "SecondFrameDirection2",
                           "FirstDrivingBy",
                           "SecondDrivingBy",
                           "FraRefDir1",
                           "FraRefDir2",
                           "FirstReverse",
                           "SecondReverse",
                           "FirstNumber",
                           "FirstSpacing",
                           "FirstLength",
                           "SecondNumber",
                           "SecondSpacing",
                           "SecondLength",
                           "PositionningDefinition",
                           "RowInFirstDirection",
                           "RowInSecondDirection",
                           "RotationAngle",
                           "SimpleGeomDefinition",
                           "CheckSimpleGeom"})
    EXPECT_NE(panel->FindDialog(name), nullptr) << name;
  // The warning icon waits for a simplified preview.
  auto* warning = ClassicControl<QARDialog>("LabWarning");
  ASSERT_NE(warning, nullptr);
  EXPECT_NE(warning->GetVisibility(), QARDlgShow);
  // Its texts are looked up along its class chain.
  EXPECT_EQ(panel->GetResourceFilename(0), QARString("QARPrtCreateRectangularPatternPanel"));
  EXPECT_EQ(panel->GetResourceFilename(1), QARString("QARPrtCreatePatternPanel"));
  user->Cancel();
}

// In the part context the objects field offers to start a pad, a pocket, a shaft, a groove or a hole
// on the running command, and the current solid; each direction field offers the lines, planes and
// axes of the wireframe category.
TEST_F(RectPatternClassicPanelScenarioTest, TheClassicFieldsOfferTheirContextualItems) {
  OpenEdit();
  auto* objects = ClassicControl<QARZVNUISelector>("FraItem");
  ASSERT_NE(objects, nullptr);
  Strings items;
  for (const auto& [item, category] : objects->GetContextualItems()) {
    items.push_back(item);
    EXPECT_EQ(category, "QAREKstFeatureCategoryCtx") << item;
  }
  EXPECT_EQ(items, (Strings{"QAREKstVelmorPadCtxItem", "QAREKstVelmorPocketCtxItem", "QAREKstVelmorShaftCtxItem",
                            "QAREKstVelmorGrooveCtxItem", "QAREKstVelmorHoleCtxItem"}));
  EXPECT_NE(ClassicControl<QARDlgPushItem>("ItmSolid"), nullptr);
  for (const char* field : {"FraRefDir1", "FraRefDir2"}) {
    SCOPED_TRACE(field);
    auto* reference = ClassicControl<QARZVNUISelector>(field);
    ASSERT_NE(reference, nullptr);
    Strings menu;
    for (const auto& [item, category] : reference->GetContextualItems()) {
      menu.push_back(item);
      EXPECT_EQ(category, "QARZVNWireframeCategory") << item;
    }
    EXPECT_EQ(menu, (Strings{"QARZVNLineMenu", "QARZVNPlaneMenu", "QARZVNRefXAxisMenu", "QARZVNRefYAxisMenu",
                             "QARZVNRefZAxisMenu", "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu",
                             "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"}));
  }
  user->Cancel();
}

class RectPatternWidgetPanelScenarioTest : public RectPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    RectPatternScene::SetUp();
  }
  Strings MenuOf(const char* selector) const {
    Strings items;
    if (auto* field = WidgetChild<QARKstVidSelectorBase>(selector))
      for (const auto& entry : field->GetContextualMenu().GetItems()) items.push_back(entry.second);
    return items;
  }
};

TEST_F(RectPatternWidgetPanelScenarioTest, TheWidgetShowsTheObjectsTwoDirectionsAndTheirEditors) {
  OpenEdit();
  for (const char* name :
       {"ObjToPattSelector", "KeepSpec", "RefDir1Selector", "RefDir2Selector", "ReverseDir1", "ReverseDir2",
        "ParametersCombo1", "ParametersCombo2", "InstancesSpinner1", "InstancesSpinner2", "SpacingSpinner1",
        "SpacingSpinner2", "LengthSpinner1", "LengthSpinner2", "Tabs", "OptionsExpanderSyp", "WarningBtn"})
    EXPECT_NE(WidgetChild<QARVidWidget>(name), nullptr) << name;
  // The first page is shown first; the warning waits for a simplified preview.
  ASSERT_NE(WidgetChild<QARVidCtlTab>("Tabs"), nullptr);
  EXPECT_EQ(WidgetChild<QARVidCtlTab>("Tabs")->GetSelectedPage(), 0);
  ASSERT_NE(WidgetChild<QARVidWidget>("WarningBtn"), nullptr);
  EXPECT_FALSE(WidgetChild<QARVidWidget>("WarningBtn")->GetVisibleFlag());
  // Its texts come from its own catalog.
  EXPECT_EQ(WidgetOfDialog()->GetResourceFilename(0), QARString("QARPrtRectPatternPanelVidWidget"));
  user->Cancel();
}

TEST_F(RectPatternWidgetPanelScenarioTest, TheWidgetFieldsOfferTheirContextualItems) {
  OpenEdit();
  EXPECT_EQ(MenuOf("ObjToPattSelector"),
            (Strings{"QAREKstVelmorGetCurrentSolidCtxItem", "QAREKstVelmorPadCtxItem", "QAREKstVelmorPocketCtxItem",
                     "QAREKstVelmorShaftCtxItem", "QAREKstVelmorGrooveCtxItem", "QAREKstVelmorHoleCtxItem",
                     "QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                     "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"}));
  for (const char* field : {"RefDir1Selector", "RefDir2Selector"})
    EXPECT_EQ(MenuOf(field), (Strings{"QARZVNLineMenu", "QARZVNPlaneMenu", "QARZVNRefXAxisMenu", "QARZVNRefYAxisMenu",
                                      "QARZVNRefZAxisMenu", "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu",
                                      "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"}))
        << field;
  user->Cancel();
}

// A click in a field of the widget gives it the selection, away from the others.
TEST_F(RectPatternWidgetPanelScenarioTest, AClickInAFieldTakesTheSelectionFromTheOthers) {
  OpenEdit();
  auto* objects = WidgetChild<QARKstVidSelectorBase>("ObjToPattSelector");
  auto* first = WidgetChild<QARKstVidSelectorBase>("RefDir1Selector");
  auto* second = WidgetChild<QARKstVidSelectorBase>("RefDir2Selector");
  ASSERT_TRUE(objects && first && second);
  user->Click("RefDir1Selector");
  EXPECT_TRUE(first->GetHasFocus());
  EXPECT_FALSE(objects->GetHasFocus());
  EXPECT_FALSE(second->GetHasFocus());
  user->Click("ObjToPattSelector");
  EXPECT_TRUE(objects->GetHasFocus());
  EXPECT_FALSE(first->GetHasFocus());
  user->Cancel();
}

}  // namespace

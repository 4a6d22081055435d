// What only the widget panel of a circular pattern does: the contextual menus of its two fields,
// the focus handed from one field to the other, and the editor the panel opens on, the one that
// drives the axial mode.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"

namespace {

using Value = CircPatternScene::Value;

class CircPatternWidgetScenarioTest : public CircPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    CircPatternScene::SetUp();
  }
  static std::vector<std::string> ItemsOf(const QARGuiContextualMenuData& menu) {
    std::vector<std::string> items;
    for (const auto& [category, item] : menu.GetItems()) items.push_back(item);
    return items;
  }
};

TEST_F(CircPatternWidgetScenarioTest, TheFieldsOfferTheirContextualMenus) {
  OpenEdit();
  auto* axis = WidgetChild<QARKstVidSelector>("RefDirSelector");
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(ItemsOf(axis->GetContextualMenu()),
            (std::vector<std::string>{"QARZVNLineMenu", "QARZVNPlaneMenu", "QARZVNRefXAxisMenu", "QARZVNRefYAxisMenu",
                                      "QARZVNRefZAxisMenu", "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu",
                                      "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"}));
  for (const auto& [category, item] : axis->GetContextualMenu().GetItems())
    EXPECT_EQ(category, "QARZVNWireframeCategory") << item;
  // In a part the objects field offers the current solid first, the features to stack, then the
  // view's entries.
  auto* objects = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(
      ItemsOf(objects->GetContextualMenu()),
      (std::vector<std::string>{"QAREKstVelmorGetCurrentSolidCtxItem", "QAREKstVelmorPadCtxItem",
                                "QAREKstVelmorPocketCtxItem", "QAREKstVelmorShaftCtxItem", "QAREKstVelmorGrooveCtxItem",
                                "QAREKstVelmorHoleCtxItem", "QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu",
                                "QARZVNSwapHideShowMenu", "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"}));
  user->Cancel();
}

TEST_F(CircPatternWidgetScenarioTest, AClickInAFieldGivesItTheFocusAndTakesItFromTheOther) {
  OpenEdit();
  auto* axis = WidgetChild<QARKstVidSelector>("RefDirSelector");
  auto* objects = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  ASSERT_NE(axis, nullptr);
  ASSERT_NE(objects, nullptr);
  user->Click("RefDirSelector");
  EXPECT_TRUE(axis->HasFocus());
  EXPECT_FALSE(objects->HasFocus());
  user->Click("ObjToPattSelector");
  EXPECT_TRUE(objects->HasFocus());
  EXPECT_FALSE(axis->HasFocus());
  // The axis shown after a pick leaves its field without the focus.
  user->Click("RefDirSelector");
  user->Pick("Axis.Z2");
  EXPECT_EQ(ShownAxis(), Named("Axis.Z2"));
  EXPECT_FALSE(axis->HasFocus());
  user->Cancel();
}

// The panel opens on the editor of the value the axial mode drives first: the instances, or the
// angular spacing when the count follows or the spacings are unequal.
TEST_F(CircPatternWidgetScenarioTest, ThePanelOpensOnTheEditorTheAxialModeDrivesFirst) {
  struct Case {
    int mode;
    Value focused;
  };
  const Case cases[] = {{kInstancesAndTotalAngle, Value::Instances},
                        {kInstancesAndAngularSpacing, Value::Instances},
                        {kAngularSpacingAndTotalAngle, Value::AngularSpacing},
                        {kCompleteCrown, Value::Instances},
                        {kUnequalAngularSpacing, Value::AngularSpacing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axial mode " << c.mode);
    CircSpec spec;
    spec.axialMode = c.mode;
    MakeScene(spec);
    OpenEdit();
    auto* editor = ParameterFrameAtOrBelow(WidgetChild<QARVidWidget>(EditorName(c.focused).c_str()));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->HasFocus());
    user->Cancel();
  }
}

}  // namespace

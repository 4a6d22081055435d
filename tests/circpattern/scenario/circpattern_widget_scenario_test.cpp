// What only the widget panel of a circular pattern does: the contextual menus of its two fields,
// the focus handed from one field to the other, the editor the panel opens on, the one that drives
// the axial mode, and the layout options opened as their preference allows.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"
#include "qar/preferences.h"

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
  EXPECT_TRUE(axis->GetHasFocus());
  EXPECT_FALSE(objects->GetHasFocus());
  user->Click("ObjToPattSelector");
  EXPECT_TRUE(objects->GetHasFocus());
  EXPECT_FALSE(axis->GetHasFocus());
  // The axis shown after a pick leaves its field without the focus.
  user->Click("RefDirSelector");
  user->Pick("Axis.Z2");
  EXPECT_EQ(ShownAxis(), Named("Axis.Z2"));
  EXPECT_FALSE(axis->GetHasFocus());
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

// The stored state of the layout options, and whether the host records the session, by case.
struct ExpanderCase {
  const char* name;
  int stored;
  int level;
  unsigned char recording;
  bool expanded;
};

class CircPatternExpanderScenarioTest : public CircPatternWidgetScenarioTest,
                                        public testing::WithParamInterface<ExpanderCase> {
 protected:
  void TearDown() override {
    QARSetSoftwareRecordLevelForVidPanelKst(0, 0);
    CircPatternWidgetScenarioTest::TearDown();
  }
};

TEST_P(CircPatternExpanderScenarioTest, TheLayoutOptionsOpenAsTheirPreferenceAllows) {
  const ExpanderCase& c = GetParam();
  QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->WriteSetting("CircPattern_LayoutOptions", c.stored);
  QARSetSoftwareRecordLevelForVidPanelKst(c.level, c.recording);
  OpenEdit();
  auto* expander = WidgetChild<QARVidCtlExpander>("OptionsExpanderSyp");
  ASSERT_NE(expander, nullptr);
  EXPECT_EQ(expander->GetExpandedFlag() != 0, c.expanded);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Cases, CircPatternExpanderScenarioTest,
                         testing::Values(ExpanderCase{"StoredExpanded", 1, 0, 0, true},
                                         ExpanderCase{"StoredCollapsed", 0, 0, 0, false},
                                         ExpanderCase{"StoredTwo", 2, 0, 0, false},
                                         ExpanderCase{"RecordingBelowSeven", 1, 6, 1, false},
                                         ExpanderCase{"RecordingAtSeven", 1, 7, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// What the context of a user pattern changes in its panels: the contextual menus of the objects
// and positions fields by context code, and the field the widget gives the focus to when the edit
// opens.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"

namespace {

using Items = std::vector<std::string>;

const Items kViewEntries = {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                            "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"};
Items Joined(Items first, const Items& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}
const Items kSketchItems = {"QARZVNSketchMenu", "QARZVNSketchPosMenu", "QARZVNSketchBased"};

struct ContextCase {
  const char* name;
  int context;
  Items objects;       // the widget's objects field
  bool positionsMenu;  // whether the positions field has its menu
};

const ContextCase kContexts[] = {
    {"Part", 0,
     Joined({"QAREKstVelmorGetCurrentSolidCtxItem", "QAREKstVelmorPadCtxItem", "QAREKstVelmorPocketCtxItem",
             "QAREKstVelmorShaftCtxItem", "QAREKstVelmorGrooveCtxItem", "QAREKstVelmorHoleCtxItem"},
            kViewEntries),
     true},
    {"Shape", 1, Joined({"QARZVNPointMenu", "QARZVNLineMenu"}, kViewEntries), true},
    {"Two", 2, {}, true},
    {"Three", 3, {}, false},
    {"Volume", 4, Joined({"QARZVNPointMenu", "QARZVNLineMenu"}, kViewEntries), true},
    {"Functional", 5, Joined({"QAREKstVelmorGetCurrentSolidCtxItem"}, kViewEntries), false},
};

class UserPatternContextScenarioTest : public UserPatternScene,
                                       public testing::WithParamInterface<std::tuple<Generation, ContextCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    UserPatternScene::SetUp();
    pattern->SetAttribute("ContextCode", std::get<1>(GetParam()).context);
  }
  static Items WidgetMenu(QARKstVidSelectorBase* field) {
    Items items;
    if (field)
      for (const auto& [category, item] : field->GetContextualMenu().GetItems()) items.push_back(item);
    return items;
  }
  static Items ClassicMenu(QARZVNUISelector* field) {
    Items items;
    if (!field) return items;
    if (auto* list = dynamic_cast<QARZVNUISelectorList*>(field); list && !list->GetContextualMenu().empty())
      return list->GetContextualMenu();
    for (const auto& [item, category] : field->GetContextualItems()) items.push_back(item);
    return items;
  }
};

TEST_P(UserPatternContextScenarioTest, TheMenusFollowTheContext) {
  const ContextCase& c = std::get<1>(GetParam());
  OpenEdit();
  if (Widget()) {
    EXPECT_EQ(WidgetMenu(WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector")), c.objects);
    EXPECT_EQ(WidgetMenu(WidgetChild<QARKstVidMultiSelector>("PositionSelector")),
              c.positionsMenu ? Joined(kSketchItems, kViewEntries) : Items{});
  } else {
    EXPECT_EQ(ClassicMenu(ClassicControl<QARZVNUISelector>("FraRefPos")), c.positionsMenu ? kSketchItems : Items{});
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Contexts, UserPatternContextScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kContexts)),
                         [](const testing::TestParamInfo<std::tuple<Generation, ContextCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

class UserPatternWidgetContextScenarioTest : public UserPatternScene, public testing::WithParamInterface<ContextCase> {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    UserPatternScene::SetUp();
    pattern->SetAttribute("ContextCode", GetParam().context);
  }
};

// Editing, the widget gives the focus to the positions field, as a click on it would, in the part,
// shape, volume and host contexts; in the others no field is activated and the positions field
// keeps the focus its set-up gave it, without a click.
TEST_P(UserPatternWidgetContextScenarioTest, TheEditGivesThePositionsFieldTheFocus) {
  const ContextCase& c = GetParam();
  const size_t mark = QARGetRecords(QARRecordKind::WidgetEvent).size();
  OpenEdit();
  auto* positions = WidgetChild<QARKstVidMultiSelector>("PositionSelector");
  auto* objects = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  ASSERT_TRUE(positions && objects);
  EXPECT_EQ(positions->GetHasFocus(), 1);
  EXPECT_EQ(objects->GetHasFocus(), 0);
  size_t clicks = 0;
  const std::vector<QARRecord> events = QARGetRecords(QARRecordKind::WidgetEvent);
  for (size_t i = mark; i < events.size(); ++i)
    if (events[i].name == "QARPrtPositionEditorClickEvent") ++clicks;
  const bool activated = c.context == 0 || c.context == 1 || c.context == 3 || c.context == 4;
  EXPECT_EQ(clicks > 0, activated);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Contexts, UserPatternWidgetContextScenarioTest, testing::ValuesIn(kContexts),
                         [](const testing::TestParamInfo<ContextCase>& info) { return std::string(info.param.name); });

}  // namespace

// The classic hole panel as it opens: the geometric standard of a hole that already follows one,
// the thread standards it offers, and the labels of its selectors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HoleScenario.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "qar/standards.h"

namespace {

using HoleStandardFrameTest = HoleScenarioTest;

// A hole given its standard and description without the panel (a replayed macro, say) offers no
// description at first; the panel that edits it hands on the standard's own, and a hole without a
// description gets none.
TEST_F(HoleStandardFrameTest, EditingAHoleGivenItsStandardElsewhereOffersTheStandardsDescriptions) {
  const struct {
    const char* name;
    const char* hole;         // the hole the case makes
    const char* description;  // null: the hole keeps no description
    Lines offered;
  } cases[] = {
      {"Described", "Hole.1", "D8", {"D6", "D8", "D10"}},
      {"NotDescribed", "Hole.2", nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(CreateOnTop(), nullptr);
    user.OK();
    QARSpecObject* hole = sample.part->FindByName(c.hole);
    ASSERT_NE(hole, nullptr);
    QARIPrtHoleManagement_var management(hole);
    ASSERT_TRUE(management);
    management->SetGeometricStandard(QARUnicodeString("ISO_Simple"));
    if (c.description) {
      ASSERT_EQ(management->SetDescription(QARUnicodeString(c.description)), S_OK);
    }
    ASSERT_TRUE(management->GetDescriptions().empty());
    ASSERT_NE(user.Edit(c.hole), nullptr);
    EXPECT_EQ(management->GetDescriptions(), c.offered);
    user.Cancel();
  }
}

// The thread standards offered: the built-in ones, the user's unless the regression level for holes
// is granted, "No Standard" last; the drop-down is as wide as the longest built-in name needs.
TEST_F(HoleStandardFrameTest, TheThreadStandardsOfferedLeaveTheUsersOutUnderTheRegressionLevel) {
  QARRegisterThreadStandard({"Shop_Threads_With_A_Long_Name", "/std/shop.txt", "mm", {{"S5", 5.0, 0.8}}});
  const struct {
    const char* name;
    bool granted;
    Lines offered;
  } cases[] = {
      {"UserStandardsOffered",
       false,
       {"Metric_Thin_Pitch", "Metric_Thick_Pitch", "Shop_Threads_With_A_Long_Name", "No Standard"}},
      {"LevelGranted", true, {"Metric_Thin_Pitch", "Metric_Thick_Pitch", "No Standard"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.granted) QARSetTqzLevelForHole(10);
    ASSERT_NE(CreateOnTop(), nullptr);
    auto* combo = dynamic_cast<QARDlgCombo*>(PanelControl("ComboTypeTh"));
    ASSERT_NE(combo, nullptr);
    Lines offered;
    for (int i = 0; i < combo->GetLineCount(); ++i) {
      QARUnicodeString line;
      combo->GetLine(line, i);
      offered.emplace_back(line.ConvertToChar());
    }
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(combo->GetVisibleTextWidth(), 12);  // "Metric_Thick_Pitch": 18 characters x 0.67
    user.Cancel();
  }
}

}  // namespace

namespace {

// Under the modification switch the limit, direction and thread-limit selectors show their labels;
// without it they show none.
TEST_F(HoleStandardFrameTest, TheSelectorsShowTheirLabelsUnderTheModificationSwitch) {
  const int saved = prt_ui_modification;
  const struct {
    const char* selector;
    const char* label;
  } selectors[] = {{"Limit", "Limit:"}, {"SelDir", "Direction"}, {"SelBottomLim", "Bottom Limit:"}};
  for (const int modification : {0, 1}) {
    SCOPED_TRACE(modification);
    prt_ui_modification = modification;
    ASSERT_NE(CreateOnTop(), nullptr);
    for (const auto& s : selectors) {
      auto* selector = dynamic_cast<QARDlgSelectorList*>(PanelControl(s.selector));
      ASSERT_NE(selector, nullptr) << s.selector;
      EXPECT_EQ(selector->GetLabelDisplay(), modification) << s.selector;
      EXPECT_EQ(std::string(selector->GetLabelText().ConvertToChar()), modification ? s.label : "") << s.selector;
    }
    user.Cancel();
  }
  prt_ui_modification = saved;
}

}  // namespace

namespace {

using MenuItem = std::pair<std::string, std::string>;

// The contextual menus of the selectors: the limit offers planes, and surfaces while the limit is
// up to a surface; the direction offers lines, planes and axes; the thread limit planes.
TEST_F(HoleStandardFrameTest, TheSelectorsContextualMenusFollowWhatTheyTake) {
  ASSERT_NE(CreateOnTop(), nullptr);
  auto menu = [this](const char* name) {
    auto* selector = dynamic_cast<QARDlgSelectorList*>(PanelControl(name));
    return selector ? selector->GetContextualMenu().GetItems() : std::vector<MenuItem>();
  };
  const MenuItem plane{"QARZVNWireframeCategory", "QARZVNPlaneMenu"};
  const MenuItem browser{"QARZVNWireframeCategory", "QARZVNRefPlaneBrowserMenu"};
  const MenuItem assemble{"QARZVNOperationsCategory", "QARZVNAssembleMenu"};
  const struct {
    const char* limit;  // the "ComboExt" line chosen first; null: none
    const char* selector;
    size_t size;
    MenuItem first, last;
  } steps[] = {
      {nullptr, "Limit", 8, plane, browser},
      {nullptr, "SelBottomLim", 8, plane, browser},
      {nullptr,
       "SelDir",
       9,
       {"QARZVNWireframeCategory", "QARZVNLineMenu"},
       {"QARZVNWireframeCategory", "QARZVNRefCompassDirMenu"}},
      {"Up To Surface", "Limit", 11, plane, assemble},
      {"Up To Last", "Limit", 11, plane, assemble},
      {"Up To Plane", "Limit", 8, plane, browser},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.limit ? step.limit : "") + " " + step.selector);
    if (step.limit) user.Select("ComboExt", step.limit);
    const std::vector<MenuItem> items = menu(step.selector);
    ASSERT_EQ(items.size(), step.size);
    EXPECT_EQ(items.front(), step.first);
    EXPECT_EQ(items.back(), step.last);
  }
  user.Cancel();
}

}  // namespace

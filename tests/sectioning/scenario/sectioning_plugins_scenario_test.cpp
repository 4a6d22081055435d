// The sectioning plug-ins of other libraries, from the compass's menu: one item per plug-in
// listed (a plug-in that names a variable is listed only when it is defined), titled from the
// plug-in's catalog; the plug-in chosen starts with the section plane and the path of the element
// clicked to place it, or no path once the plane was moved another way; the one running is let go
// when another starts and when the command ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "SectioningPlugins.h"

namespace {

using Strings = std::vector<std::string>;
using sectioningplugins::Events;
using sectioningplugins::kGated;
using sectioningplugins::kHidden;
using sectioningplugins::kListed;

class SectioningPluginsTest : public SectioningScenarioTest {
 protected:
  void SetUp() override {
    SectioningScenarioTest::SetUp();
    sectioningplugins::Register();
  }
  static std::string Item(const char* plugin) { return std::string("Plugin ") + plugin; }
  // The title of an item of the compass's menu.
  std::string TitleOf(const std::string& item) const {
    QARAuiDynamicSectionor* compass = Compass();
    if (!compass || !compass->RightClick()) return "(no menu)";
    QARDlgContextualMenu* menu = compass->GetLastContextualMenu();
    QARDialog* found = menu ? menu->FindDialog(item.c_str()) : nullptr;
    return found ? found->GetTitle().str() : "(no item)";
  }
  void Choose(const char* plugin) {
    ASSERT_NE(Compass(), nullptr);
    ASSERT_TRUE(Compass()->RightClick(Item(plugin).c_str())) << "the menu offers " << Item(plugin);
  }
};

TEST_F(SectioningPluginsTest, TheMenuListsThePlugInsWhoseVariableIsDefinedOrWhoNameNone) {
  ASSERT_NE(Start(), nullptr);
  const Strings items = MenuItems();
  auto offers = [&](const char* plugin) { return std::find(items.begin(), items.end(), Item(plugin)) != items.end(); };
  EXPECT_TRUE(offers(kListed));
  EXPECT_TRUE(offers(kGated)) << "its variable is defined";
  EXPECT_FALSE(offers(kHidden)) << "its variable is not";
}

TEST_F(SectioningPluginsTest, AnItemIsTitledFromItsPlugInsCatalogOrByItsName) {
  QARSetSessionMessage(kListed, "Title", "Measure the section");
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(TitleOf(Item(kListed)), "Measure the section");
  EXPECT_EQ(TitleOf(Item(kGated)), Item(kGated)) << "without a title of its own";
}

TEST_F(SectioningPluginsTest, APlugInChosenAfterAClickStartsWithTheSectionAndTheClickedPath) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &at, kAlongAxisKey), nullptr);  // across the axis at z = 15
  Choose(kListed);
  EXPECT_EQ(Events(), (Strings{std::string("start ") + kListed + " 15 Pad.2"}));
}

TEST_F(SectioningPluginsTest, APlugInChosenAfterThePlaneMovedAnotherWayGetsNoPath) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &at, kAlongAxisKey), nullptr);
  ASSERT_NE(Compass(), nullptr);
  Compass()->SetAbsPlane(QARMathPlane({0, 0, 7}, {1, 0, 0}, {0, 1, 0}));
  Choose(kListed);
  EXPECT_EQ(Events(), (Strings{std::string("start ") + kListed + " 7 -"}));
}

TEST_F(SectioningPluginsTest, TheRunningPlugInIsLetGoWhenAnotherStartsAndWhenTheCommandEnds) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &at, kAlongAxisKey), nullptr);
  Choose(kListed);
  Choose(kGated);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Events(), (Strings{std::string("start ") + kListed + " 15 Pad.2", std::string("release ") + kListed,
                               std::string("start ") + kGated + " 15 Pad.2", std::string("release ") + kGated}));
}

}  // namespace

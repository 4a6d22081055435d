// The user's paths through the dynamic sectioning from its start by name to its end: the cursor
// over elements placing the symbol, clicks moving the section, a plug-in started from the
// compass's menu with the section and the clicked path, a command stacked over it keeping the
// section, and Escape taking everything away with the part and the journal as they were.
#include <gtest/gtest.h>

#include "SectioningPlugins.h"

namespace {

using Strings = std::vector<std::string>;
using sectioningplugins::Events;
using sectioningplugins::kListed;

class SectioningFlowsTest : public SectioningScenarioTest {
 protected:
  void SetUp() override {
    SectioningScenarioTest::SetUp();
    sectioningplugins::Register();
  }
};

// Hover over the box's top face with the face key: the symbol stands on the top plane through the
// cursor, facing the user; a click there moves the section and hides the symbol; a click across
// the cylinder with the axis key moves the section again, perpendicular to its axis; the plug-in
// chosen from the menu starts on that section with the path clicked; a command started over the sectioning
// keeps the section and, once escaped, the compass takes clicks again; Escape ends, releasing the
// plug-in and taking the symbol away, with the part as it was and nothing journaled.
TEST_F(SectioningFlowsTest, HoverClickAgainAPlugInAStackedCommandThenEscape) {
  const std::string before = QARModelFingerprint(box.part);
  const size_t journal = QARMacroJournal::GetLines().size();
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(CompassShown());
  EXPECT_FALSE(SymbolShown());

  const QARMathPoint onTop(30, 25, 20);
  Hover(box.pad, "Top", &onTop, kFaceKey);
  ASSERT_TRUE(SymbolShown());
  EXPECT_NEAR(SymbolOrigin().GetZ(), 20.0, 1e-3);
  EXPECT_TRUE(Parallel(SymbolNormal(), QARMathVector(0, 0, 1)));
  EXPECT_GE(SymbolNormal() * Sight(), -1e-6);

  ASSERT_NE(Click(box.pad, "Top", &onTop, kFaceKey), nullptr);
  QARMathPlane section;
  ASSERT_TRUE(SectionPlane(section));
  EXPECT_NEAR(section.GetOrigin().GetZ(), 20.0, 1e-3);
  EXPECT_TRUE(Parallel(section.GetNormal(), QARMathVector(0, 0, 1)));
  EXPECT_FALSE(SymbolShown());

  const QARMathPoint across(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &across, kAlongAxisKey), nullptr);
  ASSERT_TRUE(SectionPlane(section));
  EXPECT_NEAR(section.GetOrigin().GetZ(), 15.0, 1e-3);
  EXPECT_TRUE(Parallel(section.GetNormal(), QARMathVector(0, 0, 1)));

  const Strings items = MenuItems();
  ASSERT_FALSE(items.empty());
  EXPECT_NE(std::find(items.begin(), items.end(), std::string("Plugin ") + kListed), items.end());
  ASSERT_TRUE(Compass()->RightClick((std::string("Plugin ") + kListed).c_str()));
  EXPECT_EQ(Events(), (Strings{std::string("start ") + kListed + " 15 Pad.2"}));

  QARStackedCommand::StartOverRunning();
  EXPECT_TRUE(CompassShown()) << "the running plug-in keeps the section";
  QARCommandSelector::Get().CancelInnermostCommand();
  ASSERT_TRUE(Running());
  EXPECT_TRUE(CompassShown());
  ASSERT_NE(Click(box.pad, "Top", &onTop, kFaceKey), nullptr) << "the section takes clicks again";
  ASSERT_TRUE(SectionPlane(section));
  EXPECT_NEAR(section.GetOrigin().GetZ(), 20.0, 1e-3);

  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Events().back(), std::string("release ") + kListed);
  EXPECT_EQ(Symbol(), nullptr);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetLines().size(), journal);
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

}  // namespace

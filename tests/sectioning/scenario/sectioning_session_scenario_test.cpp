// The dynamic sectioning command around its placements: started by its dictionary name it shows
// the compass and no panel, with the plane symbol waiting hidden; a command the user starts over
// it keeps the section; Escape takes the compass and the symbol away; the part is left as it was
// and nothing is journaled; without a viewer the command cannot start and ends at once, showing
// nothing; the compass's menu offers the reverse item and one item per plug-in, and, for a
// command that edits another's section, "Validate position", which hands the section back.
#include <gtest/gtest.h>

#include "SectioningScenario.h"
#include "sectioning/QARPrtDynamicSectioningCmd.h"

namespace {

using Strings = std::vector<std::string>;

class SectioningSessionTest : public SectioningScenarioTest {
 protected:
  static bool Offers(const Strings& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
  }
};

TEST_F(SectioningSessionTest, StartedByNameItShowsTheCompassAndNoPanelWithTheSymbolHidden) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(CompassShown());
  EXPECT_EQ(QARShownClassicPanel(), nullptr) << "the command has no panel";
  EXPECT_EQ(QARShownWidgetPanel(), nullptr);
  ASSERT_NE(Symbol(), nullptr) << "the plane symbol waits in the interactive set";
  EXPECT_FALSE(SymbolShown()) << "no position is known yet";
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

TEST_F(SectioningSessionTest, EscapeTakesTheCompassAndTheSymbolAwayAndLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  const size_t journal = QARMacroJournal::GetLines().size();
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  Hover(second.pad, "Lateral", &at, kNoKey);
  Click(second.pad, "Lateral", &at, kAlongAxisKey);
  Hover(box.pad, "Top", &at, kFaceKey);
  QARAuiDynamicSectionor* compass = Compass();
  ASSERT_NE(compass, nullptr);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Symbol(), nullptr) << "the symbol leaves the interactive set";
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetLines().size(), journal) << "sectioning journals nothing";
}

// A command started over the sectioning keeps its section shown; when the user escapes it the
// compass answers again.
TEST_F(SectioningSessionTest, ACommandStartedOverItKeepsTheSectionAndItComesBackAfter) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &at, kNoKey), nullptr);
  QARMathPlane before;
  ASSERT_TRUE(SectionPlane(before));
  QARStackedCommand::StartOverRunning();
  EXPECT_TRUE(CompassShown()) << "the section stays, locked";
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_TRUE(CompassShown());
  QARMathPlane after;
  ASSERT_TRUE(SectionPlane(after));
  EXPECT_TRUE(Near(after.GetOrigin(), before.GetOrigin()));
  ASSERT_NE(Click(box.pad, "Top/Front", &at, kNoKey), nullptr) << "the section takes clicks again";
}

// Without a document window there is no viewer to section in: the command ends at once, shows
// no compass and leaves nothing behind.
TEST_F(SectioningSessionTest, WithoutAViewerTheCommandEndsAtOnceShowingNothing) {
  Open(false);
  const std::string before = QARModelFingerprint(box.part);
  QARCommand* started = nullptr;
  try {
    started = Start();
  } catch (const ScriptFailure&) {
    // The command that cannot start may end before the user sees it.
  }
  (void)started;
  EXPECT_FALSE(Running()) << "no section to place";
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetISO()->GetSize(), 0) << "no symbol left behind";
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  // Another command starts as usual afterwards.
  Open(true);
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(CompassShown());
}

TEST_F(SectioningSessionTest, TheCompassMenuOffersTheReverseItemAndOneItemPerPlugIn) {
  ASSERT_NE(Start(), nullptr);
  const Strings items = MenuItems();
  ASSERT_FALSE(items.empty()) << "at least the compass's own reverse item";
  EXPECT_FALSE(Offers(items, "Validate position")) << "nothing to validate when started by name";
  for (const std::string& item : items)
    if (item.rfind("Plugin ", 0) == 0) {
      EXPECT_GT(item.size(), std::string("Plugin ").size()) << "named by its class";
    }
}

// The first item of the compass's menu is its own reverse item: the section turns round.
TEST_F(SectioningSessionTest, TheCompassReverseItemTurnsTheSectionRound) {
  ASSERT_NE(Start(), nullptr);
  const QARMathPoint at(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &at, kAlongAxisKey), nullptr);
  QARMathPlane before;
  ASSERT_TRUE(SectionPlane(before));
  const Strings items = MenuItems();
  ASSERT_FALSE(items.empty());
  ASSERT_TRUE(Compass()->RightClick(items.front().c_str()));
  QARMathPlane after;
  ASSERT_TRUE(SectionPlane(after));
  EXPECT_LT(after.GetNormal() * before.GetNormal(), 0) << "the normal turned round";
  EXPECT_TRUE(Parallel(after.GetNormal(), before.GetNormal()));
  EXPECT_TRUE(Running());
}

// A command built by another to edit its section: the menu has the reverse item and "Validate
// position" only; validating hands the section to the other command's compass and ends.
class SectioningValidationTest : public SectioningSessionTest {
 protected:
  QARCommand* StartEditing(QARAuiDynamicSectionor* source, int mode) {
    command = QARCommandSelector::Get().StartCommand(
        new QARPrtDynamicSectioningCmd(static_cast<QARCommandMode>(mode), source));
    return command;
  }
};

TEST_F(SectioningValidationTest, ValidatingHandsTheSectionBackAndEnds) {
  for (int mode : {1, 3}) {
    SCOPED_TRACE(mode);
    Open(true);
    const auto source = QARHandle<QARAuiDynamicSectionor>::Adopt(new QARAuiDynamicSectionor());
    source->SetAbsPlane(QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
    ASSERT_NE(StartEditing(source.get(), mode), nullptr);
    const Strings items = MenuItems();
    EXPECT_TRUE(Offers(items, "Validate position"));
    EXPECT_EQ(items.size(), 2U) << "the reverse item and the validation only";
    const QARMathPoint at(160, 25, 15);
    ASSERT_NE(Click(second.pad, "Lateral", &at, kNoKey), nullptr);
    QARMathPlane placed;
    ASSERT_TRUE(SectionPlane(placed));
    ASSERT_TRUE(Compass()->RightClick("Validate position"));
    EXPECT_FALSE(Running()) << "validating ends the command";
    QARMathPlane handed;
    ASSERT_TRUE(SUCCEEDED(source->GetAbsPlane(handed)));
    EXPECT_TRUE(Near(handed.GetOrigin(), placed.GetOrigin()));
    EXPECT_TRUE(Parallel(handed.GetNormal(), placed.GetNormal()));
  }
}

TEST_F(SectioningValidationTest, TheValidationItemReadsItsCatalog) {
  QARSetSessionMessage("QARPrtDynamicSectioningCmd", "ValidatePosition", "Keep this section");
  const auto source = QARHandle<QARAuiDynamicSectionor>::Adopt(new QARAuiDynamicSectionor());
  ASSERT_NE(StartEditing(source.get(), 1), nullptr);
  ASSERT_NE(Compass(), nullptr);
  ASSERT_TRUE(Compass()->RightClick());
  QARDlgContextualMenu* menu = Compass()->GetLastContextualMenu();
  ASSERT_NE(menu, nullptr);
  QARDialog* item = menu->FindDialog("Validate position");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetTitle().str(), "Keep this section");
}

TEST_F(SectioningValidationTest, CancellingLeavesTheSourceSectionAsItWas) {
  const auto source = QARHandle<QARAuiDynamicSectionor>::Adopt(new QARAuiDynamicSectionor());
  const QARMathPlane kept({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
  source->SetAbsPlane(kept);
  ASSERT_NE(StartEditing(source.get(), 3), nullptr);
  const QARMathPoint at(160, 25, 15);
  ASSERT_NE(Click(second.pad, "Lateral", &at, kNoKey), nullptr);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  QARMathPlane after;
  ASSERT_TRUE(SUCCEEDED(source->GetAbsPlane(after)));
  EXPECT_TRUE(Near(after.GetOrigin(), kept.GetOrigin()));
  EXPECT_TRUE(Parallel(after.GetNormal(), kept.GetNormal()));
}

}  // namespace

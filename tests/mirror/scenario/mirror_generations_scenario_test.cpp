// The same gestures give the same macro with either panel, and the macro replays to the same part:
// a mirror of a list made, its objects changed, its option set, its element changed and OK; then
// its edit.
#include <gtest/gtest.h>

#include <array>

#include "MirrorScenario.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorGenerationsScenarioTest : public MirrorScene {
 protected:
  // The macro lines of the session with the numbers of automation names left out, each run of
  // equal lines written once: a call repeated alike replays to the same part.
  static Strings Macro() {
    Strings lines;
    for (const std::string& line : QARMacroJournal::GetLines())
      lines.push_back(std::regex_replace(line, std::regex("([A-Za-z])[0-9]+"), "$1#"));
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
  }
  // The user's gestures on the panel of the generation set.
  void PlayCreation() {
    Start(kMirrorOfList);
    user->Pick("Plane.YZ");
    ClickObjectsField();
    user->Pick("Pad.1");
    CheckKeepSpec(true);
    user->Pick("Boss");
    user->Pick("Stud");
    user->Pick("Boss");
    RemoveListed(1);
    user->Pick("Boss");
    ClickElementField();
    user->Pick("Plane.Mid");
    user->OK();
  }
};

TEST_F(MirrorGenerationsScenarioTest, BothPanelsJournalTheSameCreationAndItReplays) {
  std::array<Strings, 2> macros;
  for (const Generation g : {Generation::Classic, Generation::Widget}) {
    SCOPED_TRACE(g == Generation::Classic ? "classic" : "widget");
    MakeScene();
    generation = g;
    PlayCreation();
    ASSERT_FALSE(Running());
    ASSERT_NE(Mirror(), nullptr);
    EXPECT_TRUE(ShownKeys().empty());
    macros[g == Generation::Widget ? 1 : 0] = Macro();
    ExpectTheJournalReplaysToThePartMade();
  }
  EXPECT_FALSE(macros[0].empty());
  EXPECT_EQ(macros[0], macros[1]);
}

TEST_F(MirrorGenerationsScenarioTest, BothPanelsJournalTheSameEditAndItReplays) {
  std::array<Strings, 2> macros;
  for (const Generation g : {Generation::Classic, Generation::Widget}) {
    SCOPED_TRACE(g == Generation::Classic ? "classic" : "widget");
    MakeScene();
    generation = g;
    QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
    ASSERT_NE(mirror, nullptr);
    prt_mirror_as_result = 1;
    QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
    OpenEdit(mirror->GetName().str());
    user->Pick("Plane.Mid");
    ClickObjectsField();
    user->Pick("Boss");
    CheckKeepSpec(false);
    user->OK();
    ASSERT_FALSE(Running());
    EXPECT_TRUE(ShownKeys().empty());
    macros[g == Generation::Widget ? 1 : 0] = Macro();
    ExpectTheJournalReplaysToThePartMade();
  }
  EXPECT_EQ(macros[0], macros[1]);
}

}  // namespace

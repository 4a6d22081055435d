// Editing a close surface through the host, with either panel generation, and what its journal
// replays: the edit opens the definition on the feature with its surface shown and OK available;
// Cancel gives the part back as it was; OK keeps the new surface and journals it; the macro of a
// creation and an edit rebuilds the same model, and both generations write the same journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CloseSurfaceScenario.h"
#include "testkit/QARJournalReplay.h"

namespace {

using CloseSurfaceEditScenarioTest = CloseSurfaceScenarioTest;

TEST_P(CloseSurfaceEditScenarioTest, TheEditOpensTheDefinitionOnTheFeatureWithItsSurface) {
  MakeClose();
  const int mark = NextItem();
  Edit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), "QARPrtModifyCloseCom");
  EXPECT_TRUE(Running());
  EXPECT_EQ(Closes().size(), 1u);
  EXPECT_EQ(Shown(), Named("Surface.Box"));
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(CloseMethods(mark).empty()) << "the edit makes nothing";
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(Running());
}

TEST_P(CloseSurfaceEditScenarioTest, CancelGivesThePartBackAsItWasWithItsJournal) {
  MakeClose();
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Edit();
  user->Pick("Surface.2");
  ASSERT_TRUE(Closes("Surface.2"));
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_TRUE(Closes("Surface.Box"));
  EXPECT_FALSE(PanelShown());
}

TEST_P(CloseSurfaceEditScenarioTest, OKKeepsTheNewSurfaceAndJournalsIt) {
  MakeClose();
  const int mark = NextItem();
  Edit();
  user->Pick("Surface.Round");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Closes("Surface.Round"));
  EXPECT_EQ(CloseMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(ShownKeys().empty());
}

// The edit of a volume close surface works the same.
TEST_P(CloseSurfaceEditScenarioTest, TheEditOfAVolumeCloseSurfaceKeepsItsContext) {
  MakeScene(true);
  MakeClose("Surface.Box", "Volume");
  const std::string before = Fingerprint();
  Edit();
  EXPECT_EQ(Shown(), Named("Surface.Box"));
  EXPECT_TRUE(OKOffered());
  user->Pick("Surface.2");
  EXPECT_TRUE(Closes("Surface.2"));
  user->Cancel();
  EXPECT_EQ(Fingerprint(), before);
}

TEST_P(CloseSurfaceEditScenarioTest, TheMacroOfACreationAndAnEditRebuildsTheModel) {
  for (const bool volume : {false, true}) {
    SCOPED_TRACE(volume ? "volume" : "part");
    MakeScene(volume);
    MakeClose("Surface.2", volume ? "Volume" : nullptr);
    Edit();
    user->Pick("Surface.Box");
    user->OK();
    ASSERT_FALSE(Running());
    QARSetVidDisplayRequired(false);
    ExpectTheMacroReplaysOn([this, volume] { MakeScene(volume); });
    EXPECT_TRUE(Closes("Surface.Box"));
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, CloseSurfaceEditScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The same acts on either panel write the same journal.
TEST_F(CloseSurfaceScene, BothPanelGenerationsJournalTheSame) {
  std::vector<Strings> journals;
  for (const Generation played : {Generation::Classic, Generation::Widget}) {
    generation = played;
    MakeScene();
    Start();
    user->Pick("Surface.2");
    user->Pick("Surface.Box");
    user->OK();
    Edit();
    user->Pick("Surface.Round");
    user->OK();
    ASSERT_FALSE(Running());
    journals.push_back(Journal());
  }
  EXPECT_EQ(journals[1], journals[0]);
  EXPECT_EQ(CloseMethods(), (Strings{"AddNewCloseSurface", "put_Surface", "put_Surface", "put_Surface"}));
}

// The widget's selector indicator is shown while the command is active.
TEST_F(CloseSurfaceScene, TheWidgetSelectorIndicatorIsShownWhileTheCommandIsActive) {
  generation = Generation::Widget;
  Start();
  auto* selector = QARWidgetControl<QARKstVidSelectorBase>(kWidgetField);
  ASSERT_NE(selector, nullptr);
  EXPECT_TRUE(selector->GetIndicatorVisibility());
  user->Cancel();
}

}  // namespace

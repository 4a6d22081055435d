// The other ways into the user pattern's definition: the run-command extension the stacked
// shape-design context asks starts it on the pattern over the running command and ends with it;
// and the texts of the command and of its panels come from their own catalogs first.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"

namespace {

using UserPatternRunScenarioTest = UserPatternScenarioTest;

TEST_P(UserPatternRunScenarioTest, TheRunCommandStartsTheUserDefinitionOnThePatternAndEndsWithIt) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const std::string before = QARModelFingerprint(box.part);
    QARSetVidDisplayRequired(Widget());
    QARCommand* run = user->Run("UserPattern.1");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(run));
    QARPrtModifyCmd* definition = Definition();
    ASSERT_NE(definition, nullptr);
    EXPECT_STREQ(definition->IsA(), "QARPrtModifyUserPatternCommand");
    EXPECT_EQ(definition->GiveMyFeature().get(), QARISpecObject_var(pattern).get());
    EXPECT_TRUE(user->Panel().IsOpen());
    EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
    PickPosition("Points.2");
    if (ok)
      user->OK();
    else
      user->Cancel();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(run));
    if (!ok) {
      EXPECT_EQ(QARModelFingerprint(box.part), before);
    }
  }
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.2"}));
}

TEST_P(UserPatternRunScenarioTest, TheTextsComeFromTheirOwnCatalogsFirst) {
  QARPrtModifyCmd* definition = OpenEdit();
  ASSERT_NE(definition, nullptr);
  EXPECT_STREQ(definition->GetResourceFilename(0), "QARPrtModifyUserPatternCommand");
  if (Widget()) {
    ASSERT_NE(WidgetOfDialog(), nullptr);
    EXPECT_EQ(WidgetOfDialog()->GetResourceFilename(0), QARString("QARPrtUserPatternPanelVidWidget"));
  } else {
    ASSERT_NE(ClassicPanel(), nullptr);
    EXPECT_EQ(ClassicPanel()->GetResourceFilename(0), QARString("QARPrtCreateUserPatternPanel"));
    EXPECT_EQ(ClassicPanel()->GetResourceFilename(1), QARString("QARPrtCreatePatternPanel"));
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternRunScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

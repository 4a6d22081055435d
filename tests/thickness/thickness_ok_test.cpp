// OK of a thickness whose update leaves faces out: the user keeps them ignored, or they are taken
// out again and the thickness is updated without them.
#include <gtest/gtest.h>

#include "ThicknessScenario.h"

namespace {

class ThicknessOKTest : public ThicknessScenarioTest {};

TEST_F(ThicknessOKTest, FacesTheUpdateIgnoredAreKeptOnYesAndTakenOutOnNo) {
  struct Case {
    const char* name;
    bool yes;
    int ignored;
  };
  for (const Case& c : {Case{"yes", true, 1}, Case{"no", false, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NE(StartThickness(), nullptr);
    user->PickCell("face", "Top");
    const QARIThick_var thick = Thick();
    QARShellThicknessUpdateControl::IgnoreOnNextUpdate(QARISpecObject_var(ThicknessFeature()),
                                                       thick->GetFacesToThicken()[1], 1);
    QARScriptedUser::Answer(c.yes);
    user->OK();
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"Ignore"});
    EXPECT_EQ(thick->GetIgnoredFacesCount(), c.ignored);
    EXPECT_TRUE(ThicknessFeature()->IsSelfUpToDate()) << "the thickness is updated as it is left";
    EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr);
  }
}

}  // namespace

// OK of a thickness whose update leaves faces out: the user keeps them ignored, or they are taken
// out again and the thickness is updated without them.
#include <gtest/gtest.h>

#include "ThicknessScenario.h"

namespace {

class ThicknessOKTest : public ThicknessScenarioTest {};

TEST_F(ThicknessOKTest, FacesTheUpdateIgnoredAreKeptOnYesAndTakenOutOnNo) {
  for (const IgnoredAtOK& c : kIgnoredAtOK) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NE(StartThickness(), nullptr);
    user->PickCell("face", "Top");
    const QARIThick_var thick = Thick();
    OKWithAFaceTheUpdateIgnores(thick->GetFacesToThicken()[1], c.yes);
    EXPECT_EQ(thick->GetIgnoredFacesCount(), c.ignored);
  }
}

}  // namespace

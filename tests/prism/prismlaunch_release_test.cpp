// A creation command that the host makes and then releases by delayed destruction, without ever
// starting it, leaves nothing alive once the session is reset, whatever ran before in the process.
#include <gtest/gtest.h>

#include "qar/engine.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"

namespace {

class CreationReleaseTest : public QARSessionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CreationReleaseTest, AReleasedCreationCommandLeavesNothingAfterTheSession) {
  QARBaseUnknown* command = QARClassDictionary::Get().CreateByName(GetParam());
  ASSERT_NE(dynamic_cast<QARCommand*>(command), nullptr);
  command->RequestDelayedDestruction();

  QARResetSession();

  EXPECT_EQ(LiveObjectsSinceStart(), 0);
}

INSTANTIATE_TEST_SUITE_P(Creations, CreationReleaseTest,
                         ::testing::Values("QARPrtCreatePrtPadCom", "QARPrtCreatePrtPocketCom", "QARPrtCreatePadDFCom",
                                           "QARPrtCreateShaftCom", "QARPrtCreatePrtGrooveCom"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

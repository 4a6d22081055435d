// A pad or pocket started over a face of the solid selected in the view takes the face as its
// profile, and its journal says so: the macro replayed on the same part makes the same prism.
#include <gtest/gtest.h>

#include <string>

#include "support/LaunchFixture.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARScriptedUser.h"

namespace prismlaunch {
namespace {

using LaunchFaceReplayTest = LaunchTest;

TEST_F(LaunchFaceReplayTest, AFacePreselectedInTheViewIsTheProfileTheJournalReplays) {
  for (const char* command : {"QARPrtCreatePrtPadCom", "QARPrtCreatePrtPocketCom"}) {
    SCOPED_TRACE(command);
    SetUp();
    QARPreselectInView(box.pad, "Top");
    ASSERT_TRUE(Start(command));
    QARScriptedUser(box.part).OK();
    const std::string made = QARModelFingerprintWithoutDisplay(box.part);
    EXPECT_NE(made.find("Elements = [Pad.1:Top]"), std::string::npos) << made;

    QARReplayJournalOnAFreshScene(box.part,
                                  [] {
                                    const QARTestBoxPart fresh = QARBuildBoxPart();
                                    QARAddSketch(fresh.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
                                    QARIPrtPart_var(fresh.part)->SetCurrentFeature(QARISpecObject_var(fresh.pad));
                                    return fresh.part;
                                  },
                                  {.fingerprint = QARModelFingerprintWithoutDisplay, .upToDate = false});
    TearDown();
  }
}

}  // namespace
}  // namespace prismlaunch

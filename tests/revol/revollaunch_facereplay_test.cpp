// A shaft or groove started over a face of the solid selected in the view takes the face as its
// profile (an edge picked for its axis), and its journal says so: the macro replayed on the same part makes the same
// revolution.
#include <gtest/gtest.h>

#include <string>

#include "qar/features/update.h"
#include "revollaunch_fixture.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace revollaunch {
namespace {

using RevolFaceReplayTest = RevolLaunchTest;

TEST_F(RevolFaceReplayTest, AFacePreselectedInTheViewIsTheProfileTheJournalReplays) {
  for (const char* command : {"QARPrtCreatePrtShaftCom", "QARPrtCreatePrtGrooveCom"}) {
    SCOPED_TRACE(command);
    SetUp();
    QARPreselectInView(box.pad, "Top");
    ASSERT_TRUE(Start(command));
    ASSERT_TRUE(QARPickInView(box.pad, "Bottom/Front"));
    QARScriptedUser(box.part).OK();
    // The scene's second sketch waits for an update that the replay runs.
    QARMfRunUpdate(box.part);
    const std::string made = QARModelFingerprintWithoutDisplay(box.part);
    EXPECT_NE(made.find("Elements = [Pad.1:Top]"), std::string::npos) << made;

    QARReplayJournalOnAFreshScene(
        box.part,
        [] {
          const QARTestBoxPart fresh = QARBuildBoxPart();
          QARSpecObject* freshSketch = QARAddSketch(fresh.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
          freshSketch->SetAttribute("Axis", QARBaseUnknown_var(Featurized(fresh.pad, "Bottom/Front").get()));
          QARIPrtPart_var(fresh.part)->SetCurrentFeature(QARISpecObject_var(fresh.pad));
          return fresh.part;
        },
        {.fingerprint = QARModelFingerprintWithoutDisplay, .upToDate = false});
    TearDown();
  }
}

}  // namespace
}  // namespace revollaunch

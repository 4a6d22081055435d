// A sketch-based creation started over a surface of the shape design selected before it: the new
// pad, pocket, shaft or groove takes the surface as its profile, and the journal of the creation,
// replayed on the part as the command found it, makes the same feature in the same place.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

struct SurfaceCreation {
  const char* command;
  bool revolution;  // an edge of the pad is then picked for its axis
};

void PrintTo(const SurfaceCreation& creation, std::ostream* out) { *out << creation.command; }

class SketchBasedSurfaceReplayTest : public QARSessionTest, public ::testing::WithParamInterface<SurfaceCreation> {
 protected:
  // The sample part with a tube of the shape design beside the pad, in an open editor.
  static QARSamplePart MakePart() {
    QARSamplePart sample = QARBuildSamplePart();
    auto* tube = new QARBody;
    const QARMathDirection up(0, 0, 1);
    const QARMathPoint bottom(150, 25, 0), top(150, 25, 20);
    tube->AddFace(new QARCylinder(QARMathLine(bottom, up), 10.0),
                  {tube->AddCircle(bottom, up, 10.0, "Lower"), tube->AddCircle(top, up, 10.0, "Upper")}, "Side");
    QARSpecObject* surface = QARAddTestFeature(sample.part, "GSMFeature", "Surface.Tube");
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(tube));
    QARSceneBuilder::SetUpToDate(surface);
    QARFrmEditor::OpenEditor(sample.part);
    return sample;
  }
  // The part without the vector of a direction that has no element: the definition command and
  // its 3D objects derive it from the profile's support, and no macro line carries it.
  static std::string Made(QARSpecObject* part) {
    return std::regex_replace(QARModelFingerprintWithoutDisplay(part), std::regex(" *Vector = [^\\n]*\\n"), "");
  }
};

TEST_P(SketchBasedSurfaceReplayTest, TheJournalMakesTheFeatureOfThePreselectedSurface) {
  const QARSamplePart sample = MakePart();
  QARSpecObject* surface = sample.part->FindByName("Surface.Tube");
  ASSERT_NE(surface, nullptr);
  QARMacroJournal::StartRecording();
  QARPreselect(surface);
  QARCommand* command = QARCommandSelector::Get().StartCommand(GetParam().command);
  ASSERT_NE(command, nullptr);
  if (GetParam().revolution) {
    ASSERT_TRUE(QARPickInView(sample.pad, "Bottom/Front"));
  }
  QARScriptedUser(sample.part).OK();
  ASSERT_FALSE(QARCommandSelector::Get().IsRunning(command));
  const std::string made = Made(sample.part);
  ASSERT_NE(made.find("Elements = [Surface.Tube]"), std::string::npos) << made;
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const std::vector<std::string> journal = QARMacroJournal::GetLines();
  QARMacroJournal::StopRecording();

  const QARSamplePart fresh = MakePart();
  EXPECT_EQ(script.Replay(fresh.part), "") << testing::PrintToString(journal);
  EXPECT_EQ(Made(fresh.part), made) << testing::PrintToString(journal);
}

INSTANTIATE_TEST_SUITE_P(Creations, SketchBasedSurfaceReplayTest,
                         ::testing::Values(SurfaceCreation{"QARPrtCreatePrtPadCom", false},
                                           SurfaceCreation{"QARPrtCreatePrtPocketCom", false},
                                           SurfaceCreation{"QARPrtCreatePrtShaftCom", true},
                                           SurfaceCreation{"QARPrtCreatePrtGrooveCom", true}),
                         [](const ::testing::TestParamInfo<SurfaceCreation>& info) {
                           return std::string(info.param.command).substr(std::string("QARPrtCreatePrt").size());
                         });

}  // namespace

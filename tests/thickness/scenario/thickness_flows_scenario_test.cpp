// The user's paths through the thickness command from start to end, in either panel and either
// generation of its panels: the state it is in, the faces its lists hold, whether OK is offered,
// the messages it shows and the journal lines each step writes, in their order; in the part and
// in the volume context; made new, cancelled and edited.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../thickening/ThickeningFlowsScenario.h"
#include "ThicknessPanelControls.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

using Control = QARPanelControl;

const ThickeningFlowsKind kThicknessFlows{
    {"QARPrtModifyThickCom", "Thickness"}, kThicknessMethods, {"ReferenceElement", "SupportSelector"}};

// The thickening scene with the volume "Volume.1" beside the box.
class ThicknessFlowsScenarioTest : public ThickeningFlowsScenarioTest {
 protected:
  ThicknessFlowsScenarioTest() : ThickeningFlowsScenarioTest(kThicknessFlows) {}
  void TearDown() override {
    QARPrtRecordServices::SetRecordMode(false);
    ThickeningFlowsScenarioTest::TearDown();
  }

  // The older generation of panels: the host records and grants only level 2 of the thickness's
  // record level.
  static void OlderPanels() {
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel("PartThickness_TQZVersion", 2);
  }

  QARSpecObject* ThicknessObject() const { return KindFeature(); }
  QARIThick_var Thick() const { return QARIThick_var(ThicknessObject()); }

  Strings FacesToThicken() const { return Thick() ? Labels(Thick()->GetFacesToThicken()) : Strings{"(none)"}; }
  Strings OtherFaces() const { return Thick() ? Labels(Thick()->GetOtherThicknessFaces()) : Strings{"(none)"}; }

  bool AssembleResultChecked() const {
    if (Widget()) {
      auto* box = QARWidgetControl<QARVidCtlButton>("AssembleResultChkBox");
      return box && box->GetCheckState() == QARVidChecked;
    }
    auto* check = QARClassicControl<QARDlgCheckButton>("Assemble Result");
    return check && check->GetState() == QARDlgCheck;
  }
  static int AssembleResultSensitivity() {
    QARDialog* check = QARShownClassicControl("Assemble Result");
    return check ? check->GetSensitivity() : 0;
  }
};

// With the older panels the command starts in the field of the faces thickened by the default
// thickness, OK withheld until there is such a face. A pick adds a face, the same face picked
// again withdraws it with the same reference, and OK follows the list; OK ends with the faces left.
TEST_P(ThicknessFlowsScenarioTest, OlderPanelsOfferOKOnlyWhileAFaceIsThickened) {
  OlderPanels();
  Start();
  ASSERT_TRUE(Thick());
  EXPECT_EQ(QARMacroJournal::GetLines(), Strings{"thickness1 = part1.AddNewThickness(Nothing, 1)"});
  EXPECT_EQ(State(), "SecondState");
  EXPECT_FALSE(QARShownOKOffered());

  PickFace("Top");
  EXPECT_EQ(FacesToThicken(), Strings{"Top"});
  EXPECT_TRUE(QARShownOKOffered());
  ClickField(kDefaultFaces);
  PickFace("Top");
  EXPECT_EQ(FacesToThicken(), Strings{});
  EXPECT_FALSE(QARShownOKOffered());
  ClickField(kDefaultFaces);
  PickFace("Front");
  EXPECT_TRUE(QARShownOKOffered());
  EXPECT_EQ(
      QARMacroJournal::GetLines(),
      (Strings{"thickness1 = part1.AddNewThickness(Nothing, 1)", "thickness1.AddFaceToThicken ref(reference1)",
               "thickness1.WithdrawFaceToThicken ref(reference1)", "thickness1.AddFaceToThicken ref(reference2)"}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FacesToThicken(), Strings{"Front"});
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// With the older panels a face of its own thickness is journaled by the face alone; the same face
// picked in the other field is refused ("PrtFilletInp12") and changes nothing. The macro replays
// to the thickness made.
TEST_P(ThicknessFlowsScenarioTest, AFaceWithItsOwnThicknessIsJournaledByTheFaceAloneAndRefusedInTheOtherField) {
  OlderPanels();
  Start();
  PickFace("Top");
  ClickField(kOtherFaces);
  EXPECT_EQ(State(), "ThirdState");
  const int mark = Mark();
  PickFace("Front");
  EXPECT_EQ(OtherFaces(), Strings{"Front"});
  EXPECT_EQ(Calls(mark), Strings{"AddFaceWithDifferentThickness"});
  EXPECT_EQ(LineOf("AddFaceWithDifferentThickness"), "thickness1.AddFaceWithDifferentThickness ref(reference2)");

  const int refused = Mark();
  ClickField(kDefaultFaces);
  PickFace("Front");
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtFilletInp12"});
  EXPECT_EQ(FacesToThicken(), Strings{"Top"});
  EXPECT_EQ(OtherFaces(), Strings{"Front"});
  EXPECT_EQ(Calls(refused), Strings{});

  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheMacroReplaysOnAFreshScene();
}

// At the level 110 of the thickness the newer panels start in the field of the faces with their own thickness and stay
// there: every pick gets its own thickness, and OK is offered once one face has it.
TEST_P(ThicknessFlowsScenarioTest, NewerPanelsStartAndStayInTheOtherThicknessField) {
  QARMfAlgoConfigServices::SetCurrentLevel(ModifThicknessID, 110);
  Start();
  EXPECT_EQ(State(), "ThirdState");
  EXPECT_FALSE(QARShownOKOffered());
  PickFace("Top");
  EXPECT_EQ(State(), "ThirdState");
  PickFace("Front");
  EXPECT_EQ(OtherFaces(), (Strings{"Top", "Front"}));
  EXPECT_EQ(FacesToThicken(), Strings{});
  EXPECT_TRUE(QARShownOKOffered());
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceWithDifferentThickness", "AddFaceWithDifferentThickness"}));
  EXPECT_EQ(LineOf("AddFaceWithDifferentThickness", 2), "thickness1.AddFaceWithDifferentThickness ref(reference2)");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OtherFaces(), (Strings{"Top", "Front"}));
}

// In the volume context the thickness is made as a volume thickness; the first face picked on a
// volume gives the support, journaled before the face.
TEST_P(ThicknessFlowsScenarioTest, TheFirstFaceOfAVolumeGivesTheSupportJournaledBeforeTheFace) {
  OlderPanels();
  Start("Volume");
  ASSERT_TRUE(Thick());
  EXPECT_EQ(QARMacroJournal::GetLines(), Strings{"thickness1 = part1.AddNewVolumeThickness(Nothing, 1, 4, Nothing)"});
  const int mark = Mark();
  PickFace("Top", "Volume.1");
  EXPECT_EQ(FacesToThicken(), Strings{"Top"});
  EXPECT_EQ(Calls(mark), (Strings{"SetVolumeSupport", "AddFaceToThicken"}));
  user->OK();
  EXPECT_FALSE(Running());
}

// In the volume context the support the first face gave is shown; when the last face goes, the
// thickness has no support left and the field shows none, so that another volume may give one.
TEST_P(ThicknessFlowsScenarioTest, TheSupportOfAVolumeThicknessGoesWithItsLastFace) {
  OlderPanels();
  Start("Volume");
  PickFace("Top", "Volume.1");
  EXPECT_EQ(SupportShown(), volume);
  ClickField(kDefaultFaces);
  PickFace("Top", "Volume.1");
  EXPECT_EQ(FacesToThicken(), Strings{});
  EXPECT_EQ(SupportShown(), nullptr);
  const QARIShapeInOutAccess_var access(ThicknessObject());
  ASSERT_TRUE(access);
  EXPECT_FALSE(access->GetInputShape());
  PickFace("Bottom", "Volume.1");
  EXPECT_EQ(SupportShown(), volume);
  EXPECT_EQ(Calls(), (Strings{"AddNewVolumeThickness", "SetVolumeSupport", "AddFaceToThicken", "WithdrawFaceToThicken",
                              "SetVolumeSupport", "AddFaceToThicken"}));
  user->Cancel();
}

// In the volume context a new thickness offers the assemble-result option checked; an edit shows
// the thickness's own value, which the classic panel no longer lets the user change.
TEST_P(ThicknessFlowsScenarioTest, TheAssembleResultOptionIsOfferedCheckedToANewVolumeThicknessOnly) {
  OlderPanels();
  Start("Volume");
  EXPECT_TRUE(AssembleResultChecked());
  if (!Widget()) {
    EXPECT_EQ(AssembleResultSensitivity(), QARDlgEnable);
  }
  PickFace("Top", "Volume.1");
  user->OK();
  ASSERT_FALSE(Running());
  ASSERT_TRUE(Thick());
  Thick()->SetAssembleResult(0);

  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(ThicknessObject()->GetName().str()), nullptr);
  EXPECT_FALSE(AssembleResultChecked());
  if (!Widget()) {
    EXPECT_EQ(AssembleResultSensitivity(), QARDlgDisable);
  }
  user->Cancel();
}

// Cancel of the thickness the command made takes it away; an edit starts without a creation and
// its Cancel gives the thickness back as it was.
TEST_P(ThicknessFlowsScenarioTest, CancelTakesTheNewThicknessAwayAndAnEditStartsWithoutACreation) {
  OlderPanels();
  ExpectCancelTakesTheNewFeatureAway();

  const EditStart start = MadeWithTopThenEdited();
  EXPECT_TRUE(QARShownOKOffered());
  PickFace("Top");
  EXPECT_EQ(Calls(start.mark), Strings{"WithdrawFaceToThicken"});
  ExpectCancelLeavesThePartAsMade(start);
}

// A thickness of one face to thicken that cannot be computed: OK offers to extract its geometry, Yes
// keeps the thickness deactivated beside a set of the face's surface and its offset, and the macro of all that
// replays to the same part.
TEST_P(ThicknessFlowsScenarioTest, TheExtractionAcceptedAtOKIsJournaledAndReplays) {
  OlderPanels();
  Start();
  PickFace("Top");
  ExpectTheExtractionAcceptedAtOKReplays("The thickness cannot be computed.");
}

INSTANTIATE_TEST_SUITE_P(Generations, ThicknessFlowsScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

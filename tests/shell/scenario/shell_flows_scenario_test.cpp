// The user's paths through the shell command from start to end, in either panel: the state it is
// in after each gesture, the faces its lists hold, the messages it shows and the journal lines each
// step writes, in their order; in the part and in the volume context; made new and edited.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../thickening/ThickeningFlowsScenario.h"
#include "ShellPanelControls.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/features/draft.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/statecommand.h"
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

const ShellControl kSupport{"SupObjectFrame", "SupportSelector"};

const ThickeningFlowsKind kShellFlows{{"QARPrtModifyShellCom", "Shell"}, kShellMethods, kSupport};

// The thickening scene with the volume "Volume.1" beside the box; a fresh session also records
// its journal.
class ShellFlowsScenarioTest : public ThickeningFlowsScenarioTest {
 protected:
  ShellFlowsScenarioTest() : ThickeningFlowsScenarioTest(kShellFlows) {}
  void Open() {
    ThickeningFlowsScenarioTest::Open();
    QARMacroJournal::StartRecording();
  }
  QARCommand* EditShell() {
    QARSetVidDisplayRequired(Widget());
    QARCommand* command = user->Edit(ShellObject()->GetName().str());
    EXPECT_NE(command, nullptr);
    return command;
  }

  QARSpecObject* ShellObject() const { return KindFeature(); }
  QARIShell_var Shell() const { return QARIShell_var(ShellObject()); }

  static Strings Lines(int first) {
    const Strings all = QARMacroJournal::GetLines();
    return Strings(all.begin() + std::min<long>(first - 1, static_cast<long>(all.size())), all.end());
  }
  Strings FacesToRemove() const { return Shell() ? Labels(Shell()->GetFacesToRemove()) : Strings{"(no shell)"}; }
  Strings OtherFaces() const { return Shell() ? Labels(Shell()->GetOtherThicknessFaces()) : Strings{"(no shell)"}; }

  // Whether the user may change the support in the support field.
  bool SupportLocked() const {
    if (Widget()) {
      auto* field = QARWidgetControl<QARVidWidget>(kSupport.widget);
      return field && !field->GetEnableFlag();
    }
    auto* field = QARClassicControl<QARDialog>(kSupport.classic);
    return field && field->GetSensitivity() != QARDlgEnable;
  }
};

// Started by its name, the shell is made and journaled with the start thicknesses, and the command
// asks for the faces to remove. Each pick of a face in no list adds it, the same face picked again
// is withdrawn with the reference it was added with; the field stays the one filled. OK ends the
// command with the faces the user left.
TEST_P(ShellFlowsScenarioTest, EachPickTogglesAFaceToRemoveInItsFieldUntilOK) {
  Start();
  ASSERT_TRUE(Shell());
  EXPECT_EQ(QARMacroJournal::GetLines(), Strings{"shell1 = part1.AddNewShell(Nothing, 1, 0)"});
  EXPECT_EQ(State(), "SecondState");

  PickFace("Top");
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_EQ(State(), "SecondState");
  PickFace("Top");
  EXPECT_EQ(FacesToRemove(), Strings{});
  EXPECT_EQ(State(), "SecondState");
  PickFace("Front");
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (Strings{"shell1 = part1.AddNewShell(Nothing, 1, 0)", "shell1.AddFaceToRemove ref(reference1)",
                     "shell1.WithdrawFaceToRemove ref(reference1)", "shell1.AddFaceToRemove ref(reference2)"}));
  EXPECT_TRUE(QARShownMessageKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
  EXPECT_EQ(OtherFaces(), Strings{});
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The other-thickness field: its faces are journaled by the face alone (their thicknesses are no
// part of the shell's own line); a face to remove picked there leaves its list and joins none; the
// faces-to-remove field is asked for again by its click. The macro replays to the shell made.
TEST_P(ShellFlowsScenarioTest, TheOtherThicknessFieldJournalsItsFacesByTheFaceAloneAndTheMacroReplays) {
  Start();
  PickFace("Top");
  ClickField(kOtherFaces);
  EXPECT_EQ(State(), "ThirdState");
  const int mark = Mark();
  PickFace("Front");
  EXPECT_EQ(OtherFaces(), Strings{"Front"});
  EXPECT_EQ(State(), "ThirdState");
  EXPECT_EQ(Calls(mark), Strings{"AddFaceWithDifferentThickness"});
  EXPECT_EQ(LineOf("AddFaceWithDifferentThickness"), "shell1.AddFaceWithDifferentThickness ref(reference2)");

  PickFace("Top");
  EXPECT_EQ(FacesToRemove(), Strings{});
  EXPECT_EQ(OtherFaces(), Strings{"Front"});
  EXPECT_EQ(Calls(mark), (Strings{"AddFaceWithDifferentThickness", "WithdrawFaceToRemove"}));
  EXPECT_EQ(State(), "ThirdState");

  ClickField(kFacesToRemove);
  EXPECT_EQ(State(), "SecondState");
  PickFace("Bottom");
  EXPECT_EQ(FacesToRemove(), Strings{"Bottom"});
  EXPECT_EQ(Calls(mark), (Strings{"AddFaceWithDifferentThickness", "WithdrawFaceToRemove", "AddFaceToRemove"}));

  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheMacroReplaysOnAFreshScene();
}

// Refused picks: a face of another body does not suit the shell's solid ("PrtFilletInp6"); a listed
// face picked while another is marked for replacement ("PrtInt3"). Neither changes a list or
// writes a line, and the command stays in its field; the face in no list then replaces the marked
// one, its withdrawal journaled first.
TEST_P(ShellFlowsScenarioTest, RefusedPicksChangeNoListAndWriteNothing) {
  QARAddSecondBody(box.part);
  QARSceneBuilder::SetUpToDate(box.part);
  Start();
  PickFace("Top");
  int mark = Mark();
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtFilletInp6"});
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_EQ(Calls(mark), Strings{});
  EXPECT_EQ(State(), "SecondState");

  ASSERT_TRUE(QARReplaceListed(kFacesToRemove, Widget(), 1));
  PickFace("Top");
  EXPECT_EQ(QARShownMessageKeys(), (Strings{"PrtFilletInp6", "PrtInt3"}));
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_EQ(Calls(mark), Strings{});

  PickFace("Bottom");
  EXPECT_EQ(FacesToRemove(), Strings{"Bottom"});
  EXPECT_EQ(Calls(mark), (Strings{"WithdrawFaceToRemove", "AddFaceToRemove"}));
  EXPECT_EQ(LineOf("WithdrawFaceToRemove"), "shell1.WithdrawFaceToRemove ref(reference1)");
  user->OK();
  EXPECT_FALSE(Running());
}

// Cancel of the shell the command made takes it away. An edit starts on the shell as it is, with
// no creation, in the faces-to-remove field; its picks are journaled as the creation's were, and
// its Cancel gives the shell back as it was.
TEST_P(ShellFlowsScenarioTest, CancelTakesTheNewShellAwayAndAnEditStartsWithoutACreation) {
  ExpectCancelTakesTheNewFeatureAway();

  const EditStart start = MadeWithTopThenEdited();
  PickFace("Top");
  PickFace("Front");
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
  EXPECT_EQ(Calls(start.mark), (Strings{"WithdrawFaceToRemove", "AddFaceToRemove"}));
  ExpectCancelLeavesThePartAsMade(start);
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
}

// Each typed thickness is checked with the other: a pair that makes no wall ("PrtShellInp2"), a
// pair whose sum is negative ("PrtShellInp8"); the shell keeps the values typed.
TEST_P(ShellFlowsScenarioTest, EachTypedPairOfThicknessesIsChecked) {
  Start();
  PickFace("Top");
  user->Type(Name(kInside), "2");
  EXPECT_EQ(QARShownMessageKeys(), Strings{});
  user->Type(Name(kOutside), "-2");
  Strings shown = QARShownMessageKeys();
  EXPECT_EQ(shown.empty() ? "" : shown.back(), "PrtShellInp2");
  user->Type(Name(kInside), "-3");
  user->Type(Name(kOutside), "1");
  shown = QARShownMessageKeys();
  EXPECT_EQ(shown.empty() ? "" : shown.back(), "PrtShellInp8");
  EXPECT_DOUBLE_EQ(Shell()->GetDefaultInsideThickness(), -3.0);
  EXPECT_DOUBLE_EQ(Shell()->GetDefaultOutsideThickness(), 1.0);
  user->Cancel();
}

// In the volume context the shell is made as a volume shell. The first face picked on a volume
// makes that volume the support, shown locked while the shell has faces; OK journals the support
// after the faces.
TEST_P(ShellFlowsScenarioTest, TheFirstFaceOfAVolumeGivesTheSupportWhichOKJournals) {
  Start("Volume");
  ASSERT_TRUE(Shell());
  EXPECT_EQ(QARMacroJournal::GetLines(), Strings{"shell1 = part1.AddNewVolumeShell(Nothing, 1, 0, Nothing)"});
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(SupportShown(), nullptr);

  PickFace("Top", "Volume.1");
  EXPECT_EQ(QARShownMessageKeys(), Strings{});
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_EQ(SupportShown(), volume);
  EXPECT_TRUE(SupportLocked());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Calls(), (Strings{"AddNewVolumeShell", "AddFaceToRemove", "SetVolumeSupport"}));
  EXPECT_EQ(LineOf("SetVolumeSupport"), "shell1.SetVolumeSupport ref(pad1)") << "the volume";
}

// An edit of a volume shell shows its support locked while the shell has faces; the last face
// withdrawn empties the support field so that another volume may be chosen; Cancel gives the shell
// back as it was.
TEST_P(ShellFlowsScenarioTest, AnEditedVolumeShellFreesItsSupportWithItsLastFace) {
  Start("Volume");
  PickFace("Top", "Volume.1");
  user->OK();
  ASSERT_FALSE(Running());
  const std::string made = QARModelFingerprint(box.part);
  EditShell();
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(SupportShown(), volume);
  EXPECT_TRUE(SupportLocked());
  const int mark = Mark();
  PickFace("Top", "Volume.1");
  EXPECT_EQ(FacesToRemove(), Strings{});
  EXPECT_EQ(Calls(mark), Strings{"WithdrawFaceToRemove"});
  EXPECT_EQ(SupportShown(), nullptr);
  EXPECT_FALSE(SupportLocked());
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(box.part), made);
}

// The first face the update ignored in the volume context stands for an object of the host: when
// that object is itself a B-rep feature, OK deletes it, whatever the answer to "Ignore Faces".
TEST_P(ShellFlowsScenarioTest, OKInTheVolumeContextDeletesTheBRepObjectOfTheFirstIgnoredFace) {
  for (const bool brepObject : {true, false}) {
    SCOPED_TRACE(brepObject ? "a B-rep feature" : "another object");
    Open();
    Start("Volume");
    PickFace("Top", "Volume.1");
    PickFace("Bottom", "Volume.1");
    ASSERT_EQ(FacesToRemove(), (Strings{"Top", "Bottom"}));
    QARSpecObject* associated =
        QARAddTestFeature(volume->GetFatherObject(), brepObject ? "MfBRepFeature" : "Plane", "Associated.1");
    const QARISpecObject_var top = Shell()->GetFacesToRemove()[1];
    QARMfBRepAssociation::Associate(top, QARISpecObject_var(associated));
    QARShellThicknessUpdateControl::IgnoreOnNextUpdate(QARISpecObject_var(ShellObject()), top, 1);
    QARScriptedUser::Answer(false);
    user->OK();
    EXPECT_EQ(QARShownMessageKeys(), Strings{"Ignore"});
    EXPECT_EQ(box.part->FindByName("Associated.1") != nullptr, !brepObject);
    if (Running()) user->Cancel();
  }
}

// A shell of one face to remove that cannot be computed: OK offers to extract its geometry, Yes
// keeps the shell deactivated beside a set of the face and its offsets, and the macro of all that
// replays to the same part.
TEST_P(ShellFlowsScenarioTest, TheExtractionAcceptedAtOKIsJournaledAndReplays) {
  Start();
  PickFace("Top");
  ExpectTheExtractionAcceptedAtOKReplays("The shell cannot be computed.");
}

INSTANTIATE_TEST_SUITE_P(Generations, ShellFlowsScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

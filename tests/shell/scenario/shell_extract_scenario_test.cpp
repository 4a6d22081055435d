// The shell of one face to remove that cannot be computed, as the user meets it at OK with either
// panel generation: the "Extract Geometry" question and when it is asked, Yes (the shell kept
// deactivated, a set right after it holding the extracted face and one offset for each thickness
// that is not zero, with the shell's smoothing and regularisation) and No (nothing extracted, the
// command still open as a failed OK leaves it). Also what else OK does on the way there: the
// unsmoothed update of a shell without smoothing, the faces an update leaves out ("Ignore Faces"
// and the reset box) and the colours an interrupted update gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../thickening/OneFaceExtractScenario.h"
#include "ShellPanelControls.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/shell.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/records.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARExtractedGeometry.h"
#include "testkit/QAROffsetsThatFail.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

namespace {

using Strings = std::vector<std::string>;

const ShellControl kResetIgnoredFaces{"Remove", "CheckReset"};

const char* kDiagnostic = "The wall cannot be built here.";

// The unsmoothed-update flag of each shell build that succeeded, in order, while recording, and
// what a test does at each of these builds.
bool recordingShellBuilds = false;
std::vector<int> unsmoothedFlagsSeen;
std::function<void(QARSpecObject&)> atShellBuild;
void DeclareShellBuildsRecorded() {
  static const bool declared =
      (QARMfDeclareBuildStep("Shell",
                             [](QARSpecObject& shell) {
                               if (!recordingShellBuilds) return;
                               const QARIPrtShell_var prt(&shell);
                               unsmoothedFlagsSeen.push_back(prt ? prt->GetUnsmoothedUpdate() : -1);
                               if (atShellBuild) atShellBuild(shell);
                             }),
       true);
  (void)declared;
}

const OneFaceExtractKind kShellExtract{{"QARPrtModifyShellCom", "Shell"}, kDiagnostic, QARExtractType, kShellMethods};

class ShellExtractScenarioTest : public OneFaceExtractScenarioTest {
 protected:
  ShellExtractScenarioTest() : OneFaceExtractScenarioTest(kShellExtract) {}
  void TearDown() override {
    recordingShellBuilds = false;
    unsmoothedFlagsSeen.clear();
    atShellBuild = nullptr;
    OneFaceExtractScenarioTest::TearDown();
  }
  void Start() { StartKind(); }
  void Type(const ShellControl& control, const char* value) { user->Type(Name(control), value); }

  // The shell of the command, as the tree holds it.
  QARSpecObject* ShellFeature() const { return Feature(); }
  QARIShell_var Shell() const { return QARIShell_var(ShellFeature()); }
  // A shell of one face to remove (Top), thicknesses typed, that cannot be computed.
  void OneFaceShellThatFails(const char* inside, const char* outside) {
    Start();
    PickFace("Top");
    Type(kInside, inside);
    Type(kOutside, outside);
    FeatureCannotBeComputed();
  }
  QARSpecObject* SetAfterShell() const { return SetAfterFeature(); }
  Strings ShellCalls() const { return Calls(); }
};

// ---------------------------------------------------------------------------------------------
// When the question is asked
// ---------------------------------------------------------------------------------------------

// Only a shell of exactly one face to remove and no face with other thicknesses, whose update
// fails, is offered the extraction; otherwise a failed OK simply keeps the command open, and a
// shell that computes ends the command without a question.
TEST_P(ShellExtractScenarioTest, TheQuestionIsAskedOnlyForOneFaceToRemoveAloneThatFails) {
  struct Case {
    const char* name;
    Strings facesToRemove;
    Strings otherFaces;
    bool fails;
    bool asked;
  };
  const Case cases[] = {
      {"one face to remove, failing", {"Top"}, {}, true, true},
      {"two faces to remove, failing", {"Top", "Bottom"}, {}, true, false},
      {"one face to remove and one other, failing", {"Top"}, {"Front"}, true, false},
      {"no face to remove, one other, failing", {}, {"Front"}, true, false},
      {"one face to remove, computing", {"Top"}, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Start();
    for (const std::string& face : c.facesToRemove) PickFace(face.c_str());
    if (!c.otherFaces.empty()) user->Click(Name(kOtherFaces));
    for (const std::string& face : c.otherFaces) PickFace(face.c_str());
    if (c.fails) FeatureCannotBeComputed();
    // Were the question asked, the answer would be No: nothing is extracted in any case here.
    ExpectAskedAndNothingExtracted(c.asked, c.fails);
  }
}

TEST_P(ShellExtractScenarioTest, TheQuestionGivesTheUpdateDiagnosticThenTheExtractText) {
  OneFaceShellThatFails("2", "3");
  ExpectTheQuestionGivesTheDiagnosticThenTheExtractText();
}

// ---------------------------------------------------------------------------------------------
// Yes
// ---------------------------------------------------------------------------------------------

// Yes: the shell stays in the tree with its face, deactivated and out of error; OK completes; a
// set named after the shell follows it and holds the extract of the face to remove and the
// offsets of the two thicknesses, outside first.
TEST_P(ShellExtractScenarioTest, YesKeepsTheShellDeactivatedAndExtractsItsFaceIntoASetAfterIt) {
  OneFaceShellThatFails("2", "3");
  AnswerAtOK(true);

  ExpectYesKeptTheFeatureDeactivatedWithASetAfterIt();
  EXPECT_EQ(Shell()->GetFacesToRemoveCount(), 1);
  EXPECT_EQ(ShellCalls(), (Strings{"AddNewShell", "AddFaceToRemove"}));

  QARSpecObject* set = SetAfterShell();
  ASSERT_NE(set, nullptr);

  const auto& made = set->GetChildren();
  ASSERT_EQ(made.size(), 3u) << "the extract and an offset for each thickness";
  QARSpecObject& extract = *made[0];
  ASSERT_TRUE(extract.IsSubTypeOf(QARExtractType));
  QARSpecObject* source = QARSpecObject::From(extract.GetObject("Input"));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(QARCellLabelsOf(source), Strings{"Top"}) << "the face to remove is extracted";
  EXPECT_EQ(QARSpecObject::From(source->GetObject("Support")), box.pad) << "on the shell's input";
  const QARIZVNExtractSolide_var solid(&extract);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->GetSolidOption(), 1);
  EXPECT_TRUE(extract.IsSelfUpToDate());

  struct Side {
    const char* name;
    double value;
    int orientation;
  };
  const std::array<Side, 2> sides{{{"outside", 3.0, 0}, {"inside", 2.0, 1}}};
  for (size_t i = 0; i < sides.size(); ++i) {
    SCOPED_TRACE(sides[i].name);
    QARSpecObject& offset = *made[i + 1];
    ASSERT_TRUE(offset.IsSubTypeOf(QAROffsetType));
    EXPECT_EQ(QARSpecObject::From(offset.GetObject("Input")), &extract) << "an offset of the extract";
    const QARIZVNOffset_var facade(&offset);
    ASSERT_TRUE(facade);
    const QARIQvoParm_var parameter = facade->GetOffset();
    ASSERT_TRUE(parameter);
    EXPECT_EQ(parameter->GetName().str(), "Offset");
    EXPECT_EQ(parameter->GetMagnitude(), QARParmLength);
    EXPECT_DOUBLE_EQ(parameter->GetRealValue(), sides[i].value);
    EXPECT_EQ(offset.GetInteger("Orientation"), sides[i].orientation);
    EXPECT_EQ(offset.GetInteger("Flag"), 1);
    EXPECT_TRUE(offset.IsSelfUpToDate());
  }
}

// One offset for each thickness that is not zero, on its own side.
TEST_P(ShellExtractScenarioTest, AZeroThicknessGetsNoOffset) {
  struct Case {
    const char* name;
    const char* inside;
    const char* outside;
    std::vector<std::array<double, 2>> offsets;  // value, orientation
  };
  const Case cases[] = {
      {"outside only", "0", "1.5", {{1.5, 0}}},
      {"inside only", "2.5", "0", {{2.5, 1}}},
      {"both", "4", "0.5", {{0.5, 0}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    OneFaceShellThatFails(c.inside, c.outside);
    QARScriptedUser::Answer(true);
    user->OK();
    EXPECT_FALSE(CommandOpen());
    QARSpecObject* set = SetAfterShell();
    ASSERT_NE(set, nullptr);
    const auto& made = set->GetChildren();
    ASSERT_EQ(made.size(), c.offsets.size() + 1);
    EXPECT_TRUE(made[0]->IsSubTypeOf(QARExtractType));
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      const QARIZVNOffset_var offset(made[i + 1].get());
      ASSERT_TRUE(offset);
      EXPECT_DOUBLE_EQ(offset->GetOffset()->GetRealValue(), c.offsets[i][0]);
      EXPECT_EQ(made[i + 1]->GetInteger("Orientation"), static_cast<int>(c.offsets[i][1]));
    }
  }
}

// The extract follows the propagation of the faces to remove; each offset takes the shell's
// smoothing (manual: a maximum deviation of its own) and its regularisation.
TEST_P(ShellExtractScenarioTest, TheExtractAndTheOffsetsFollowTheShellsPropagationSmoothingAndRegularisation) {
  struct Case {
    const char* name;
    int propagate;
    int smoothing;
    double deviation;
    int regularisation;
    int propagation;    // the extract's
    int smoothingType;  // the offsets'; -1: none given
    bool copied;        // whether the offsets take the regularisation
  };
  const Case cases[] = {
      {"propagated, manual, local", 1, 1, 0.25, 1, 2, 3, true},
      {"not propagated, automatic, global", 0, 2, 0.1, 2, 3, 2, true},
      {"not propagated, no smoothing, regularisation 0", 0, 0, 0.1, 0, 3, -1, true},
      {"a regularisation the offsets do not know", 0, 2, 0.1, 5, 3, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    OneFaceShellThatFails("1", "2");
    const QARIShell_var shell = Shell();
    ASSERT_TRUE(shell);
    shell->SetPropagateFacesToRemove(c.propagate);
    shell->SetSmoothingMode(c.smoothing);
    shell->SetMaximumDeviation(c.deviation);
    shell->SetRegularization(c.regularisation);
    QARScriptedUser::Answer(true);
    user->OK();
    QARSpecObject* set = SetAfterShell();
    ASSERT_NE(set, nullptr);
    const auto& made = set->GetChildren();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->GetInteger("Propagation"), c.propagation);
    for (size_t i = 1; i < made.size(); ++i) {
      SCOPED_TRACE(i == 1 ? "outside" : "inside");
      const QARIZVNOffset_var offset(made[i].get());
      ASSERT_TRUE(offset);
      ExpectTheOffsetTakes(offset, c.smoothingType, c.deviation, c.regularisation, c.copied);
    }
  }
}

// An edited shell with a feature after it: the set goes right after the shell, not at the end.
TEST_P(ShellExtractScenarioTest, AnEditedShellThatFailsGetsItsSetRightAfterIt) {
  Start();
  PickFace("Top");
  Type(kInside, "2");
  Type(kOutside, "0");
  user->OK();
  ASSERT_FALSE(CommandOpen());
  QARSpecObject* first = ShellFeature();
  ASSERT_NE(first, nullptr);
  const std::string firstName = first->GetName().str();
  // A second shell after the first one.
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Start("QARPrtModifyShellCom"), nullptr);
  PickFace("Bottom");
  user->OK();
  ASSERT_FALSE(CommandOpen());
  {
    const int after = box.body->GetChildPosition(first);  // from 1: the index of the next child
    ASSERT_LT(after, static_cast<int>(box.body->GetChildren().size()));
    ASSERT_TRUE(box.body->GetChildren()[after]->IsSubTypeOf("Shell")) << "the second shell follows the first";
  }

  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(firstName), nullptr);
  QARMfUpdateControl::FailNextUpdates(first, kDiagnostic, -1);
  QARScriptedUser::Answer(true);
  user->OK();
  ASSERT_EQ(ExtractQuestions().size(), 1u);
  EXPECT_FALSE(CommandOpen());
  EXPECT_EQ(QARIMechanicalProperties_var(first)->IsInactive(), 1);
  const int position = box.body->GetChildPosition(first);  // from 1
  ASSERT_LT(position + 1, static_cast<int>(box.body->GetChildren().size()));
  QARSpecObject* set = box.body->GetChildren()[position].get();
  EXPECT_TRUE(set->IsSubTypeOf("GeometricalSet"));
  EXPECT_EQ(set->GetName().str(), QARExtractedSetName(first));
  EXPECT_TRUE(box.body->GetChildren()[position + 1]->IsSubTypeOf("Shell")) << "the second shell comes after the set";
  ASSERT_EQ(set->GetChildren().size(), 2u) << "the extract and the inside offset";
  const QARIZVNOffset_var offset(set->GetChildren()[1].get());
  ASSERT_TRUE(offset);
  EXPECT_DOUBLE_EQ(offset->GetOffset()->GetRealValue(), 2.0);
}

// A shape-design factory that makes nothing leaves no half-made geometry behind and no crash: the
// shell is still kept deactivated and OK still ends.
TEST_P(ShellExtractScenarioTest, AFactoryThatMakesNothingLeavesTheShellDeactivatedAndOKEnded) {
  OneFaceShellThatFails("2", "3");
  ExpectYesWithAFactoryThatMakesNothingLeavesNothingHalfMade();
}

// An offset that cannot be built while the geometry is extracted: its error is shown in the error
// panel, and OK, which the deactivated shell already passed, still ends.
TEST_P(ShellExtractScenarioTest, AnOffsetThatCannotBeBuiltIsShownAndOKStillEnds) {
  QARDeclareOffsetsThatCanFail();
  OneFaceShellThatFails("2", "3");
  ExpectYesWithOffsetsThatCannotBeBuiltShowsTheirError();
}

// The manual smoothing and its deviation chosen in the panel reach every offset extracted.
TEST_P(ShellExtractScenarioTest, TheSmoothingChosenInThePanelReachesTheOffsets) {
  OneFaceShellThatFails("1", "2");
  ExpectTheSmoothingChosenInThePanelReachesTheOffsets(kSmoothing, kMaxDeviation, 3);
}

// ---------------------------------------------------------------------------------------------
// No
// ---------------------------------------------------------------------------------------------

// No: nothing is extracted, the shell is left as its update left it (active, in error) and the
// command stays open on its panel; once the shell can be computed, OK ends as usual.
TEST_P(ShellExtractScenarioTest, NoExtractsNothingAndLeavesTheCommandOpenAsAFailedOK) {
  OneFaceShellThatFails("2", "3");
  ExpectNoLeavesTheFeatureInErrorAndTheCommandOpen();
  EXPECT_EQ(Shell()->GetFacesToRemoveCount(), 1);
  EXPECT_DOUBLE_EQ(Shell()->GetDefaultInsideThickness(), 2.0);
  EXPECT_DOUBLE_EQ(Shell()->GetDefaultOutsideThickness(), 3.0);

  ExpectAskedAgainThenOKEndsOnceComputed();
  EXPECT_EQ(Shell()->GetFacesToRemoveCount(), 1);
}

// An edited shell answered No and then cancelled is as it was before the edit: its thickness,
// its face, active, nothing extracted.
TEST_P(ShellExtractScenarioTest, AnEditedShellAnsweredNoThenCancelledIsAsItWas) {
  Start();
  PickFace("Top");
  Type(kInside, "2");
  Type(kOutside, "0");
  user->OK();
  ASSERT_FALSE(CommandOpen());
  QARSpecObject* shell = ShellFeature();
  ASSERT_NE(shell, nullptr);
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(shell->GetName().str()), nullptr);
  Type(kInside, "5");
  ExpectNoThenCancelKeepsTheEditedFeature(shell);
  EXPECT_DOUBLE_EQ(Shell()->GetDefaultInsideThickness(), 2.0);
  EXPECT_EQ(Shell()->GetFacesToRemoveCount(), 1);
}

// No, then Cancel: the shell the command made goes away with the command.
TEST_P(ShellExtractScenarioTest, NoThenCancelTakesTheNewShellAway) {
  OneFaceShellThatFails("2", "3");
  ExpectNoThenCancelTakesTheNewFeatureAway();
}

// ---------------------------------------------------------------------------------------------
// OK: the unsmoothed update and the ignored faces
// ---------------------------------------------------------------------------------------------

// The shell is updated at OK as not smoothed only when its smoothing is None, and the flag is
// down again once OK is over.
TEST_P(ShellExtractScenarioTest, OKUpdatesAShellWithoutSmoothingAsUnsmoothedAndThenLowersTheFlag) {
  DeclareShellBuildsRecorded();
  for (const int smoothing : {0, 1, 2}) {
    SCOPED_TRACE("smoothing " + std::to_string(smoothing));
    Reopen();
    Start();
    PickFace("Top");
    Type(kInside, "2");
    Type(kOutside, "1");
    Shell()->SetSmoothingMode(smoothing);
    Shell()->SetMaximumDeviation(0.1);
    recordingShellBuilds = true;
    unsmoothedFlagsSeen.clear();
    user->OK();
    recordingShellBuilds = false;
    EXPECT_FALSE(CommandOpen());
    ASSERT_FALSE(unsmoothedFlagsSeen.empty()) << "OK updates the shell";
    for (const int flag : unsmoothedFlagsSeen) EXPECT_EQ(flag, smoothing == 0 ? 1 : 0);
    EXPECT_EQ(QARIPrtShell_var(ShellFeature())->GetUnsmoothedUpdate(), 0);
  }
}

// An update the user interrupts at OK leaves the listed faces coloured again, as while the command
// ran, although OK took their colours off before the update.
TEST_P(ShellExtractScenarioTest, AnInterruptedUpdateColoursTheListedFacesAgain) {
  Start();
  PickFace("Top");
  user->Click(Name(kOtherFaces));
  PickFace("Front");
  const std::array<int, 3> none{-1, -1, -1};
  ASSERT_NE(QARSceneBuilder::TemporaryColourOf(box.pad, "Top"), none);
  const QARIInterrupt_var interrupt(ShellFeature());
  ASSERT_TRUE(interrupt) << "the shell's update can be interrupted";
  auto task = QARHandle<QARProgressTaskUI>::Adopt(new QARProgressTaskUI);
  interrupt->SetProgressTaskUI(task.get());
  QARMfUpdateControl::InterruptNextUpdate(ShellFeature());
  user->OK();
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Top"), (std::array<int, 3>{205, 0, 205}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Front"), (std::array<int, 3>{200, 100, 100}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(box.pad, "Back"), none);
  EXPECT_TRUE(ExtractQuestions().empty()) << "an interrupted update is no error";
  if (CommandOpen()) user->Cancel();
}

// A shell of two faces to remove, of which the first one was left out by an earlier update.
class ShellIgnoredFacesScenarioTest : public ShellExtractScenarioTest {
 protected:
  void MakeShellWithTopIgnored() {
    Start();
    PickFace("Top");
    PickFace("Bottom");
    ASSERT_EQ(Shell()->GetFacesToRemoveCount(), 2);
    QARShellThicknessUpdateControl::IgnoreOnNextUpdate(ShellObject(), Shell()->GetFacesToRemove()[1], 1);
    QARScriptedUser::Answer(true);
    user->OK();
    ASSERT_FALSE(CommandOpen());
    ASSERT_EQ(Ignored(), Strings{"Top"});
    questionsBefore_ = AllIgnoreQuestions().size();
    QARSetVidDisplayRequired(Widget());
    ASSERT_NE(user->Edit(ShellFeature()->GetName().str()), nullptr);
  }
  QARISpecObject_var ShellObject() const { return QARISpecObject_var(ShellFeature()); }
  Strings Ignored() const {
    Strings labels;
    const QARListValQARISpecObject_var faces = Shell()->GetIgnoredFaces(1);
    for (int i = 1; i <= faces.Size(); ++i) {
      const Strings of = QARCellLabelsOf(QARSpecObject::From(faces[i].get()));
      labels.insert(labels.end(), of.begin(), of.end());
    }
    return labels;
  }
  static std::vector<QARRecord> AllIgnoreQuestions() { return QARShownWindowsNamed("Ignore Faces"); }
  // The questions "Ignore Faces" asked since the edit began.
  std::vector<QARRecord> IgnoreQuestions() const {
    std::vector<QARRecord> asked = AllIgnoreQuestions();
    asked.erase(asked.begin(), asked.begin() + static_cast<long>(std::min(questionsBefore_, asked.size())));
    return asked;
  }

 private:
  size_t questionsBefore_ = 0;
};

// A further face left out by the update asks "Ignore Faces": Yes keeps both ignored, No takes out
// exactly the face this update left out and keeps the one ignored before.
TEST_P(ShellIgnoredFacesScenarioTest, ANewlyIgnoredFaceIsKeptOnYesAndOnlyItIsTakenOutOnNo) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    Reopen();
    MakeShellWithTopIgnored();
    QARShellThicknessUpdateControl::IgnoreOnNextUpdate(ShellObject(), Shell()->GetFacesToRemove()[2], 1);
    QARScriptedUser::Answer(yes);
    user->OK();
    const auto asked = IgnoreQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].key, "Ignore");
    EXPECT_EQ(asked[0].catalog, "QARPrtModifyShellCom");
    EXPECT_EQ(Ignored(), yes ? (Strings{"Top", "Bottom"}) : Strings{"Top"});
    EXPECT_EQ(Shell()->GetFacesToRemoveCount(), 2) << "the faces to remove stay";
    EXPECT_TRUE(ExtractQuestions().empty());
    if (CommandOpen()) user->Cancel();
  }
}

// Yes to "Ignore Faces" updates the shell again; when that update leaves out one more face, the
// shell is updated once more without a second question, and both faces stay ignored.
TEST_P(ShellIgnoredFacesScenarioTest, AnUpdateAfterYesThatLeavesOutMoreIsRunOnceMore) {
  DeclareShellBuildsRecorded();
  Start();
  PickFace("Top");
  PickFace("Bottom");
  PickFace("Front");
  ASSERT_EQ(Shell()->GetFacesToRemoveCount(), 3);
  const QARISpecObject_var bottom = Shell()->GetFacesToRemove()[2];
  QARShellThicknessUpdateControl::IgnoreOnNextUpdate(ShellObject(), Shell()->GetFacesToRemove()[1], 1);
  // The first update leaves out Top; the one Yes asks for leaves out Bottom as well.
  int builds = 0;
  atShellBuild = [&](QARSpecObject& shell) {
    if (++builds == 1) QARShellThicknessUpdateControl::IgnoreOnNextUpdate(QARISpecObject_var(&shell), bottom, 1);
  };
  recordingShellBuilds = true;
  QARScriptedUser::Answer(true);
  user->OK();
  recordingShellBuilds = false;
  EXPECT_EQ(AllIgnoreQuestions().size(), 1u);
  EXPECT_EQ(builds, 3) << "the first update, the one after Yes, and once more";
  EXPECT_EQ(Ignored(), (Strings{"Top", "Bottom"}));
  EXPECT_FALSE(CommandOpen());
}

// With the reset-ignored-faces box checked, the faces ignored before are taken out before the
// update, which then leaves nothing out and asks nothing; unchecked, they stay ignored.
TEST_P(ShellIgnoredFacesScenarioTest, TheResetBoxTakesTheIgnoredFacesOutBeforeTheUpdate) {
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "checked" : "unchecked");
    Reopen();
    MakeShellWithTopIgnored();
    if (reset) user->Check(Name(kResetIgnoredFaces), true);
    user->OK();
    EXPECT_FALSE(CommandOpen());
    EXPECT_TRUE(IgnoreQuestions().empty());
    EXPECT_EQ(Ignored(), reset ? Strings{} : Strings{"Top"});
    EXPECT_EQ(Shell()->GetFacesToRemoveCount(), 2);
  }
}

// ---------------------------------------------------------------------------------------------
// Both generations
// ---------------------------------------------------------------------------------------------

class ShellExtractGenerationsTest : public QARBoxPartUserTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARBoxPartUserTest::TearDown();
  }
};

// The same gestures and the same answer give the same journal and the same set with either panel.
TEST_F(ShellExtractGenerationsTest, BothPanelsJournalTheSameAndExtractTheSame) {
  ExpectBothPanelsJournalAndExtractTheSame(*this, kShellExtract, 3, [this](bool widget) -> QARSpecObject* {
    Open();
    QARStartSessionRecords();
    QARMacroJournal::StartRecording();
    QARSetVidDisplayRequired(widget);
    if (!user->Start("QARPrtModifyShellCom")) return nullptr;
    user->PickCell("face", "Top", "Pad.1");
    user->Type(kInside.Named(widget), "2");
    user->Type(kOutside.Named(widget), "3");
    return FindInBody<QARIShell>("Shell") ? QARSpecObject::From(FindInBody<QARIShell>("Shell").get()) : nullptr;
  });
}

INSTANTIATE_TEST_SUITE_P(Generations, ShellExtractScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);
INSTANTIATE_TEST_SUITE_P(Generations, ShellIgnoredFacesScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

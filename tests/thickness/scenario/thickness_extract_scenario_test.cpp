// The thickness of one face that cannot be computed, as the user meets it at OK with either panel
// generation: the "Extract Geometry" question and when it is asked, Yes (the thickness kept
// deactivated, a set right after it holding the face's surface and its offset by the thickness,
// with the thickness's smoothing and regularisation) and No (nothing extracted, the command still
// open as a failed OK leaves it).
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "../../thickening/OneFaceExtractScenario.h"
#include "ThicknessPanelControls.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/draft.h"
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
#include "testkit/QARShownPanels.h"

namespace {

using Strings = std::vector<std::string>;

using Control = QARPanelControl;

const char* kDiagnostic = "The face cannot be thickened here.";

const OneFaceExtractKind kThicknessExtract{
    {"QARPrtModifyThickCom", "Thickness"}, kDiagnostic, QARSurfaceType, kThicknessMethods};

class ThicknessExtractScenarioTest : public OneFaceExtractScenarioTest {
 protected:
  ThicknessExtractScenarioTest() : OneFaceExtractScenarioTest(kThicknessExtract) {}
  void TearDown() override {
    QARPrtRecordServices::SetRecordMode(false);
    OneFaceExtractScenarioTest::TearDown();
  }
  // A fresh session on a fresh box, its records and its journal on.
  void Reopen() {
    QARPrtRecordServices::SetRecordMode(false);
    OneFaceExtractScenarioTest::Reopen();
    QARMacroJournal::StartRecording();
  }

  // The older panels, with their field of faces thickened by the default thickness, whatever the
  // new feature's level: the host records and grants only level 2.
  static void OlderPanels() {
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel(kRecordName, 2);
  }
  void Start() {
    OlderPanels();
    StartKind();
  }
  // With the older panels a pick leaves its field; the user clicks the field before each pick.
  void PickDefault(const char* label) {
    user->Click(Name(kDefaultFaces));
    PickFace(label);
  }
  void PickOther(const char* label) {
    user->Click(Name(kOtherFaces));
    PickFace(label);
  }

  QARSpecObject* ThicknessFeature() const { return Feature(); }
  QARIThick_var Thick() const { return QARIThick_var(ThicknessFeature()); }
  // A thickness of one face (Top), its thickness typed, that cannot be computed.
  void OneFaceThicknessThatFails(const char* thickness) {
    Start();
    PickDefault("Top");
    user->Type(Name(kDefaultThickness), thickness);
    FeatureCannotBeComputed();
  }
  QARSpecObject* SetAfterThickness() const { return SetAfterFeature(); }
};

// ---------------------------------------------------------------------------------------------
// When the question is asked
// ---------------------------------------------------------------------------------------------

// Only a thickness of exactly one face to thicken and no face with its own thickness, whose update
// fails, is offered the extraction; otherwise a failed OK keeps the command open, and a thickness
// that computes ends the command without a question.
TEST_P(ThicknessExtractScenarioTest, TheQuestionIsAskedOnlyForOneFaceToThickenAloneThatFails) {
  struct Case {
    const char* name;
    Strings faces;
    Strings otherFaces;
    bool fails;
    bool asked;
  };
  const Case cases[] = {
      {"one face, failing", {"Top"}, {}, true, true},
      {"two faces, failing", {"Top", "Bottom"}, {}, true, false},
      {"one face and one other, failing", {"Top"}, {"Front"}, true, false},
      {"one face, computing", {"Top"}, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Start();
    for (const std::string& face : c.faces) PickDefault(face.c_str());
    for (const std::string& face : c.otherFaces) PickOther(face.c_str());
    ASSERT_EQ(Thick()->GetFacesToThickenCount(), static_cast<int>(c.faces.size()));
    ASSERT_EQ(Thick()->GetOtherThicknessFacesCount(), static_cast<int>(c.otherFaces.size()));
    if (c.fails) FeatureCannotBeComputed();
    // Were the question asked, the answer would be No: nothing is extracted in any case here.
    ExpectAskedAndNothingExtracted(c.asked, c.fails);
  }
}

TEST_P(ThicknessExtractScenarioTest, TheQuestionGivesTheUpdateDiagnosticThenTheExtractText) {
  OneFaceThicknessThatFails("4");
  ExpectTheQuestionGivesTheDiagnosticThenTheExtractText();
}

// ---------------------------------------------------------------------------------------------
// Yes
// ---------------------------------------------------------------------------------------------

// Yes: the thickness stays in the tree with its face, deactivated and out of error; OK completes;
// a set named after the thickness follows it and holds the surface of the face and its offset by
// the thickness.
TEST_P(ThicknessExtractScenarioTest, YesKeepsTheThicknessDeactivatedAndExtractsItsFaceIntoASetAfterIt) {
  OneFaceThicknessThatFails("4");
  AnswerAtOK(true);

  ExpectYesKeptTheFeatureDeactivatedWithASetAfterIt();
  EXPECT_EQ(Thick()->GetFacesToThickenCount(), 1);
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken"}));

  QARSpecObject* set = SetAfterThickness();
  ASSERT_NE(set, nullptr);

  const auto& made = set->GetChildren();
  ASSERT_EQ(made.size(), 2u) << "the face's surface and its offset";
  QARSpecObject& surface = *made[0];
  ASSERT_TRUE(surface.IsSubTypeOf(QARSurfaceType));
  EXPECT_EQ(surface.GetInteger("Mode"), 2);
  QARSpecObject* face = QARSpecObject::From(surface.GetObject("Input"));
  ASSERT_NE(face, nullptr) << "made of the featurized face";
  EXPECT_EQ(QARCellLabelsOf(face), Strings{"Top"});
  EXPECT_EQ(QARSpecObject::From(face->GetObject("Support")), box.pad) << "on the thickness's input";
  EXPECT_TRUE(surface.IsSelfUpToDate());

  QARSpecObject& offset = *made[1];
  ASSERT_TRUE(offset.IsSubTypeOf(QAROffsetType));
  EXPECT_EQ(QARSpecObject::From(offset.GetObject("Input")), &surface) << "an offset of the surface";
  const QARIZVNOffset_var facade(&offset);
  ASSERT_TRUE(facade);
  const QARIQvoParm_var parameter = facade->GetOffset();
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->GetName().str(), "Offset");
  EXPECT_EQ(parameter->GetMagnitude(), QARParmLength);
  EXPECT_DOUBLE_EQ(parameter->GetRealValue(), 4.0);
  EXPECT_EQ(offset.GetInteger("Orientation"), 1);
  EXPECT_TRUE(offset.IsSelfUpToDate());
}

// The offset takes the thickness's smoothing (manual: a maximum deviation of its own) and its
// regularisation.
TEST_P(ThicknessExtractScenarioTest, TheOffsetFollowsTheThicknessSmoothingAndRegularisation) {
  struct Case {
    const char* name;
    int smoothing;
    double deviation;
    int regularisation;
    int smoothingType;  // the offset's; -1: none given
    bool copied;        // whether the offset takes the regularisation
  };
  const Case cases[] = {
      {"manual, local", 1, 0.25, 1, 3, true},
      {"automatic, global", 2, 0.1, 2, 2, true},
      {"none, regularisation 0", 0, 0.1, 0, -1, true},
      {"a regularisation the offset does not know", 2, 0.1, 5, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    OneFaceThicknessThatFails("3");
    const QARIThick_var thick = Thick();
    ASSERT_TRUE(thick);
    thick->SetSmoothingMode(c.smoothing);
    thick->SetMaximumDeviation(c.deviation);
    thick->SetRegularization(c.regularisation);
    QARScriptedUser::Answer(true);
    user->OK();
    EXPECT_FALSE(CommandOpen());
    QARSpecObject* set = SetAfterThickness();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetChildren().size(), 2u);
    const QARIZVNOffset_var offset(set->GetChildren()[1].get());
    ASSERT_TRUE(offset);
    EXPECT_DOUBLE_EQ(offset->GetOffset()->GetRealValue(), 3.0);
    ExpectTheOffsetTakes(offset, c.smoothingType, c.deviation, c.regularisation, c.copied);
  }
}

// An edited thickness that can no longer be computed is offered the extraction at OK as well,
// with the older panels and with the newer ones (a thickness of level 110): what counts is the
// thickness's one face to thicken, not the panel. (The newer widget offers OK only once there is a
// face with its own thickness, so only the classic newer panel reaches OK with the one face.)
TEST_P(ThicknessExtractScenarioTest, AnEditedThicknessThatFailsIsOfferedTheExtractionWithEitherPanel) {
  for (const bool newer : {false, true}) {
    if (newer && Widget()) continue;
    SCOPED_TRACE(newer ? "newer panels" : "older panels");
    Reopen();
    Start();
    PickDefault("Top");
    user->Type(Name(kDefaultThickness), "2");
    user->OK();
    ASSERT_FALSE(CommandOpen());
    QARSpecObject* thickness = ThicknessFeature();
    ASSERT_NE(thickness, nullptr);
    if (newer) {
      QARPrtRecordServices::SetRecordMode(false);
      thickness->SetAttribute(kLevelKey, 110);
    }
    QARSetVidDisplayRequired(Widget());
    ASSERT_NE(user->Edit(thickness->GetName().str()), nullptr);
    EXPECT_EQ(
        QARShownClassicControl(kDefaultFaces.classic) == nullptr && QARShownWidget(kDefaultFaces.widget) == nullptr,
        newer)
        << "the newer panels have no field of faces to thicken";
    FeatureCannotBeComputed();
    AnswerAtOK(true);
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    EXPECT_FALSE(CommandOpen());
    EXPECT_EQ(QARIMechanicalProperties_var(thickness)->IsInactive(), 1);
    QARSpecObject* set = SetAfterThickness();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetName().str(), ExpectedSetName());
    ASSERT_EQ(set->GetChildren().size(), 2u);
    const QARIZVNOffset_var offset(set->GetChildren()[1].get());
    ASSERT_TRUE(offset);
    EXPECT_DOUBLE_EQ(offset->GetOffset()->GetRealValue(), 2.0);
  }
}

// A shape-design factory that makes nothing leaves no half-made geometry behind and no crash: the
// thickness is still kept deactivated and OK still ends.
TEST_P(ThicknessExtractScenarioTest, AFactoryThatMakesNothingLeavesTheThicknessDeactivatedAndOKEnded) {
  OneFaceThicknessThatFails("4");
  ExpectYesWithAFactoryThatMakesNothingLeavesNothingHalfMade();
}

// An offset that cannot be built while the geometry is extracted: its error is shown in the error
// panel, and OK, which the deactivated thickness already passed, still ends.
TEST_P(ThicknessExtractScenarioTest, AnOffsetThatCannotBeBuiltIsShownAndOKStillEnds) {
  QARDeclareOffsetsThatCanFail();
  OneFaceThicknessThatFails("4");
  ExpectYesWithOffsetsThatCannotBeBuiltShowsTheirError();
}

// The manual smoothing and its deviation chosen in the panel reach every offset extracted.
TEST_P(ThicknessExtractScenarioTest, TheSmoothingChosenInThePanelReachesTheOffsets) {
  OneFaceThicknessThatFails("3");
  ExpectTheSmoothingChosenInThePanelReachesTheOffsets(kSmoothing, kMaxDeviation, 2);
}

// ---------------------------------------------------------------------------------------------
// No
// ---------------------------------------------------------------------------------------------

// No: nothing is extracted, the thickness is left as its update left it (active, in error) and
// the command stays open on its panel; once the thickness can be computed, OK ends as usual.
TEST_P(ThicknessExtractScenarioTest, NoExtractsNothingAndLeavesTheCommandOpenAsAFailedOK) {
  OneFaceThicknessThatFails("4");
  ExpectNoLeavesTheFeatureInErrorAndTheCommandOpen();
  EXPECT_EQ(Thick()->GetFacesToThickenCount(), 1);
  EXPECT_DOUBLE_EQ(Thick()->GetDefaultThickness(), 4.0);

  ExpectAskedAgainThenOKEndsOnceComputed();
  EXPECT_EQ(Thick()->GetFacesToThickenCount(), 1);
}

// An edited thickness answered No and then cancelled is as it was before the edit: its thickness,
// its face, active, nothing extracted.
TEST_P(ThicknessExtractScenarioTest, AnEditedThicknessAnsweredNoThenCancelledIsAsItWas) {
  Start();
  PickDefault("Top");
  user->Type(Name(kDefaultThickness), "2");
  user->OK();
  ASSERT_FALSE(CommandOpen());
  QARSpecObject* thickness = ThicknessFeature();
  ASSERT_NE(thickness, nullptr);
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(thickness->GetName().str()), nullptr);
  user->Type(Name(kDefaultThickness), "5");
  ExpectNoThenCancelKeepsTheEditedFeature(thickness);
  EXPECT_DOUBLE_EQ(Thick()->GetDefaultThickness(), 2.0);
  EXPECT_EQ(Thick()->GetFacesToThickenCount(), 1);
}

TEST_P(ThicknessExtractScenarioTest, NoThenCancelTakesTheNewThicknessAway) {
  OneFaceThicknessThatFails("4");
  ExpectNoThenCancelTakesTheNewFeatureAway();
}

// ---------------------------------------------------------------------------------------------
// Both generations
// ---------------------------------------------------------------------------------------------

class ThicknessExtractGenerationsTest : public QARBoxPartUserTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARPrtRecordServices::SetRecordMode(false);
    QARBoxPartUserTest::TearDown();
  }
};

// The same gestures and the same answer give the same journal and the same set with either panel.
TEST_F(ThicknessExtractGenerationsTest, BothPanelsJournalTheSameAndExtractTheSame) {
  ExpectBothPanelsJournalAndExtractTheSame(*this, kThicknessExtract, 2, [this](bool widget) -> QARSpecObject* {
    QARPrtRecordServices::SetRecordMode(false);
    Open();
    QARStartSessionRecords();
    QARMacroJournal::StartRecording();
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel(kRecordName, 2);
    QARSetVidDisplayRequired(widget);
    if (!user->Start("QARPrtModifyThickCom")) return nullptr;
    user->Click(kDefaultFaces.Named(widget));
    user->PickCell("face", "Top", "Pad.1");
    user->Type(kDefaultThickness.Named(widget), "4");
    QARSpecObject* thickness = nullptr;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Thickness")) thickness = child.get();
    return thickness;
  });
}

INSTANTIATE_TEST_SUITE_P(Generations, ThicknessExtractScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

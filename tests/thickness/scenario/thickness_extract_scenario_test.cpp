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

class ThicknessExtractScenarioTest : public QARBoxPartUserTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    Fresh();
  }
  void TearDown() override {
    QARSetOffsetsCannotBeBuilt(false);
    QARSetVidDisplayRequired(false);
    QARPrtRecordServices::SetRecordMode(false);
    QARBoxPartUserTest::TearDown();
  }
  // A fresh session on a fresh box, its records and its journal on.
  void Fresh() {
    QARStartSessionRecords();
    QARMacroJournal::StartRecording();
  }
  void Reopen() {
    QARPrtRecordServices::SetRecordMode(false);
    Open();
    Fresh();
  }
  bool Widget() const { return GetParam(); }
  const char* Name(const Control& control) const { return Widget() ? control.widget : control.classic; }

  // The older panels, with their field of faces thickened by the default thickness, whatever the
  // new feature's level: the host records and grants only level 2.
  static void OlderPanels() {
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel(kRecordName, 2);
  }
  void Start() {
    OlderPanels();
    QARSetVidDisplayRequired(Widget());
    ASSERT_NE(user->Start("QARPrtModifyThickCom"), nullptr);
  }
  void PickFace(const char* label) { user->PickCell("face", label, "Pad.1"); }
  // With the older panels a pick leaves its field; the user clicks the field before each pick.
  void PickDefault(const char* label) {
    user->Click(Name(kDefaultFaces));
    PickFace(label);
  }
  void PickOther(const char* label) {
    user->Click(Name(kOtherFaces));
    PickFace(label);
  }

  QARSpecObject* ThicknessFeature() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Thickness")) return child.get();
    return nullptr;
  }
  QARIThick_var Thick() const { return QARIThick_var(ThicknessFeature()); }
  void ThicknessCannotBeComputed() const {
    ASSERT_NE(ThicknessFeature(), nullptr);
    QARMfUpdateControl::FailNextUpdates(ThicknessFeature(), kDiagnostic, -1);
  }
  // A thickness of one face (Top), its thickness typed, that cannot be computed.
  void OneFaceThicknessThatFails(const char* thickness) {
    Start();
    PickDefault("Top");
    user->Type(Name(kDefaultThickness), thickness);
    ThicknessCannotBeComputed();
  }

  static std::vector<QARRecord> ExtractQuestions() { return QARShownWindowsNamed("Extract Geometry"); }
  static std::string ExpectedQuestion() {
    return std::string(kDiagnostic) + "\n" + QARMsgCatalog::BuildMessage("QARPrtModifyThickCom", "Extract").str();
  }
  std::string ExpectedSetName() const { return QARExtractedSetName(ThicknessFeature()); }
  QARSpecObject* SetAfterThickness() const { return QARSetRightAfter(ThicknessFeature()); }
  long ExtractedAnywhere() const {
    return box.part->CountDescendantsOfType(QARSurfaceType) + box.part->CountDescendantsOfType(QAROffsetType) +
           box.part->CountDescendantsOfType("GeometricalSet") +
           box.part->CountDescendantsOfType("OrderedGeometricalSet");
  }
  static bool CommandOpen() { return QARPrtModifyCmd::GetCurrent() != nullptr; }
  bool PanelShown() const { return Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr; }
  static Strings Calls() { return QARJournalCalls(kThicknessMethods); }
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
    if (c.fails) ThicknessCannotBeComputed();
    // Were the question asked, the answer would be No: nothing is extracted in any case here.
    QARScriptedUser::Answer(false);
    user->OK();
    EXPECT_EQ(ExtractQuestions().size(), c.asked ? 1u : 0u);
    EXPECT_EQ(SetAfterThickness(), nullptr);
    EXPECT_EQ(ExtractedAnywhere(), 0);
    EXPECT_EQ(CommandOpen(), c.fails) << "a failed OK keeps the command";
    if (CommandOpen()) user->Cancel();
  }
}

TEST_P(ThicknessExtractScenarioTest, TheQuestionGivesTheUpdateDiagnosticThenTheExtractText) {
  OneFaceThicknessThatFails("4");
  QARScriptedUser::Answer(false);
  user->OK();
  const auto asked = ExtractQuestions();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, ExpectedQuestion());
  if (CommandOpen()) user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// Yes
// ---------------------------------------------------------------------------------------------

// Yes: the thickness stays in the tree with its face, deactivated and out of error; OK completes;
// a set named after the thickness follows it and holds the surface of the face and its offset by
// the thickness.
TEST_P(ThicknessExtractScenarioTest, YesKeepsTheThicknessDeactivatedAndExtractsItsFaceIntoASetAfterIt) {
  OneFaceThicknessThatFails("4");
  QARScriptedUser::Answer(true);
  user->OK();

  ASSERT_EQ(ExtractQuestions().size(), 1u);
  EXPECT_FALSE(CommandOpen()) << "OK completes";
  EXPECT_FALSE(PanelShown());
  QARSpecObject* thickness = ThicknessFeature();
  ASSERT_NE(thickness, nullptr) << "the thickness is kept";
  EXPECT_EQ(QARIMechanicalProperties_var(thickness)->IsInactive(), 1);
  EXPECT_EQ(QARIUpdateError_var(thickness)->IsInError(), 0) << "the update error is gone";
  EXPECT_FALSE(QARMfUpdateControl::IsInError(thickness));
  EXPECT_EQ(Thick()->GetFacesToThickenCount(), 1);
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken"}));

  QARSpecObject* set = SetAfterThickness();
  ASSERT_NE(set, nullptr) << "a set right after the thickness";
  EXPECT_TRUE(set->IsSubTypeOf("GeometricalSet")) << "the thickness lies in a body";
  EXPECT_EQ(set->GetName().str(), ExpectedSetName());
  EXPECT_EQ(
      box.part->CountDescendantsOfType("GeometricalSet") + box.part->CountDescendantsOfType("OrderedGeometricalSet"),
      1);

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
    if (c.copied) {
      EXPECT_EQ(offset->GetRegularization(), c.regularisation);
    } else {
      EXPECT_NE(offset->GetRegularization(), c.regularisation);
    }
    if (c.smoothingType == 3) {
      EXPECT_EQ(offset->GetSmoothingType(), 3);
      const QARIQvoParm_var deviation = offset->GetMaximumDeviation();
      ASSERT_TRUE(deviation);
      EXPECT_EQ(deviation->GetName().str(), "MaxDeviation");
      EXPECT_EQ(deviation->GetMagnitude(), QARParmLength);
      EXPECT_DOUBLE_EQ(deviation->GetRealValue(), c.deviation);
    } else {
      EXPECT_FALSE(offset->GetMaximumDeviation()) << "only a manual smoothing has a deviation";
      if (c.smoothingType == 2) {
        EXPECT_EQ(offset->GetSmoothingType(), 2);
      } else {
        EXPECT_NE(offset->GetSmoothingType(), 2);
        EXPECT_NE(offset->GetSmoothingType(), 3);
      }
    }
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
    ThicknessCannotBeComputed();
    QARScriptedUser::Answer(true);
    user->OK();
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
  QARZVNFactoryControl::RefuseNextDatums(-1);
  QARScriptedUser::Answer(true);
  user->OK();
  ASSERT_EQ(ExtractQuestions().size(), 1u);
  EXPECT_FALSE(CommandOpen());
  ASSERT_NE(ThicknessFeature(), nullptr);
  EXPECT_EQ(QARIMechanicalProperties_var(ThicknessFeature())->IsInactive(), 1);
  EXPECT_EQ(box.part->CountDescendantsOfType(QARSurfaceType) + box.part->CountDescendantsOfType(QAROffsetType), 0);
}

// An offset that cannot be built while the geometry is extracted: its error is shown in the error
// panel, and OK, which the deactivated thickness already passed, still ends.
TEST_P(ThicknessExtractScenarioTest, AnOffsetThatCannotBeBuiltIsShownAndOKStillEnds) {
  QARDeclareOffsetsThatCanFail();
  OneFaceThicknessThatFails("4");
  QARSetOffsetsCannotBeBuilt(true);
  QARScriptedUser::Answer(true);
  user->OK();
  QARSetOffsetsCannotBeBuilt(false);
  ASSERT_EQ(ExtractQuestions().size(), 1u);
  Strings shown;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
    if (record.subject != "Extract Geometry") shown.push_back(record.text);
  EXPECT_EQ(shown, Strings{kQAROffsetDiagnostic}) << "the offset's error is shown in the error panel";
  EXPECT_FALSE(CommandOpen());
  ASSERT_NE(ThicknessFeature(), nullptr);
  EXPECT_EQ(QARIMechanicalProperties_var(ThicknessFeature())->IsInactive(), 1);
}

// The manual smoothing and its deviation chosen in the panel reach every offset extracted.
TEST_P(ThicknessExtractScenarioTest, TheSmoothingChosenInThePanelReachesTheOffsets) {
  OneFaceThicknessThatFails("3");
  user->Select(Name(kSmoothing), "1");
  user->Type(Name(kMaxDeviation), "0.3");
  QARScriptedUser::Answer(true);
  user->OK();
  ASSERT_EQ(ExtractQuestions().size(), 1u);
  EXPECT_FALSE(CommandOpen());
  QARSpecObject* set = SetAfterThickness();
  ASSERT_NE(set, nullptr);
  const auto& made = set->GetChildren();
  ASSERT_EQ(made.size(), 2u);
  for (size_t i = 1; i < made.size(); ++i) {
    const QARIZVNOffset_var offset(made[i].get());
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->GetSmoothingType(), 3);
    ASSERT_TRUE(offset->GetMaximumDeviation());
    EXPECT_DOUBLE_EQ(offset->GetMaximumDeviation()->GetRealValue(), 0.3);
  }
}

// ---------------------------------------------------------------------------------------------
// No
// ---------------------------------------------------------------------------------------------

// No: nothing is extracted, the thickness is left as its update left it (active, in error) and
// the command stays open on its panel; once the thickness can be computed, OK ends as usual.
TEST_P(ThicknessExtractScenarioTest, NoExtractsNothingAndLeavesTheCommandOpenAsAFailedOK) {
  OneFaceThicknessThatFails("4");
  QARScriptedUser::Answer(false);
  user->OK();
  ASSERT_EQ(ExtractQuestions().size(), 1u);
  EXPECT_TRUE(CommandOpen());
  EXPECT_TRUE(PanelShown());
  QARSpecObject* thickness = ThicknessFeature();
  ASSERT_NE(thickness, nullptr);
  EXPECT_EQ(QARIMechanicalProperties_var(thickness)->IsInactive(), 0);
  EXPECT_TRUE(QARMfUpdateControl::IsInError(thickness)) << "as the update left it";
  EXPECT_EQ(Thick()->GetFacesToThickenCount(), 1);
  EXPECT_DOUBLE_EQ(Thick()->GetDefaultThickness(), 4.0);
  EXPECT_EQ(SetAfterThickness(), nullptr);
  EXPECT_EQ(ExtractedAnywhere(), 0);

  QARScriptedUser::Answer(false);
  user->OK();
  EXPECT_EQ(ExtractQuestions().size(), 2u) << "asked again at the next failed OK";
  EXPECT_TRUE(CommandOpen());

  QARMfUpdateControl::ClearFailures(thickness);
  user->OK();
  EXPECT_FALSE(CommandOpen());
  EXPECT_EQ(ExtractQuestions().size(), 2u);
  EXPECT_EQ(QARIMechanicalProperties_var(ThicknessFeature())->IsInactive(), 0);
  EXPECT_EQ(ExtractedAnywhere(), 0);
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
  ThicknessCannotBeComputed();
  QARScriptedUser::Answer(false);
  user->OK();
  ASSERT_EQ(ExtractQuestions().size(), 1u);
  ASSERT_TRUE(CommandOpen());
  QARMfUpdateControl::ClearFailures(thickness);
  user->Cancel();
  EXPECT_FALSE(CommandOpen());
  ASSERT_EQ(ThicknessFeature(), thickness) << "the edited thickness stays";
  EXPECT_DOUBLE_EQ(Thick()->GetDefaultThickness(), 2.0);
  EXPECT_EQ(Thick()->GetFacesToThickenCount(), 1);
  EXPECT_EQ(QARIMechanicalProperties_var(thickness)->IsInactive(), 0);
  EXPECT_EQ(ExtractedAnywhere(), 0);
}

TEST_P(ThicknessExtractScenarioTest, NoThenCancelTakesTheNewThicknessAway) {
  OneFaceThicknessThatFails("4");
  QARScriptedUser::Answer(false);
  user->OK();
  ASSERT_TRUE(CommandOpen());
  user->Cancel();
  EXPECT_FALSE(CommandOpen());
  EXPECT_EQ(ThicknessFeature(), nullptr);
  EXPECT_EQ(ExtractedAnywhere(), 0);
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
  std::array<Strings, 2> journals;
  std::array<Strings, 2> made;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARPrtRecordServices::SetRecordMode(false);
    Open();
    QARStartSessionRecords();
    QARMacroJournal::StartRecording();
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel(kRecordName, 2);
    QARSetVidDisplayRequired(widget);
    ASSERT_NE(user->Start("QARPrtModifyThickCom"), nullptr);
    user->Click(widget ? kDefaultFaces.widget : kDefaultFaces.classic);
    user->PickCell("face", "Top", "Pad.1");
    user->Type(widget ? kDefaultThickness.widget : kDefaultThickness.classic, "4");
    QARSpecObject* thickness = nullptr;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Thickness")) thickness = child.get();
    ASSERT_NE(thickness, nullptr);
    QARMfUpdateControl::FailNextUpdates(thickness, kDiagnostic, -1);
    QARScriptedUser::Answer(true);
    user->OK();
    QARSetVidDisplayRequired(false);
    journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
    QARSpecObject* father = thickness->GetFatherObject();
    const int position = father->GetChildPosition(thickness);
    ASSERT_LT(position, static_cast<int>(father->GetChildren().size()));
    QARSpecObject* set = father->GetChildren()[position].get();
    Strings names{set->GetName().str()};
    for (const auto& child : set->GetChildren()) names.push_back(child->GetName().str());
    made[widget ? 1 : 0] = names;
  }
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(made[0], made[1]);
  EXPECT_EQ(made[0].size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Generations, ThicknessExtractScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

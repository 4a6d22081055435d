// What the scenarios of a one-face thickening feature that cannot be computed share, with either
// panel generation (the test's parameter: whether the widget is shown): the kind's feature, its
// update made to fail with the kind's diagnostic, the "Extract Geometry" questions asked, the set
// that follows the feature and what was extracted anywhere, whether the command and its panel are
// still there, and the checks the kinds' answers end in alike.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ThickeningScenario.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/records.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARExtractedGeometry.h"
#include "testkit/QAROffsetsThatFail.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARShownPanels.h"

// A kind whose one face can be extracted: the thickening kind, the diagnostic its failed update
// gives, the late type of what holds the extracted face, and its own journal methods.
struct OneFaceExtractKind {
  ThickeningKind kind;
  const char* diagnostic;
  const char* extractedFace;
  const std::set<std::string>& methods;
};

class OneFaceExtractScenarioTest : public QARBoxPartUserTest, public ::testing::WithParamInterface<bool> {
 protected:
  explicit OneFaceExtractScenarioTest(const OneFaceExtractKind& kind) : kind_(kind) {}

  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    QARStartSessionRecords();
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    QARSetOffsetsCannotBeBuilt(false);
    QARSetVidDisplayRequired(false);
    QARBoxPartUserTest::TearDown();
  }
  // A fresh session on a fresh box, its records on.
  void Reopen() {
    Open();
    QARStartSessionRecords();
  }
  bool Widget() const { return GetParam(); }
  const char* Name(const QARPanelControl& control) const { return control.Named(Widget()); }
  void StartKind() {
    QARSetVidDisplayRequired(Widget());
    ASSERT_NE(user->Start(kind_.kind.command), nullptr);
  }
  void PickFace(const char* label) { user->PickCell("face", label, "Pad.1"); }

  // The kind's feature, as the tree holds it.
  QARSpecObject* Feature() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf(kind_.kind.feature)) return child.get();
    return nullptr;
  }
  // Every update of the feature fails from now on with the kind's diagnostic.
  void FeatureCannotBeComputed() const {
    ASSERT_NE(Feature(), nullptr);
    QARMfUpdateControl::FailNextUpdates(Feature(), kind_.diagnostic, -1);
  }

  // The questions "Extract Geometry" asked in the session.
  static std::vector<QARRecord> ExtractQuestions() { return QARShownWindowsNamed("Extract Geometry"); }
  std::string ExpectedQuestion() const {
    return std::string(kind_.diagnostic) + "\n" + QARMsgCatalog::BuildMessage(kind_.kind.command, "Extract").str();
  }
  std::string ExpectedSetName() const { return QARExtractedSetName(Feature()); }
  // The feature right after the kind's feature in its father, when it is a set.
  QARSpecObject* SetAfterFeature() const { return QARSetRightAfter(Feature()); }
  long ExtractedAnywhere() const {
    return box.part->CountDescendantsOfType(kind_.extractedFace) + box.part->CountDescendantsOfType(QAROffsetType) +
           box.part->CountDescendantsOfType("GeometricalSet") +
           box.part->CountDescendantsOfType("OrderedGeometricalSet");
  }
  static bool CommandOpen() { return QARPrtModifyCmd::GetCurrent() != nullptr; }
  bool PanelShown() const { return Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr; }
  std::vector<std::string> Calls() const { return QARJournalCalls(kind_.methods); }

  // The user answers the question at OK.
  void AnswerAtOK(bool yes) {
    QARScriptedUser::Answer(yes);
    user->OK();
  }
  // A table's case played on a fresh box: the question asked or not as the case says; with No
  // nothing is extracted in any case, and a failed OK keeps the command open.
  void ExpectAskedAndNothingExtracted(bool asked, bool failed) {
    AnswerAtOK(false);
    EXPECT_EQ(ExtractQuestions().size(), asked ? 1u : 0u);
    EXPECT_EQ(SetAfterFeature(), nullptr);
    EXPECT_EQ(ExtractedAnywhere(), 0);
    EXPECT_EQ(CommandOpen(), failed) << "a failed OK keeps the command";
    if (CommandOpen()) user->Cancel();
  }
  // Asked once at OK, the question gives the update's diagnostic, then the kind's "Extract" text.
  void ExpectTheQuestionGivesTheDiagnosticThenTheExtractText() {
    AnswerAtOK(false);
    const auto asked = ExtractQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, ExpectedQuestion());
    if (CommandOpen()) user->Cancel();
  }
  // Asked once, OK ended with the feature kept deactivated.
  void ExpectTheFeatureKeptDeactivatedAndOKEnded() const {
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    EXPECT_FALSE(CommandOpen());
    ASSERT_NE(Feature(), nullptr);
    EXPECT_EQ(QARIMechanicalProperties_var(Feature())->IsInactive(), 1);
  }
  // Yes, asked once: OK completes with the feature kept in the tree, deactivated and out of error;
  // the set named after the feature follows it in its body, the only set of the part.
  void ExpectYesKeptTheFeatureDeactivatedWithASetAfterIt() const {
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    EXPECT_FALSE(CommandOpen()) << "OK completes";
    EXPECT_FALSE(PanelShown());
    QARSpecObject* feature = Feature();
    ASSERT_NE(feature, nullptr) << "the feature is kept";
    EXPECT_EQ(QARIMechanicalProperties_var(feature)->IsInactive(), 1);
    EXPECT_EQ(QARIUpdateError_var(feature)->IsInError(), 0) << "the update error is gone";
    EXPECT_FALSE(QARMfUpdateControl::IsInError(feature));
    QARSpecObject* set = SetAfterFeature();
    ASSERT_NE(set, nullptr) << "a set right after the feature";
    EXPECT_TRUE(set->IsSubTypeOf("GeometricalSet")) << "the feature lies in a body";
    EXPECT_EQ(set->GetName().str(), ExpectedSetName());
    EXPECT_EQ(
        box.part->CountDescendantsOfType("GeometricalSet") + box.part->CountDescendantsOfType("OrderedGeometricalSet"),
        1);
  }
  // Yes with a shape-design factory that makes nothing: no half-made geometry behind, no crash.
  void ExpectYesWithAFactoryThatMakesNothingLeavesNothingHalfMade() {
    QARZVNFactoryControl::RefuseNextDatums(-1);
    AnswerAtOK(true);
    ExpectTheFeatureKeptDeactivatedAndOKEnded();
    EXPECT_EQ(box.part->CountDescendantsOfType(kind_.extractedFace) + box.part->CountDescendantsOfType(QAROffsetType),
              0);
  }
  // Yes with offsets that cannot be built: the offset's error is the one message shown beside the
  // question, in the error panel, and OK, which the deactivated feature already passed, still ends.
  void ExpectYesWithOffsetsThatCannotBeBuiltShowsTheirError() {
    QARSetOffsetsCannotBeBuilt(true);
    AnswerAtOK(true);
    QARSetOffsetsCannotBeBuilt(false);
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    std::vector<std::string> shown;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.subject != "Extract Geometry") shown.push_back(record.text);
    EXPECT_EQ(shown, std::vector<std::string>{kQAROffsetDiagnostic})
        << "the offset's error is shown in the error panel";
    ExpectTheFeatureKeptDeactivatedAndOKEnded();
  }
  // The manual smoothing and the deviation the user gives in the panel, then Yes: the set holds
  // made features, and every offset among them has that smoothing and deviation.
  void ExpectTheSmoothingChosenInThePanelReachesTheOffsets(const QARPanelControl& smoothing,
                                                           const QARPanelControl& deviation, size_t made) {
    user->Select(Name(smoothing), "1");
    user->Type(Name(deviation), "0.3");
    AnswerAtOK(true);
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    EXPECT_FALSE(CommandOpen());
    QARSpecObject* set = SetAfterFeature();
    ASSERT_NE(set, nullptr);
    const auto& children = set->GetChildren();
    ASSERT_EQ(children.size(), made);
    for (size_t i = 1; i < children.size(); ++i) {
      const QARIZVNOffset_var offset(children[i].get());
      ASSERT_TRUE(offset);
      EXPECT_EQ(offset->GetSmoothingType(), 3);
      ASSERT_TRUE(offset->GetMaximumDeviation());
      EXPECT_DOUBLE_EQ(offset->GetMaximumDeviation()->GetRealValue(), 0.3);
    }
  }
  // What an extracted offset takes of the feature: its smoothing (smoothingType 3, manual: the
  // feature's maximum deviation as a length of its own; 2, automatic; -1, none: neither of them)
  // and its regularisation when copied (else another).
  static void ExpectTheOffsetTakes(const QARIZVNOffset_var& offset, int smoothingType, double deviation,
                                   int regularisation, bool copied) {
    if (copied) {
      EXPECT_EQ(offset->GetRegularization(), regularisation);
    } else {
      EXPECT_NE(offset->GetRegularization(), regularisation);
    }
    if (smoothingType == 3) {
      EXPECT_EQ(offset->GetSmoothingType(), 3);
      const QARIQvoParm_var parameter = offset->GetMaximumDeviation();
      ASSERT_TRUE(parameter);
      EXPECT_EQ(parameter->GetName().str(), "MaxDeviation");
      EXPECT_EQ(parameter->GetMagnitude(), QARParmLength);
      EXPECT_DOUBLE_EQ(parameter->GetRealValue(), deviation);
    } else {
      EXPECT_FALSE(offset->GetMaximumDeviation()) << "only a manual smoothing has a deviation";
      if (smoothingType == 2) {
        EXPECT_EQ(offset->GetSmoothingType(), 2);
      } else {
        EXPECT_NE(offset->GetSmoothingType(), 2);
        EXPECT_NE(offset->GetSmoothingType(), 3);
      }
    }
  }
  // No: asked once, nothing extracted, the feature left as its update left it (active, in error)
  // and the command open on its panel.
  void ExpectNoLeavesTheFeatureInErrorAndTheCommandOpen() {
    AnswerAtOK(false);
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    EXPECT_TRUE(CommandOpen());
    EXPECT_TRUE(PanelShown());
    ASSERT_NE(Feature(), nullptr);
    EXPECT_EQ(QARIMechanicalProperties_var(Feature())->IsInactive(), 0);
    EXPECT_TRUE(QARMfUpdateControl::IsInError(Feature())) << "as the update left it";
    EXPECT_EQ(SetAfterFeature(), nullptr);
    EXPECT_EQ(ExtractedAnywhere(), 0);
  }
  // After No: asked again at the next failed OK; once the feature can be computed, OK ends as
  // usual, with nothing extracted and the feature active.
  void ExpectAskedAgainThenOKEndsOnceComputed() {
    QARSpecObject* feature = Feature();
    AnswerAtOK(false);
    EXPECT_EQ(ExtractQuestions().size(), 2u) << "asked again at the next failed OK";
    EXPECT_TRUE(CommandOpen());
    QARMfUpdateControl::ClearFailures(feature);
    user->OK();
    EXPECT_FALSE(CommandOpen());
    EXPECT_EQ(ExtractQuestions().size(), 2u);
    EXPECT_EQ(QARIMechanicalProperties_var(Feature())->IsInactive(), 0);
    EXPECT_EQ(ExtractedAnywhere(), 0);
  }
  // An edited feature whose update fails, answered No and then cancelled: asked once, the feature
  // that stays is the edited one, active, and nothing is extracted.
  void ExpectNoThenCancelKeepsTheEditedFeature(QARSpecObject* edited) {
    FeatureCannotBeComputed();
    AnswerAtOK(false);
    ASSERT_EQ(ExtractQuestions().size(), 1u);
    ASSERT_TRUE(CommandOpen());
    QARMfUpdateControl::ClearFailures(edited);
    user->Cancel();
    EXPECT_FALSE(CommandOpen());
    ASSERT_EQ(Feature(), edited) << "the edited feature stays";
    EXPECT_EQ(QARIMechanicalProperties_var(edited)->IsInactive(), 0);
    EXPECT_EQ(ExtractedAnywhere(), 0);
  }
  // No, then Cancel: the feature the command made goes away with the command.
  void ExpectNoThenCancelTakesTheNewFeatureAway() {
    AnswerAtOK(false);
    ASSERT_TRUE(CommandOpen());
    user->Cancel();
    EXPECT_FALSE(CommandOpen());
    EXPECT_EQ(Feature(), nullptr);
    EXPECT_EQ(ExtractedAnywhere(), 0);
  }

 private:
  const OneFaceExtractKind& kind_;
};

// The same gestures and Yes, played with either panel (gestures(widget) from the start of the
// kind's command to the failing update), give the same journal and the same set, of made features
// and the set itself.
template <class Gestures>
void ExpectBothPanelsJournalAndExtractTheSame(QARBoxPartUserTest& scene, const OneFaceExtractKind& kind, size_t made,
                                              const Gestures& gestures) {
  std::array<std::vector<std::string>, 2> journals;
  std::array<std::vector<std::string>, 2> names;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSpecObject* feature = gestures(widget);
    ASSERT_NE(feature, nullptr);
    QARMfUpdateControl::FailNextUpdates(feature, kind.diagnostic, -1);
    QARScriptedUser::Answer(true);
    scene.user->OK();
    QARSetVidDisplayRequired(false);
    journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
    QARSpecObject* father = feature->GetFatherObject();
    const int position = father->GetChildPosition(feature);
    ASSERT_LT(position, static_cast<int>(father->GetChildren().size()));
    QARSpecObject* set = father->GetChildren()[position].get();
    std::vector<std::string> of{set->GetName().str()};
    for (const auto& child : set->GetChildren()) of.push_back(child->GetName().str());
    names[widget ? 1 : 0] = of;
  }
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(names[0], names[1]);
  EXPECT_EQ(names[0].size(), made + 1);
}

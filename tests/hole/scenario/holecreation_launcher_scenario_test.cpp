// The hole creation launcher as the user feeds it: the elements picked before the support choose
// how the hole is made and which creation the journal writes, a line also writes the direction, a
// recorded creation replays to the same hole, and a creation started inside another command gives
// the part's current feature back when it is cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../HoleScenario.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Lines = HoleScenarioTest::Lines;

// The method of a journal line: what stands between the receiver's dot and the arguments.
std::string Method(const std::string& line) {
  const size_t equals = line.find(" = ");
  const size_t from = line.find('.', equals == std::string::npos ? 0 : equals);
  const size_t to = line.find_first_of("( ", from);
  return from == std::string::npos ? line : line.substr(from + 1, to - from - 1);
}

struct BranchCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> picks;  // (kind, label): "tree" picks a feature
  const char* creation;                                    // the creation's method in the journal
  bool direction;                                          // "SetDirection" follows the settings
  bool constrained;                                        // the hole keeps its first edge
};

class HoleCreationBranchTest : public HoleScenarioTest, public testing::WithParamInterface<BranchCase> {
 protected:
  void SetUp() override {
    HoleScenarioTest::SetUp();
    QARAddSampleUserPattern(sample);
    QARSceneBuilder::AddLine("Line.9", sample.body, QARMathPoint(40, 10, 50), QARMathPoint(40, 10, 60));
  }
};

TEST_P(HoleCreationBranchTest, ThePicksBeforeTheSupportChooseTheCreationTheJournalWrites) {
  const BranchCase& c = GetParam();
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  for (const auto& [kind, label] : c.picks) {
    if (std::string(kind) == "tree")
      user.Pick(label);
    else
      user.PickCell(kind, label, "Pad.1");
  }
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  const Lines journal = Journal();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(Method(journal.front()), c.creation) << journal.front();
  EXPECT_EQ(Method(journal.at(1)), "put_Type");
  const bool directed = std::find(journal.begin(), journal.end(), "hole1.SetDirection ref(line1)") != journal.end();
  EXPECT_EQ(directed, c.direction) << testing::PrintToString(journal);
  EXPECT_EQ(static_cast<bool>(HoleSpec()->GetObject("Edge1")), c.constrained);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, HoleCreationBranchTest,
    testing::Values(
        BranchCase{"SupportOnly", {}, "AddNewHole", false, false},
        BranchCase{"Point", {{"tree", "Point.A"}}, "AddNewHoleFromRefPoint", false, false},
        BranchCase{"PointAndLine", {{"tree", "Point.A"}, {"tree", "Line.9"}}, "AddNewHoleFromRefPoint", true, false},
        BranchCase{"Line", {{"tree", "Line.9"}}, "AddNewHoleFromPoint", true, false},
        BranchCase{"OneEdge", {{"edge", "Top/Front"}}, "AddNewHoleWithConstraint", false, true},
        BranchCase{
            "TwoEdges", {{"edge", "Top/Front"}, {"edge", "Top/Left"}}, "AddNewHoleWith2Constraints", false, true},
        BranchCase{"LineAndEdge", {{"tree", "Line.9"}, {"edge", "Top/Front"}}, "AddNewHoleFromPoint", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

using HoleCreationTest = HoleScenarioTest;

// What the creation journals is enough to make the same hole again.
TEST_F(HoleCreationTest, ARecordedCreationReplaysToAHoleAtTheSamePlace) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  user.Type("FrmExtItems/Depth", "14");
  user.OK();
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const QARSamplePart fresh = QARBuildSamplePart();
  QARMacroScript::Renaming made;
  EXPECT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  QARINewHole_var replayed(fresh.part->FindByName(made[0].second.c_str()));
  ASSERT_TRUE(replayed);
  QARMathPoint origin;
  QARMathVector direction;
  replayed->GetOrigin(origin, direction);
  EXPECT_EQ(origin, QARMathPoint(30, 20, 20));
  QARIHoleLimit_var limit(replayed->GetLimit());
  ASSERT_TRUE(limit);
  EXPECT_DOUBLE_EQ(limit->GetLengthValue(), 14.0);
}

// Started from inside another command, the launcher works one feature back and gives the current
// feature back only when it is cancelled.
TEST_F(HoleCreationTest, AStackedCreationGivesTheCurrentFeatureBackOnlyWhenCancelled) {
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "OK");
    QARIPrtPart_var part(sample.part);
    const QARISpecObject_var before = part->GetCurrentFeature();
    creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom", "HoleInStackedContext"));
    ASSERT_NE(creation, nullptr);
    EXPECT_NE(part->GetCurrentFeature().get(), before.get()) << "the feature before is current while it runs";
    user.PickCell("face", "Top", "Pad.1");
    ASSERT_NE(Hole(), nullptr);
    if (cancelled) {
      user.Cancel();
      EXPECT_EQ(part->GetCurrentFeature().get(), before.get());
      EXPECT_EQ(sample.part->FindByName("Hole.1"), nullptr);
    } else {
      user.OK();
      EXPECT_NE(part->GetCurrentFeature().get(), before.get());
    }
  }
}

// In the context that hands the factory the picked face, the face goes only to a body that adds
// material; a removing body gets the same creation with no face.
class HoleVelmorContextTest : public HoleScenarioTest, public testing::WithParamInterface<int> {};

TEST_P(HoleVelmorContextTest, ThePickedFaceGoesToTheFactoryOnlyForABodyThatAddsMaterial) {
  const int polarity = GetParam();
  QARIMechanicalTool_var body(sample.body);
  ASSERT_TRUE(body);
  QARSpecObject* result = QARSpecObject::From(body->GetResultFeature().get());
  ASSERT_NE(result, nullptr);
  result->SetAttribute("Polarity", polarity);
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom", "Velmor"));
  ASSERT_NE(creation, nullptr);
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  // The support-only creation that takes a face, with or without one.
  EXPECT_EQ(HoleSpec()->GetInteger("CreationOperation"), 4);
  EXPECT_EQ(HoleSpec()->GetObject("SupportFace") != nullptr, polarity != PrtRemove);
}

INSTANTIATE_TEST_SUITE_P(Polarities, HoleVelmorContextTest, testing::Values(PrtAdd, PrtRemove),
                         [](const auto& info) { return std::string(info.param == PrtRemove ? "Removing" : "Adding"); });

// A refused creation leaves nothing of itself: no highlight, and once cancelled the model is as it was.
TEST_F(HoleCreationTest, ARefusedCreationLeavesNoHighlightAndNothingInTheModel) {
  QARSceneBuilder::AddLine("Line.8", sample.body, QARMathPoint(0, 10, 50), QARMathPoint(10, 10, 50));
  const std::string before = QARModelFingerprint(sample.part);
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  user.Pick("Line.8");
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_EQ(ShownKeys(), Lines{"PrtHoleInp14"});
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
  EXPECT_EQ(creation->GetCurrentState()->GetName(), std::string("SurfState"));
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

}  // namespace

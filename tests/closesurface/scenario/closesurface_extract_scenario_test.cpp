// OK of a close surface whose update failed and marked its faulty geometry for extraction: the
// user is asked whether to extract it; yes puts each faulty body into a new set named after the
// feature, as purple datums, deactivates the feature and ends the command; no extracts nothing.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "CloseSurfaceScenario.h"
#include "qar/features/draftfillet.h"
#include "qar/shapedesign.h"

namespace {

class CloseSurfaceExtractScenarioTest : public CloseSurfaceScenarioTest {
 protected:
  // The command on Surface.Box whose every update fails, count faulty bodies left for extraction.
  void StartFailingClose(int count) {
    ASSERT_NE(Start(), nullptr);
    user->Pick("Surface.Box");
    QARMfUpdateControl::FailNextUpdates(CloseFeature(), "The surface cannot be closed.", -1);
    MarkForExtraction(count);
  }
  static std::optional<QARRecord> ExtractQuestion() { return QARShownWindowNamed("Extract Geometry"); }
  std::string SetName() const {
    return QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
           QARIAlias_var(CloseFeature())->GetAlias().str() + ")";
  }
  // The sets of the part of that name.
  std::vector<QARSpecObject*> SetsNamed(const std::string& name) const {
    std::vector<QARSpecObject*> found;
    Find(box.part, name, found);
    return found;
  }
  static std::array<unsigned, 3> ColourOf(QARSpecObject* object) {
    std::array<unsigned, 3> rgb{0, 0, 0};
    if (QARIGraphicProperties_var properties{static_cast<QARBaseUnknown*>(object)})
      properties->GetColor(rgb[0], rgb[1], rgb[2]);
    return rgb;
  }

 private:
  static void Find(QARSpecObject* from, const std::string& name, std::vector<QARSpecObject*>& found) {
    for (const auto& child : from->GetChildren()) {
      if (child->GetName().str() == name) found.push_back(child.get());
      Find(child.get(), name, found);
    }
  }
};

TEST_P(CloseSurfaceExtractScenarioTest, YesExtractsEachFaultyBodyIntoASetNamedAfterTheFeature) {
  StartFailingClose(3);
  QARScriptedUser::Answer(true);
  user->OK();

  const std::optional<QARRecord> question = ExtractQuestion();
  ASSERT_TRUE(question) << "the user is asked";
  EXPECT_NE(question->text.find(QARMsgCatalog::BuildMessage("QARPrtModifyCloseCom", "Extract").str()),
            std::string::npos)
      << question->text;
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr) << "the second OK ends the command";
  EXPECT_EQ(QARIMechanicalProperties_var(CloseFeature())->IsInactive(), 1);
  EXPECT_EQ(ExtractionMark(), 0);
  EXPECT_FALSE(QARMfUpdateControl::IsInError(CloseFeature())) << "the failure that asked is forgotten";

  const std::vector<QARSpecObject*> sets = SetsNamed(SetName());
  ASSERT_EQ(sets.size(), 1u) << "one set named after the feature";
  EXPECT_TRUE(sets[0]->IsSubTypeOf("GeometricalSet"));
  const auto& made = sets[0]->GetChildren();
  ASSERT_EQ(made.size(), 3u) << "a datum for each faulty body";
  for (const auto& datum : made) {
    EXPECT_TRUE(QARIZVNDatum_var(datum.get())) << datum->GetName().str();
    EXPECT_EQ(ColourOf(datum.get()), (std::array<unsigned, 3>{128, 0, 128}));
    EXPECT_TRUE(datum->IsSelfUpToDate());
  }
}

TEST_P(CloseSurfaceExtractScenarioTest, NoExtractsNothingAndLeavesTheFeatureActive) {
  StartFailingClose(2);
  QARScriptedUser::Answer(false);
  user->OK();
  ASSERT_TRUE(ExtractQuestion());
  EXPECT_TRUE(SetsNamed(SetName()).empty());
  EXPECT_EQ(QARIMechanicalProperties_var(CloseFeature())->IsInactive(), 0);
  EXPECT_EQ(ExtractionMark(), 0);
  EXPECT_TRUE(Closes("Surface.Box"));
}

// The feature's update fails without marking anything: OK asks nothing.
TEST_P(CloseSurfaceExtractScenarioTest, AFailureWithoutTheMarkAsksNothing) {
  ASSERT_NE(Start(), nullptr);
  user->Pick("Surface.Box");
  QARMfUpdateControl::FailNextUpdates(CloseFeature(), "The surface cannot be closed.", -1);
  user->OK();
  EXPECT_FALSE(ExtractQuestion());
  EXPECT_EQ(QARIMechanicalProperties_var(CloseFeature())->IsInactive(), 0);
}

// In an ordered set the faulty geometry goes into an ordered set.
TEST_P(CloseSurfaceExtractScenarioTest, AVolumeCloseSurfaceExtractsIntoAnOrderedSet) {
  MakeScene(true);
  ASSERT_NE(Start("Volume"), nullptr);
  user->Pick("Surface.Box");
  QARMfUpdateControl::FailNextUpdates(CloseFeature(), "The surface cannot be closed.", -1);
  MarkForExtraction(1);
  QARScriptedUser::Answer(true);
  user->OK();
  ASSERT_TRUE(ExtractQuestion());
  const std::vector<QARSpecObject*> sets = SetsNamed(SetName());
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_TRUE(sets[0]->IsSubTypeOf("OrderedGeometricalSet"));
  EXPECT_EQ(sets[0]->GetChildren().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Generations, CloseSurfaceExtractScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

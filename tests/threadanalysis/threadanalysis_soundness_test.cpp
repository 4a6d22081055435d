// What the thread and tap analysis must never do, with either panel: filter by a diameter that is
// no number, texture items the filters left out, or leave the bodies it made of propagated results
// in the geometric factory.
#include <gtest/gtest.h>

#include "qar/brep.h"
#include "qar/features/threadanalysis.h"
#include "scenario/ThreadAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class ThreadAnalysisSoundnessTest : public ThreadAnalysisScenarioTest {
 protected:
  static ThreadAnalysisSwitches Switches(int symbolic, int useless) {
    ThreadAnalysisSwitches switches = WithGeometry();
    switches.symbolic = symbolic;
    switches.newLayout = useless;
    switches.useless = useless;
    return switches;
  }
};

// A diameter that is no number is refused with its message, and the next Apply counts nothing
// else than the last one did: the labels and the counts stay those of the last diameter read.
TEST_P(ThreadAnalysisSoundnessTest, ADiameterThatIsNoNumberIsRefusedAndTheViewStaysAsItWas) {
  for (const char* text : {"twelve", "12mm", "", "1e999"}) {
    SCOPED_TRACE(text);
    Open(Scene::Shafts);
    Start(WithGeometry());
    FilterDiameter("12");
    ApplyAnalysis();
    ASSERT_EQ(Counts(), (Strings{"1", "0"}));
    TypeDiameter(text);
    ApplyAnalysis();
    EXPECT_EQ(QARShownMessageKeys(), (Strings{"PrtThreadInp90"}));
    EXPECT_EQ(Counts(), (Strings{"1", "0"})) << "nothing was filtered by a diameter that is none";
    EXPECT_EQ(Labels().size(), 1U);
    EXPECT_TRUE(Running());
  }
}

// With the useless items told apart the textured holes come from the propagated results: only those
// the diameter keeps get the texture.
TEST_P(ThreadAnalysisSoundnessTest, TheTextureGoesOnlyToThePropagatedResultsTheFiltersKeep) {
  Open(Scene::TappedHoles);
  Start(Switches(1, 1));
  FilterDiameter("12");
  Check(kSymbolicView, true);
  ApplyAnalysis();
  EXPECT_TRUE(QARPrtThreadTapVisu::HasThreadTapTextureEffect(part->FindByName("Hole.2")));
  EXPECT_FALSE(QARPrtThreadTapVisu::HasThreadTapTextureEffect(part->FindByName("Hole.1"))) << "the filter left it out";
}

// The bodies made for the propagated results leave the geometric factory when the geometry is
// dropped, and when the analysis ends.
TEST_P(ThreadAnalysisSoundnessTest, TheBodiesOfPropagatedResultsLeaveTheFactoryWithTheGeometry) {
  const int before = QARBodyModel::GetBodyCount();
  Start(Switches(0, 1));
  ApplyAnalysis();
  ASSERT_EQ(ShownBodies(), 3);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), before + 3);
  Check(kShowGeometry, false);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), before) << "dropped with the show-geometry option";
  Check(kShowGeometry, true);
  ApplyAnalysis();
  EXPECT_EQ(ShownBodies(), 3);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARBodyModel::GetBodyCount(), before) << "none left once the analysis ended";
}

// The geometry kept by OK in the analysis's set stays in the model once the analysis has ended and
// dropped the bodies it showed.
TEST_P(ThreadAnalysisSoundnessTest, ThePermanentGeometryKeepsItsBodiesAfterTheAnalysisEnds) {
  Start(WithGeometry());
  ApplyAnalysis();
  ASSERT_EQ(ShownBodies(), 3);
  Check(kPermanentGeometry, true);
  ApplyAnalysis();
  user->OK();
  ASSERT_FALSE(Running());
  QARSpecObject* set = PermanentSet();
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetChildren().size(), 3U);
  for (const auto& element : set->GetChildren()) {
    SCOPED_TRACE(element->GetName().str());
    const QARBody_var body = QARIGeometricalElement_var(element.get())->GetBodyResult();
    ASSERT_TRUE(body);
    EXPECT_TRUE(QARBodyModel::Contains(body.get()));
    EXPECT_EQ(body->GetFaces().size(), 1U) << "the threaded face";
  }
}

// Without the switches neither panel offers a Preview: the classic panel, like the widget, has OK
// (labelled Apply) and Cancel alone, and its OK shows the analysis.
TEST_P(ThreadAnalysisSoundnessTest, WithoutTheSwitchesNeitherPanelOffersAPreview) {
  Start();
  EXPECT_FALSE(HasButton(Button::Preview));
  EXPECT_TRUE(HasButton(Button::OK));
  EXPECT_TRUE(HasButton(Button::Cancel));
  user->OK();
  EXPECT_FALSE(Labels().empty());
  EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(Generations, ThreadAnalysisSoundnessTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

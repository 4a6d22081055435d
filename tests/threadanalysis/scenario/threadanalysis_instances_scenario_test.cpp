// The threads and taps that stand more than once in the part, with either panel: each instance of
// a patterned threaded hole, each instance of a functional molding hole, and the thread results a
// body publishes are counted, labelled and drawn with the holes and threads themselves; the
// filters keep or drop them as they do the others; the part is left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ThreadAnalysisScenario.h"
#include "qar/dyntransformation.h"
#include "qar/features/bodyops.h"
#include "qar/features/pattern.h"
#include "qar/services.h"
#include "testkit/ProductContextStub.h"
#include "testkit/QARTechResultsPublication.h"

namespace {

using Strings = std::vector<std::string>;

class ThreadAnalysisInstancesTest : public ThreadAnalysisScenarioTest {
 protected:
  // A session in a product context: its functional services give the molding holes.
  void OpenInAProductContext() {
    Open(Scene::BlockOnly);
    QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new ProductContextStub; });
  }
  // Hole.1 (tap D8 at x 20) repeated three times along x by RectPattern.1, 25 apart.
  void AddPatternOfFirstHole() {
    QARIPrtPatternCreationFactory_var factory(part);
    ASSERT_TRUE(factory);
    QARSpecObject* x = QARSceneBuilder::AddLine("Line.X", body, {0, 0, 0}, {10, 0, 0});
    QARSpecObject* y = QARSceneBuilder::AddLine("Line.Y", body, {0, 0, 0}, {0, 10, 0});
    QARSpecObject* pattern = QARSpecObject::From(factory
                                                     ->AddNewRectPattern(QARISpecObject_var(part->FindByName("Hole.1")),
                                                                         QARISpecObject_var(x), QARISpecObject_var(y),
                                                                         true, true, 3, 1, 25.0, 10.0, 1, 1, 0.0)
                                                     .get());
    ASSERT_NE(pattern, nullptr);
    pattern->SetName("RectPattern.1");
    pattern->Update();
    Settle();
  }
  // A tapped hole made inside a functional hole, which the mold repeats at those offsets (none:
  // made once).
  void AddMoldingHole(const char* name, double x, double threadDiameter, const std::vector<double>& offsets) {
    AddHole(name, x, threadDiameter);
    QARSpecObject* hole = part->FindByName(name);
    ASSERT_NE(hole, nullptr);
    QARSpecObject* functional = QARAddTestFeature(body, "FunctionalHole", (std::string("Functional") + name).c_str());
    functional->InsertChild(hole);
    QARIPrtFunctionalHole_var(functional)->SetHole(QARISpecObject_var(hole));
    if (!offsets.empty()) functional->SetAttribute("InstanceOffsets", offsets);
    Settle();
  }
  // A thread result the main body publishes: a thread (kind 0) or tap (1) of that diameter at x.
  void AddThreadResult(const char* name, double x, double diameter, int kind) {
    QARPublishTechnologicalResults(body);
    QARSpecObject* output = QARSpecObject::From(QARTechResOutputOf(body, true).get());
    ASSERT_NE(output, nullptr);
    QARSpecObject_var result = QARSpecObject_var::Adopt(QARSpecObject::Create("QARTRThread", name));
    output->InsertChild(result.get());
    result->SetAttribute("Diameter", diameter);
    result->SetAttribute("Kind", kind);
    result->SetAttribute("Origin", std::vector<double>{x, 20, 20});
    result->SetAttribute("Axis", std::vector<double>{0, 0, -1});
    result->SetAttribute("Depth", 10.0);
    Settle();
  }
  // The scene as the user finds it: built.
  void Settle() {
    std::function<void(QARSpecObject*)> walk = [&](QARSpecObject* object) {
      QARSceneBuilder::SetUpToDate(object);
      for (const auto& child : object->GetChildren()) walk(child.get());
    };
    walk(part);
    ASSERT_TRUE(QARISpecObject_var(part)->IsUpToDate());
  }

  // Where the labels of text stand along x, in increasing order.
  std::vector<double> LabelXs(const std::string& text) const {
    std::vector<double> xs;
    QARPrtObjectAgent* agent = LabelAgent();
    if (!Shows(agent)) return xs;
    std::function<void(QARRep*)> walk = [&](QARRep* rep) {
      if (auto* bag = dynamic_cast<QAR3DBagRep*>(rep))
        for (const auto& child : bag->GetChildren()) walk(child.get());
      if (auto* custom = dynamic_cast<QAR3DCustomRep*>(rep))
        for (const auto& item : custom->GetPrimitives())
          if (auto* label = dynamic_cast<QAR3DAnnotationTextGP*>(item.primitive.get());
              label && label->GetText().str() == text)
            xs.push_back(std::round(label->GetPoint().x));
    };
    walk(agent->GetShownRep());
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  static Strings Sorted(Strings texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
  }
};

TEST_P(ThreadAnalysisInstancesTest, EachInstanceOfAPatternedTapIsCountedLabelledAndDrawn) {
  Open(Scene::TappedHoles);
  AddPatternOfFirstHole();
  const std::string before = QARModelFingerprint(part);
  Start(WithGeometry());
  EXPECT_EQ(Counts(), (Strings{"0", "4"})) << "Hole.1, Hole.2 and the two copies of Hole.1";
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"0", "4"}));
  EXPECT_EQ(Sorted(Labels()), (Strings{"Hole.1 Tap D8", "Hole.1 Tap D8 in RectPattern.1",
                                       "Hole.1 Tap D8 in RectPattern.1", "Hole.2 Tap D12"}));
  EXPECT_EQ(LabelXs("Hole.1 Tap D8 in RectPattern.1"), (std::vector<double>{45, 70}))
      << "each copy labelled where the pattern puts it";
  EXPECT_EQ(ShownBodies(), 4);
  EXPECT_EQ(QARModelFingerprint(part), before) << "the analysis changes nothing of the part";
}

// The filters keep or drop the instances as they do their item.
struct InstanceFilterCase {
  const char* name;
  const char* diameter;  // null: the diameter filter stays off
  bool taps;
  Strings counts;
  size_t labels;
};

TEST_P(ThreadAnalysisInstancesTest, TheFiltersKeepOrDropThePatternInstancesWithTheirItem) {
  const InstanceFilterCase cases[] = {
      {"AllKept", nullptr, true, {"0", "4"}, 4},
      {"DiameterOfTheItem", "8", true, {"0", "3"}, 3},
      {"DiameterOfAnother", "12", true, {"0", "1"}, 1},
      {"TapsOff", nullptr, false, {"0", "0"}, 0},
  };
  for (const InstanceFilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open(Scene::TappedHoles);
    AddPatternOfFirstHole();
    Start(WithGeometry());
    if (c.diameter) FilterDiameter(c.diameter);
    Check(kTapFilter, c.taps);
    ApplyAnalysis();
    EXPECT_EQ(Counts(), c.counts);
    EXPECT_EQ(Labels().size(), c.labels);
  }
}

// A molding hole repeated three times is counted, labelled and drawn at each instance; one that is
// not repeated, once.
TEST_P(ThreadAnalysisInstancesTest, AMoldingHoleIsCountedLabelledAndDrawnAtEachOfItsInstances) {
  OpenInAProductContext();
  AddMoldingHole("Hole.1", 20, 8.0, {30, 0, 0, 60, 0, 0});
  AddMoldingHole("Hole.2", 90, 12.0, {});
  const std::string before = QARModelFingerprint(part);
  Start(WithGeometry());
  EXPECT_EQ(Counts(), (Strings{"0", "4"})) << "three instances of Hole.1 and Hole.2";
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"0", "4"})) << "the recount starts from the instances";
  EXPECT_EQ(LabelXs("Hole.1 Tap D8"), (std::vector<double>{20, 50, 80}));
  EXPECT_EQ(LabelXs("Hole.2 Tap D12"), (std::vector<double>{90}));
  EXPECT_EQ(ShownBodies(), 4);
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"0", "4"}));
  EXPECT_EQ(ShownBodies(), 4) << "a second Apply draws the same";
  EXPECT_EQ(QARModelFingerprint(part), before);
}

// Each instance's body is the hole's moved there by the modeler; an instance the modeler cannot
// move to is left undrawn, without a word, and the others are drawn and labelled.
TEST_P(ThreadAnalysisInstancesTest, AMoldingInstanceTheModelerCannotMoveToIsLeftUndrawn) {
  OpenInAProductContext();
  AddMoldingHole("Hole.1", 20, 8.0, {30, 0, 0, 60, 0, 0});
  AddMoldingHole("Hole.2", 90, 12.0, {});
  Start(WithGeometry());
  const size_t messages = QARDlgModalRecords().size();
  QARDynTransformationControl::FailNextRuns(1);
  ApplyAnalysis();
  EXPECT_EQ(QARDynTransformationControl::GetRunCount(), 3) << "one run for each instance of Hole.1";
  EXPECT_EQ(ShownBodies(), 3) << "Hole.1 at two of its instances, and Hole.2";
  EXPECT_EQ(LabelXs("Hole.1 Tap D8"), (std::vector<double>{20, 50, 80}));
  EXPECT_EQ(QARDlgModalRecords().size(), messages);
}

// A molding hole the filters drop takes its instances along: the hole kept is drawn where it
// stands, not at the instances of the one dropped.
TEST_P(ThreadAnalysisInstancesTest, AMoldingHoleTheFiltersDropTakesItsInstancesAlong) {
  OpenInAProductContext();
  AddMoldingHole("Hole.1", 20, 8.0, {30, 0, 0, 60, 0, 0});
  AddMoldingHole("Hole.2", 90, 12.0, {});
  Start(WithGeometry());
  FilterDiameter("12");
  ApplyAnalysis();
  EXPECT_EQ(Labels(), (Strings{"Hole.2 Tap D12"}));
  EXPECT_EQ(LabelXs("Hole.2 Tap D12"), (std::vector<double>{90}));
  EXPECT_EQ(ShownBodies(), 1);
}

// Outside a product context no mold repeats the functional holes: each of their tapped holes is
// one tap.
TEST_P(ThreadAnalysisInstancesTest, WithoutAProductContextAFunctionalHolesTapIsCountedOnce) {
  Open(Scene::BlockOnly);
  AddMoldingHole("Hole.1", 20, 8.0, {30, 0, 0, 60, 0, 0});
  Start(WithGeometry());
  EXPECT_EQ(Counts(), (Strings{"0", "1"}));
  ApplyAnalysis();
  EXPECT_EQ(LabelXs("Hole.1 Tap D8"), (std::vector<double>{20}));
}

// The thread results a body publishes are threads and taps of their own.
TEST_P(ThreadAnalysisInstancesTest, TheThreadResultsABodyPublishesAreCountedLabelledAndDrawn) {
  Open(Scene::TappedHoles);
  AddThreadResult("ThreadResult.1", 30, 10.0, 0);
  AddThreadResult("TapResult.1", 60, 6.0, 1);
  const std::string before = QARModelFingerprint(part);
  Start(WithGeometry());
  EXPECT_EQ(Counts(), (Strings{"1", "3"})) << "Hole.1, Hole.2 and the two results";
  ApplyAnalysis();
  EXPECT_EQ(Sorted(Labels()),
            (Strings{"Hole.1 Tap D8", "Hole.2 Tap D12", "TapResult.1 Tap D6", "ThreadResult.1 Thread D10"}));
  EXPECT_EQ(ShownBodies(), 4);
  Check(kThreadFilter, false);
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"0", "3"}));
  EXPECT_EQ(Sorted(Labels()), (Strings{"Hole.1 Tap D8", "Hole.2 Tap D12", "TapResult.1 Tap D6"}));
  EXPECT_EQ(QARModelFingerprint(part), before);
}

// The permanent geometry holds a body for every instance and result, and OK keeps it.
TEST_P(ThreadAnalysisInstancesTest, ThePermanentGeometryHoldsABodyForEachInstanceAndResult) {
  Open(Scene::TappedHoles);
  AddPatternOfFirstHole();
  AddThreadResult("ThreadResult.1", 30, 10.0, 0);
  Start(WithGeometry());
  Check(kPermanentGeometry, true);
  ApplyAnalysis();
  QARSpecObject* set = PermanentSet();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetChildren().size(), 5U) << "Hole.1, its two copies, Hole.2 and the result";
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(PermanentSet(), set);
}

INSTANTIATE_TEST_SUITE_P(Panels, ThreadAnalysisInstancesTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

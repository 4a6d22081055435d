// The wire drawing of the hole's preview for the shapes whose circles depend on a mode or on the
// anchor: the counterdrill with or without its sink, a taper anchored at its top whose bottom would
// close, a counterbore anchored at its bottom under a limit that is not a dimension. The line
// attributes are the host's packed words: the head in one set, what the limit decides in the other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../HoleScenario.h"
#include "hole/QARPrtHolePreviewAgent.h"
#include "qar/visualization.h"

namespace {

using Lines = HoleScenarioTest::Lines;

// The first words of the two sets: colour 251, the fixed set's and the limit set's line bits.
constexpr unsigned kFixedSet = 0xfb042400u;
constexpr unsigned kLimitSet = 0xfb083400u;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::round(value * 1000.0) / 1000.0 + 0.0);
  return text;
}

// The circles drawn, "height radius set", in the order drawn (the holes of the top face drill down
// from height 20).
Lines Circles(QARPrtHolePreviewAgent* agent) {
  Lines circles;
  QAR3DBagRep* shown = agent ? agent->GetShownRep() : nullptr;
  if (!shown || shown->GetChildren().empty()) return circles;
  auto* bag = dynamic_cast<QAR3DBagRep*>(shown->GetChildren().front().get());
  auto* wire =
      bag && !bag->GetChildren().empty() ? dynamic_cast<QAR3DCustomRep*>(bag->GetChildren().front().get()) : nullptr;
  if (!wire) return circles;
  for (const QAR3DCustomRep::Item& item : wire->GetPrimitives())
    if (auto* circle = dynamic_cast<QAR3DArcCircleGP*>(item.primitive.get())) {
      const unsigned word = static_cast<unsigned>(item.attributes.first);
      const char* set = word == kFixedSet ? "A" : word == kLimitSet ? "B" : "?";
      circles.push_back(Number(circle->GetCenter().z) + " " + Number(circle->GetRadius()) + " " + set);
    }
  return circles;
}

struct DrawingCase {
  const char* name;
  void (*shape)(QARINewHole* hole);
  Lines circles;
};

const DrawingCase kDrawings[] = {
    // Diameter 10, depth 10; counterdrill 20 wide, 3 deep, 90 degrees, sunk 15 wide.
    {"CounterdrillWithItsSink",
     [](QARINewHole* hole) {
       hole->SetType(PrtHoleCounterdrilled);
       QARIPrtCDSHoleManagement_var(hole)->SetMode(1);
     },
     {"10 5 A", "20 10 A", "17 10 A", "17 7.5 A", "14.5 5 A"}},
    {"CounterdrillWithoutSink",
     [](QARINewHole* hole) { hole->SetType(PrtHoleCounterdrilled); },
     {"10 5 A", "20 10 A", "17 10 A", "12 5 A"}},
    // Anchored at its top, a taper of 60 degrees would close above a depth of 10: its bottom keeps the
    // top's radius.
    {"TaperThatWouldClose",
     [](QARINewHole* hole) {
       hole->SetType(PrtHoleTapered);
       hole->SetAnchorMode(1);
       QARITaperedHole_var(hole)->GetAngle()->Valuate(60.0);
     },
     {"10 5 A", "20 5 A"}},
    // Anchored at its bottom under an up to next limit, the depth counts from the hole's origin.
    {"AnchoredCounterboreUpToNext",
     [](QARINewHole* hole) {
       hole->SetType(PrtHoleCounterbored);
       hole->SetAnchorMode(1);
       QARICounterBoredHole_var bored(hole);
       bored->GetDiameter()->Valuate(16.0);
       bored->GetDepth()->Valuate(5.0);
       QARIHoleLimit_var(hole->GetLimit())->GetLength()->Valuate(20.0);
       hole->SetLimit(PrtLimitUpToNext, QARISpecObject_var());
     },
     {"0 5 B", "25 8 A", "20 8 A", "20 5 A"}},
};

class HolePreviewDrawingTest : public HoleScenarioTest, public testing::WithParamInterface<DrawingCase> {};

TEST_P(HolePreviewDrawingTest, TheCirclesFollowTheModeAndTheAnchor) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  GetParam().shape(Hole());
  EXPECT_EQ(Circles(Definition()->GetPreviewAgent()), GetParam().circles);
}

INSTANTIATE_TEST_SUITE_P(Drawings, HolePreviewDrawingTest, testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

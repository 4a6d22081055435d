// What the pad and pocket arrows take from the modeler: the side of an open profile decided when
// the side arrow first places itself, the profile use that keeps a pocket's outer side fixed, and
// the shortest extent the modeler builds, below which the extent agent draws no segment.
#include <gtest/gtest.h>

#include <algorithm>

#include "prismhandles_fixture.h"

namespace prismhandles {
namespace {

class PrismSideDecisionTest : public PrismHandlesTest {
 protected:
  // A sketch after the box holding one open line from `from` to `to` in the XY plane.
  QARSpecObject* AddOpenLine(QARMathPoint from, QARMathPoint to) {
    QARSpecObject* open = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 10.0, 10.0);
    auto* wire = new QARBody;
    wire->AddLine(wire->AddVertex(from, "Point.1"), wire->AddVertex(to, "Point.2"), "Line.1");
    open->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
    return open;
  }
  static int InnerSideReversals() {
    const Strings lines = Journal();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [](const std::string& line) { return line.ends_with(".ReverseInnerSide"); }));
  }
};

TEST_F(PrismSideDecisionTest, AnUndecidedSideIsDecidedTowardsTheInputShapeWhenTheArrowFirstStands) {
  struct Case {
    const char* name;
    QARMathPoint from, to;
    bool onTheBox;
    int side;
    int reversals;
  };
  // The box fills x 0..100, y 0..50 above the sketch plane; the arrow stands on the line's middle,
  // to the line's left.
  const Case cases[] = {
      {"line along x, its left towards the box", {0, 0, 0}, {10, 0, 0}, true, 1, 0},
      {"line against x, its left away from the box", {10, 0, 0}, {0, 0, 0}, true, -1, 1},
      {"no input shape keeps the arrow's side", {10, 0, 0}, {0, 0, 0}, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = NewPrism(0, AddOpenLine(c.from, c.to));
    if (c.onTheBox) pad->SetAttribute("ResultIN", QARBaseUnknown_var(box.pad));
    Prism(pad)->SetSide(0);
    QARMacroJournal::StartRecording();
    Edit(pad);
    ASSERT_EQ(Side()->GetMode(), QARPrtPrismSideInvertor::kSideMode);
    EXPECT_EQ(Prism(pad)->GetSide(), c.side);
    EXPECT_EQ(InnerSideReversals(), c.reversals);
    // The arrow shows the side decided: with the material, when there is some.
    if (c.onTheBox) ExpectVector(Side()->GetDirection(), 0, 1, 0);
    // Once decided, a later placement decides nothing again.
    Side()->Refresh();
    EXPECT_EQ(InnerSideReversals(), c.reversals);
    ASSERT_TRUE(PushCancel());
    QARMacroJournal::StopRecording();
  }
}

TEST_F(PrismSideDecisionTest, ADecidedSideIsKept) {
  QARSpecObject* pad = NewPrism(0, AddOpenLine({10, 0, 0}, {0, 0, 0}));
  pad->SetAttribute("ResultIN", QARBaseUnknown_var(box.pad));
  QARMacroJournal::StartRecording();
  Edit(pad);
  EXPECT_EQ(Prism(pad)->GetSide(), 1);
  ExpectVector(Side()->GetDirection(), 0, -1, 0);
  EXPECT_EQ(InnerSideReversals(), 0);
}

TEST_F(PrismSideDecisionTest, APocketWhoseProfileUseIsFixedOffersNoOuterSide) {
  QARIShapeFeatureProperties_var(box.body)->SetPolarity(PrtAdd);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    QARSpecObject* pocket = NewPrism(1);
    pocket->SetAttribute("ProfileMode", mode);
    Edit(pocket, 1);
    EXPECT_EQ(Side()->GetMode(), mode == 0 ? QARPrtPrismSideInvertor::kOuterMode : QARPrtPrismSideInvertor::kHidden);
    EXPECT_EQ(Side()->GetVisibility(), mode == 0 ? 1 : 0);
    const int outer = Prism(pocket)->IsOuterSide();
    Side()->Click();
    EXPECT_EQ(Prism(pocket)->IsOuterSide(), mode == 0 ? 1 - outer : outer);
    ASSERT_TRUE(PushCancel());
  }
}

TEST_F(PrismSideDecisionTest, NoSegmentIsDrawnForAnExtentThatIsNotAboveTheModelersShortest) {
  struct Case {
    double minimum;
    int segments;
  };
  // First length 20, second 5: an extent of 25 at each of the five profile points.
  for (const Case& c : {Case{24.0, 5}, Case{25.0, 0}, Case{40.0, 0}}) {
    SCOPED_TRACE(c.minimum);
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetLength(2, 5.0);
    pad->SetAttribute("MinimumLength", c.minimum);
    Edit(pad);
    EXPECT_EQ(Extent()->GetExtentLines().Size(), 6 * c.segments);
    EXPECT_EQ(Extent()->GetVisibility(), 1);
    ASSERT_TRUE(PushCancel());
  }
}

}  // namespace
}  // namespace prismhandles

// The angle agent of shafts and grooves while the definition command runs: the arcs that the
// profile's vertices sweep about the axis from the second limit to the first, the profile copies
// at the limits that are angles, and how both follow the revolution's angles and limits.
#include <gtest/gtest.h>

#include "qar/undo.h"
#include "revolhandles_fixture.h"

namespace revolhandlestest {
namespace {

// The agent is read in two ways that may differ: Arcs() takes its numeric records in double
// precision, Draw() the representation it builds, in floats. A sweep of 400 degrees, for instance,
// stays 400 in the records and is drawn as 360.
class AngleAgentTest : public RevolHandlesTest {
 protected:
  struct Arc {
    QARMathPoint centre;
    QARMathVector u, w;
    double radius, start, end;
  };
  // The result is a snapshot by value, so it must be taken again after each change of the model.
  std::vector<Arc> Arcs() const {
    std::vector<Arc> arcs;
    const QARRawColldouble& r = AngleAgent()->GetArcRecords();
    // The collection counts from 1, and the bound lets a record in only when its last value
    // exists: i + kRecordSize - 1 must not pass Size(). Each record is read as centre, u, w,
    // radius, start and end, in that order.
    for (int i = 1; i + QARPrtRevolAngleAgent::kRecordSize - 1 <= r.Size(); i += QARPrtRevolAngleAgent::kRecordSize)
      arcs.push_back({{r[i], r[i + 1], r[i + 2]},
                      {r[i + 3], r[i + 4], r[i + 5]},
                      {r[i + 6], r[i + 7], r[i + 8]},
                      r[i + 9],
                      r[i + 10],
                      r[i + 11]});
    return arcs;
  }
  // What the agent draws now: its bag's children, copies (bags) and arcs apart.
  struct Drawing {
    // Owns the whole tree. The raw pointers below lead into it and are valid only as long as this
    // handle lives.
    QARHandle<QAR3DRep> rep;
    std::vector<QAR3DBagRep*> copies;
    std::vector<QAR3DArcCircleRep*> arcs;
  };
  Drawing Draw() const {
    Drawing drawing;
    drawing.rep = QARHandle<QAR3DRep>::Adopt(AngleAgent()->BuildSpec3DRep());
    auto* bag = dynamic_cast<QAR3DBagRep*>(drawing.rep.get());
    // Without a bag the loop runs over an empty list, so both lists stay empty and the size checks
    // of the tests fail instead of a null being dereferenced.
    for (const auto& child : bag ? bag->GetChildren() : std::vector<QARHandle<QARRep>>{}) {
      if (auto* copy = dynamic_cast<QAR3DBagRep*>(child.get())) drawing.copies.push_back(copy);
      if (auto* arc = dynamic_cast<QAR3DArcCircleRep*>(child.get())) drawing.arcs.push_back(arc);
    }
    return drawing;
  }
  // The matrix is applied in single precision, which is why the callers compare with a tolerance
  // of 1e-5.
  static QARMathPoint Placed(const QAR3DBagRep* copy, const QARMathPoint& p) {
    const QARMathPointf placed = copy->GetMatrix().Apply(QARMathPointf(p));
    return {placed.x, placed.y, placed.z};
  }
};

TEST_F(AngleAgentTest, EveryVertexOfARectangleSweepsTheAngleFromTheProfile) {
  EditRevol(90, 0);
  ASSERT_NE(AngleAgent(), nullptr);
  EXPECT_EQ(AngleAgent()->GetVisibility(), 1);

  // The four corners of Sketch.2 in order, then the closing point again.
  const std::vector<Arc> arcs = Arcs();
  ASSERT_EQ(arcs.size(), 5u);
  const QARMathPoint corners[] = {{0, 0, 10}, {30, 0, 10}, {30, 0, 30}, {0, 0, 30}, {0, 0, 10}};
  for (size_t i = 0; i < arcs.size(); ++i) {
    SCOPED_TRACE(i);
    // The axis runs along x, so a corner's centre keeps only its x and its radius is its z: (30,
    // 0, 30) turns about (30, 0, 0) with radius 30.
    EXPECT_TRUE(Near(arcs[i].centre, QARMathPoint(corners[i].GetX(), 0, 0)));
    EXPECT_NEAR(arcs[i].radius, corners[i].GetZ(), 1e-9);
    EXPECT_TRUE(Near(arcs[i].centre + arcs[i].radius * arcs[i].u, corners[i])) << "the arc starts at the profile";
    // A positive turn about +x carries +z towards -y, so w is the direction in which the sweep
    // leaves the profile.
    EXPECT_TRUE(Near(arcs[i].w, QARMathVector(0, -1, 0)));
    EXPECT_EQ(arcs[i].start, 0.0);
    EXPECT_NEAR(arcs[i].end, kPi / 2, 1e-12);
  }
}

TEST_F(AngleAgentTest, TheArcsStartAtTheSecondLimitAndTheCopiesStandAtBothLimits) {
  EditRevol(30, 45);

  const std::vector<Arc> arcs = Arcs();
  ASSERT_EQ(arcs.size(), 5u);
  // The first corner turned back by 45 degrees about x: the revolution's degrees, not radians.
  const double half = std::sqrt(0.5);
  EXPECT_TRUE(Near(arcs[0].u, QARMathVector(0, half, half)));
  // The sweep is the sum of both angles, 30 + 45 = 75 degrees, or 5 pi / 12, counted from the
  // second limit.
  for (const Arc& arc : arcs) EXPECT_NEAR(arc.end, 5 * kPi / 12, 1e-12);

  const Drawing drawing = Draw();
  ASSERT_EQ(drawing.copies.size(), 2u);
  EXPECT_EQ(drawing.copies[0]->GetChildren().size(), 4u) << "the four edges of the profile";
  // The first limit's copy comes first, turned by +30 degrees: z = 10 goes to y = -10 sin 30 = -5.
  // The second limit's is turned by -45, to the +y side.
  EXPECT_TRUE(Near(Placed(drawing.copies[0], {0, 0, 10}), QARMathPoint(0, -5, 10 * std::sqrt(0.75)), 1e-5));
  EXPECT_TRUE(Near(Placed(drawing.copies[1], {0, 0, 10}), QARMathPoint(0, 10 * half, 10 * half), 1e-5));
  ASSERT_EQ(drawing.arcs.size(), 5u);
  EXPECT_FLOAT_EQ(drawing.arcs[0]->GetEndAngle(), static_cast<float>(5 * kPi / 12));
  EXPECT_FLOAT_EQ(drawing.arcs[0]->GetRadius(), 10.0f);
}

TEST_F(AngleAgentTest, ASweepBeyondAFullTurnIsDrawnAsAFullCircle) {
  EditRevol(200, 200);
  const Drawing drawing = Draw();
  ASSERT_EQ(drawing.arcs.size(), 5u);
  for (const QAR3DArcCircleRep* arc : drawing.arcs) {
    EXPECT_EQ(arc->GetStartAngle(), 0.0f);
    EXPECT_FLOAT_EQ(arc->GetEndAngle(), static_cast<float>(2 * kPi));
  }
  EXPECT_NEAR(Arcs()[0].end, 400 * kPi / 180, 1e-12) << "the records keep the sweep";
}

// The number of arcs expected from a profile and its two angles, when some or all of the vertices
// sweep nothing.
struct NoArcCase {
  const char* name;
  double first, second;
  bool fromAxis;  // a profile whose first point lies on the axis
  size_t arcs;
};

class NoArcTest : public AngleAgentTest, public ::testing::WithParamInterface<NoArcCase> {};

TEST_P(NoArcTest, NoArcStartsOnTheAxisNorForANullSweep) {
  const NoArcCase& c = GetParam();
  // The open profile has two points, (0, 0) on the axis and (30, 10) off it. The first has no
  // radius, so a single arc remains.
  QARSpecObject* profile = c.fromAxis ? OpenSketch("Sketch.4", {{0, 0}, {30, 10}}) : sketch;
  QARSpecObject* made = NewRevol(kShaft, profile);
  Revol(made)->SetAngle(1, c.first);
  Revol(made)->SetAngle(2, c.second);
  Edit(made);
  ASSERT_NE(AngleAgent(), nullptr);
  EXPECT_EQ(Arcs().size(), c.arcs);
  // Having few arcs or none does not hide the agent; in these tests only a missing axis does.
  EXPECT_EQ(AngleAgent()->GetVisibility(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoArcTest,
                         ::testing::Values(NoArcCase{"FromTheAxis", 90, 0, true, 1},
                                           NoArcCase{"NullSweep", 30, -30, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AngleAgentTest, TheArcsFollowTheAnglesAsTheyChange) {
  QARIRevol_var revol = EditRevol(90, 0);

  // Nothing but the angle is set here: the records and the shown representation have to follow
  // from the model's change alone. 120 degrees give 2 pi / 3, and 60 more at the second limit give
  // pi.
  revol->SetAngle(1, 120);

  for (const Arc& arc : Arcs()) EXPECT_NEAR(arc.end, 2 * kPi / 3, 1e-12);
  EXPECT_NE(AngleAgent()->GetShownRep(), nullptr) << "the agent drew itself again";

  revol->SetAngle(2, 60);
  for (const Arc& arc : Arcs()) EXPECT_NEAR(arc.end, kPi, 1e-12);
}

TEST_F(AngleAgentTest, AnUpToLimitLeavesOnlyTheOtherLimitsCopy) {
  SwitchOn upTo(prt_revol_upto);
  QARSpecObject* made = NewRevol();
  Revol(made)->SetAngle(2, 45);
  Revol(made)->SetLimitType(1, PrtLimitUpToPlane);
  Edit(made);

  // A limit that is not an angle leaves the sweep without a known end, so no arc is recorded,
  // though the second limit still has its angle of 45.
  EXPECT_TRUE(Arcs().empty());
  EXPECT_EQ(AngleAgent()->GetVisibility(), 1);
  const Drawing drawing = Draw();
  ASSERT_EQ(drawing.copies.size(), 1u);
  EXPECT_TRUE(drawing.arcs.empty());
  const double half = std::sqrt(0.5);
  // The only copy is the second limit's, at index 0 because the first limit adds none.
  EXPECT_TRUE(Near(Placed(drawing.copies[0], {0, 0, 10}), QARMathPoint(0, 10 * half, 10 * half), 1e-5));
}

TEST_F(AngleAgentTest, WithoutAValidAxisTheAgentIsHiddenAndHasNoArc) {
  Edit(NewRevol(kShaft, bare));
  EXPECT_EQ(AngleAgent()->GetVisibility(), 0);
  EXPECT_TRUE(Arcs().empty());
}

TEST_F(AngleAgentTest, TheArcsFollowAnEditedSketchAndItsUndo) {
  QARIRevol_var revol = EditRevol(90, 0);
  ASSERT_EQ(Arcs().size(), 5u);
  // Taken before the sketch is edited, so that the rollback below covers the new body as well as
  // the angle change.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  // The profile's sketch edited into an open polyline of two edges, 12 from the axis at its start.
  auto* wire = new QARBody;
  QARVertex* a = wire->AddVertex({5, 0, 12}, "Point.1");
  QARVertex* b = wire->AddVertex({15, 0, 12}, "Point.2");
  QARVertex* c = wire->AddVertex({15, 0, 22}, "Point.3");
  wire->AddLine(a, b, "Line.1");
  wire->AddLine(b, c, "Line.2");
  // Adopt hands the new body over to the attribute, so the test does not delete it.
  sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
  // An open polyline has no closing point to repeat: three vertices give three arcs, where the
  // rectangle's four corners gave five.
  ASSERT_EQ(Arcs().size(), 3u);
  EXPECT_NEAR(Arcs().front().radius, 12.0, 1e-9);
  // An angle change draws the edited sketch, not the one read before.
  revol->SetAngle(1, 60.0);
  ASSERT_EQ(Arcs().size(), 3u);
  // The temporary Drawing keeps the representation alive until the end of this expression; a copy
  // pointer stored from it would dangle afterwards.
  EXPECT_EQ(Draw().copies.front()->GetChildren().size(), 2u);

  QARUndoLog::Get().RollbackTo(mark);
  // The counts return to those of the rectangle, five arcs and four edges, which shows that the
  // agent reads the sketch again on an undo too.
  ASSERT_EQ(Arcs().size(), 5u);
  EXPECT_NEAR(Arcs().front().radius, 10.0, 1e-9);
  EXPECT_EQ(Draw().copies.front()->GetChildren().size(), 4u);
}

}  // namespace
}  // namespace revolhandlestest

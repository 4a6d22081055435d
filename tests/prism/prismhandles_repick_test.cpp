// The pad's 3D objects as the user picks its profile in the tree again and again: after each pick,
// whether the profile is the one the pad had, the same sketch edited in between, or another
// sketch (open or closed), the direction arrow, the first limit handle and the extent stand on the
// profile the pad has, along its direction.
#include <gtest/gtest.h>

#include <functional>

#include "framework/sketchbased/SelectorField.h"
#include "prismhandles_fixture.h"
#include "qar/undo.h"

namespace prismhandles {
namespace {

class PrismProfilePickedAgainTest : public PrismHandlesTest {
 protected:
  // The profile field asked for, then profile picked in the tree.
  void PickProfile(QARSpecObject* profile) {
    Request<QARPrtProfileNotification>();
    ASSERT_NE(Pick(profile), nullptr);
    ASSERT_EQ(QARIPrtProfile_var(Prism(pad_)->GetProfile())->GetElement(1).get(), QARISpecObject_var(profile).get());
    // The panel's profile field names the sketch picked.
    auto* field = dynamic_cast<SelectorField*>(Panel()->FindDialog("FraProf1"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(QARSpecObject::From(field->GetFeature()), profile);
  }
  // What the user sees: the arrow at p along d, the first handle at h, the extent's first segment
  // from p at the second limit to h, its count of segments, and the side arrow and the panel's
  // side button for an open profile (3 segments) and not for the closed one.
  void ExpectShown(const QARMathPoint& p, const QARMathVector& d, size_t segments) const {
    const bool open = segments == 3;
    EXPECT_EQ(Panel()->GetReverseSideMode(), open ? 1 : 0);
    EXPECT_EQ(Side()->GetMode(), open ? QARPrtPrismSideInvertor::kSideMode : QARPrtPrismSideInvertor::kHidden);
    ExpectPoint(Arrow()->GetPosition(), p.GetX(), p.GetY(), p.GetZ());
    ExpectVector(Arrow()->GetDirection(), d.GetX(), d.GetY(), d.GetZ());
    const QARMathPoint h = p + 20.0 * d;
    ExpectPoint(Handle(1)->GetPosition(), h.GetX(), h.GetY(), h.GetZ());
    const QARRawColldouble& lines = Extent()->GetExtentLines();
    ASSERT_EQ(static_cast<size_t>(lines.Size()), 6 * segments);
    EXPECT_EQ((std::vector<double>{lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]}),
              (std::vector<double>{p.GetX(), p.GetY(), p.GetZ(), h.GetX(), h.GetY(), h.GetZ()}));
  }

  QARSpecObject* pad_ = nullptr;
};

TEST_F(PrismProfilePickedAgainTest, AfterEachPickTheArrowTheHandleAndTheExtentStandOnThePadsProfile) {
  pad_ = EditNew();
  const QARMathVector up(0, 0, 1);
  ExpectShown(QARMathPoint(0, 0, 0), up, 5);
  {
    SCOPED_TRACE("the profile picked again");
    PickProfile(sketch);
    ExpectShown(QARMathPoint(0, 0, 0), up, 5);
  }
  {
    SCOPED_TRACE("its sketch edited, then picked again");
    sketch->SetAttribute("Body", OpenWire(2, 3));
    ExpectPoint(Handle(1)->GetPosition(), 2, 3, 20);
    PickProfile(sketch);
    ExpectShown(QARMathPoint(2, 3, 0), up, 3);
  }
  QARSpecObject* other = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 10.0, 10.0);
  other->SetAttribute("Body", OpenWire(-4, 1));
  {
    SCOPED_TRACE("another sketch picked");
    PickProfile(other);
    ExpectShown(QARMathPoint(-4, 1, 0), up, 3);
  }
  {
    SCOPED_TRACE("the first sketch picked back");
    PickProfile(sketch);
    ExpectShown(QARMathPoint(2, 3, 0), up, 3);
  }
  {
    SCOPED_TRACE("another direction, then the profile picked again");
    Prism(pad_)->SetDirectionVector(QARMathVector(0, 1, 0));
    ExpectShown(QARMathPoint(2, 3, 0), QARMathVector(0, 1, 0), 3);
    PickProfile(sketch);
    ExpectShown(QARMathPoint(2, 3, 0), QARMathVector(0, 1, 0), 3);
  }
  {
    SCOPED_TRACE("along that direction, the other sketch picked");
    PickProfile(other);
    ExpectShown(QARMathPoint(-4, 1, 0), QARMathVector(0, 1, 0), 3);
  }
  {
    SCOPED_TRACE("a closed sketch picked after the open one, then the open one back");
    QARSpecObject* closed = QARAddSketch(box.body, "Sketch.4", QARMathPlane(), 10.0, 10.0);
    PickProfile(closed);
    ExpectShown(QARMathPoint(0, 0, 0), QARMathVector(0, 1, 0), 5);
    PickProfile(other);
    ExpectShown(QARMathPoint(-4, 1, 0), QARMathVector(0, 1, 0), 3);
  }
  EXPECT_TRUE(PushCancel());
}

// A length or a limit's kind changed and taken back by a roll-back, then another sketch picked: the
// extent is drawn from the new profile to the limits the pad now has.
TEST_F(PrismProfilePickedAgainTest, AfterALimitTakenBackTheNextProfileIsDrawnToTheLimitsThePadHas) {
  pad_ = EditNew();
  QARSpecObject* other = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 10.0, 10.0);
  other->SetAttribute("Body", OpenWire(-4, 1));
  struct Step {
    const char* name;
    std::function<void()> edit;
    QARSpecObject* picked;
    QARMathPoint from;
    size_t segments;
  };
  const Step steps[] = {
      {"the first length changed and taken back", [&] { Prism(pad_)->SetLength(1, 30.0); }, other,
       QARMathPoint(-4, 1, 0), 3},
      {"the first limit up to the last and taken back", [&] { Prism(pad_)->SetLimitType(1, PrtLimitUpToLast); }, sketch,
       QARMathPoint(0, 0, 0), 5},
      {"the second length changed and taken back", [&] { Prism(pad_)->SetLength(2, 5.0); }, other,
       QARMathPoint(-4, 1, 0), 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const QARUndoLog::Mark before = QARUndoLog::Get().GetMark();
    step.edit();
    QARUndoLog::Get().RollbackTo(before);
    ASSERT_EQ(Prism(pad_)->GetLimitType(1), PrtLimitDimension);
    ASSERT_DOUBLE_EQ(Prism(pad_)->GetLength(1), 20.0);
    ASSERT_DOUBLE_EQ(Prism(pad_)->GetLength(2), 0.0);
    PickProfile(step.picked);
    const QARRawColldouble& lines = Extent()->GetExtentLines();
    ASSERT_EQ(static_cast<size_t>(lines.Size()), 6 * step.segments);
    const QARMathPoint& p = step.from;
    EXPECT_EQ((std::vector<double>{lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]}),
              (std::vector<double>{p.GetX(), p.GetY(), 0.0, p.GetX(), p.GetY(), 20.0}));
  }
  EXPECT_TRUE(PushCancel());
}

// Another sketch picked, then the pick taken back by a roll-back, twice over: the extent and the
// first limit handle stand on the profile the pad has again.
TEST_F(PrismProfilePickedAgainTest, APickTakenBackLeavesTheExtentAndTheHandleOnTheProfileThePadHasAgain) {
  pad_ = EditNew();
  QARSpecObject* other = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 10.0, 10.0);
  other->SetAttribute("Body", OpenWire(-4, 1));
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark before = QARUndoLog::Get().GetMark();
    PickProfile(other);
    ASSERT_EQ(Extent()->GetExtentLines().Size(), 6 * 3);
    QARUndoLog::Get().RollbackTo(before);
    ASSERT_EQ(QARIPrtProfile_var(Prism(pad_)->GetProfile())->GetElement(1).get(), QARISpecObject_var(sketch).get());
    const QARRawColldouble& lines = Extent()->GetExtentLines();
    ASSERT_EQ(lines.Size(), 6 * 5);
    EXPECT_EQ((std::vector<double>{lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]}),
              (std::vector<double>{0, 0, 0, 0, 0, 20}));
    ExpectPoint(Handle(1)->GetPosition(), 0, 0, 20);
  }
  EXPECT_TRUE(PushCancel());
}

// Another sketch picked, then the pick taken back, from a closed profile to an open one and back
// the other way: everything the 3D objects and the panel show stands on the profile the pad has
// again, the side arrow and the panel's side button too, as after a pick of that profile.
TEST_F(PrismProfilePickedAgainTest, APickTakenBackLeavesTheArrowsAndTheSideButtonOnTheProfileThePadHasAgain) {
  QARSpecObject* open = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 10.0, 10.0);
  open->SetAttribute("Body", OpenWire(-4, 1));
  struct Case {
    const char* name;
    QARSpecObject* profile;
    QARSpecObject* picked;
    QARMathPoint from;
    size_t segments;
  };
  const Case cases[] = {
      {"a closed profile, an open sketch picked and taken back", sketch, open, QARMathPoint(0, 0, 0), 5},
      {"an open profile, a closed sketch picked and taken back", open, sketch, QARMathPoint(-4, 1, 0), 3},
  };
  const QARMathVector up(0, 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pad_ = EditNew(0, c.profile);
    ExpectShown(c.from, up, c.segments);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      const QARUndoLog::Mark before = QARUndoLog::Get().GetMark();
      PickProfile(c.picked);
      QARUndoLog::Get().RollbackTo(before);
      ASSERT_EQ(QARIPrtProfile_var(Prism(pad_)->GetProfile())->GetElement(1).get(),
                QARISpecObject_var(c.profile).get());
      ExpectShown(c.from, up, c.segments);
    }
    EXPECT_TRUE(PushCancel());
  }
}

}  // namespace
}  // namespace prismhandles

// The pad's extent agent and limit handles keep what they read of the profile and the direction
// between two changes of the prism: a kept reading is read again after each kind of change that
// makes it out of date (a sketch of the profile edited, another profile, another direction, an
// undo of any of these), so that nothing is drawn from an old profile or direction.
#include <gtest/gtest.h>

#include <functional>

#include "prismhandles_fixture.h"
#include "qar/undo.h"

namespace prismhandles {
namespace {

class PrismKeptGeometryTest : public PrismHandlesTest {
 protected:
  // The extent's segments as their two ends, (x, y, z) at the second limit then at the first.
  std::vector<std::vector<double>> Segments() const {
    std::vector<std::vector<double>> segments;
    const QARRawColldouble& lines = Extent()->GetExtentLines();
    for (int i = 1; i + 5 <= lines.Size(); i += 6)
      segments.push_back({lines[i], lines[i + 1], lines[i + 2], lines[i + 3], lines[i + 4], lines[i + 5]});
    return segments;
  }
};

TEST_F(PrismKeptGeometryTest, EachChangeOfWhatTheFollowersReadIsDrawnAtOnce) {
  struct Case {
    const char* name;
    std::function<void(QARSpecObject* pad)> change;
    // The first segment, the number of segments, the first handle's place and direction.
    std::vector<double> firstSegment;
    size_t segments;
    std::vector<double> handle, handleDirection;
  };
  const Case cases[] = {
      {"the profile's sketch edited",
       [this](QARSpecObject*) { sketch->SetAttribute("Body", OpenWire(2, 3)); },
       {2, 3, 0, 2, 3, 20},
       3,
       {2, 3, 20},
       {0, 0, 1}},
      {"another profile, then its sketch edited",
       [this](QARSpecObject* pad) {
         QARSpecObject* open = AddOpenSketch();
         Prism(pad)->SetProfileElement(QARISpecObject_var(open));
         open->SetAttribute("Body", OpenWire(-4, 1));
       },
       {-4, 1, 0, -4, 1, 20},
       3,
       {-4, 1, 20},
       {0, 0, 1}},
      {"another direction",
       [](QARSpecObject* pad) { Prism(pad)->SetDirectionVector(QARMathVector(0, 1, 0)); },
       {0, 0, 0, 0, 20, 0},
       5,
       {0, 20, 0},
       {0, 1, 0}},
      {"the direction reversed",
       [](QARSpecObject* pad) { Prism(pad)->ReverseDirection(); },
       {0, 0, 0, 0, 0, -20},
       5,
       {0, 0, -20},
       {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = EditNew();
    // The followers have read the profile and the direction once; a length leaves them as they were.
    Prism(pad)->SetLength(1, 25.0);
    Prism(pad)->SetLength(1, 20.0);
    ASSERT_EQ(Segments().size(), 5u);
    c.change(pad);
    ASSERT_EQ(Segments().size(), c.segments);
    EXPECT_EQ(Segments().front(), c.firstSegment);
    const QARMathPoint at = Handle(1)->GetPosition();
    EXPECT_EQ((std::vector<double>{at.GetX(), at.GetY(), at.GetZ()}), c.handle);
    const QARMathDirection& along = Handle(1)->GetTranslationDirection();
    EXPECT_EQ((std::vector<double>{along.GetX(), along.GetY(), along.GetZ()}), c.handleDirection);
    // And the next length change draws from the new reading, not from the one kept before.
    Prism(pad)->SetLength(1, 30.0);
    ASSERT_EQ(Segments().size(), c.segments);
    const std::vector<double> longer = Segments().front();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(longer[k + 3], longer[k] + 30.0 * c.handleDirection[k], 1e-9);
    EXPECT_TRUE(PushCancel());
    sketch->SetAttribute("Body", OpenWire(0, 0));
    sketch = QARAddSketch(box.body, "Sketch.Next", QARMathPlane(), 10.0, 10.0);
  }
}

TEST_F(PrismKeptGeometryTest, AnUndoneChangeIsDrawnUndone) {
  struct Case {
    const char* name;
    std::function<void(QARSpecObject* pad)> change;
  };
  const Case cases[] = {
      {"a sketch edit", [this](QARSpecObject*) { sketch->SetAttribute("Body", OpenWire(2, 3)); }},
      {"another profile",
       [this](QARSpecObject* pad) { Prism(pad)->SetProfileElement(QARISpecObject_var(AddOpenSketch())); }},
      {"another direction", [](QARSpecObject* pad) { Prism(pad)->SetDirectionVector(QARMathVector(0, 1, 0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = EditNew();
    const auto before = Segments();
    ASSERT_EQ(before.size(), 5u);
    const QARMathPoint handleBefore = Handle(1)->GetPosition();
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    c.change(pad);
    ASSERT_NE(Segments(), before);
    // What a stacked command the user cancels does to the model under the pad's edition.
    QARUndoLog::Get().RollbackTo(mark);
    EXPECT_EQ(Segments(), before);
    ExpectPoint(Handle(1)->GetPosition(), handleBefore.GetX(), handleBefore.GetY(), handleBefore.GetZ());
    EXPECT_TRUE(PushCancel());
  }
}

// A new profile read again while the direction stands: an undo of a direction changed after it
// is still heard, and drawn undone.
TEST_F(PrismKeptGeometryTest, ADirectionChangedAfterAnotherProfileIsDrawnUndone) {
  QARSpecObject* pad = EditNew();
  Prism(pad)->SetProfileElement(QARISpecObject_var(AddOpenSketch()));
  const auto before = Segments();
  ASSERT_EQ(before.size(), 3u);
  const QARMathPoint handleBefore = Handle(1)->GetPosition();
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  Prism(pad)->SetDirectionVector(QARMathVector(0, 1, 0));
  ASSERT_NE(Segments(), before);
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(Segments(), before);
  ExpectPoint(Handle(1)->GetPosition(), handleBefore.GetX(), handleBefore.GetY(), handleBefore.GetZ());
  EXPECT_TRUE(PushCancel());
}

}  // namespace
}  // namespace prismhandles

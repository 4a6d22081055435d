// The extent agent of pads and pockets: the segments that join the two limits at each profile
// vertex and the copies of the profile at the limits given by a length, rebuilt whenever the
// prism's lengths, kinds, direction or profile change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "prismhandles_fixture.h"
#include "qar/previewvisu.h"
#include "qar/undo.h"
#include "testkit/QARScriptedUser.h"

namespace prismhandles {
namespace {

class PrismExtentTest : public PrismHandlesTest {
 protected:
  // The segments as (z at the second limit, z at the first limit), checking that each is vertical
  // at a profile vertex.
  std::vector<std::pair<double, double>> Segments() const {
    std::vector<std::pair<double, double>> segments;
    const QARRawColldouble& lines = Extent()->GetExtentLines();
    for (int i = 1; i + 5 <= lines.Size(); i += 6) {
      EXPECT_EQ(lines[i], lines[i + 3]);
      EXPECT_EQ(lines[i + 1], lines[i + 4]);
      segments.emplace_back(lines[i + 2], lines[i + 5]);
    }
    return segments;
  }
  // What the agent draws: its representation inside the placed bag.
  const QAR3DBagRep* Drawing() const {
    const QAR3DBagRep* shown = Extent()->GetShownRep();
    if (!shown || shown->GetChildren().empty()) return nullptr;
    return dynamic_cast<const QAR3DBagRep*>(shown->GetChildren().front().get());
  }
  // The heights of the profile copies, and the number of segments drawn.
  std::vector<double> CopyHeights() const {
    std::vector<double> heights;
    for (const auto& child : Drawing()->GetChildren())
      if (auto* copy = dynamic_cast<const QAR3DBagRep*>(child.get())) {
        EXPECT_EQ(copy->GetChildren().size(), 4u);
        heights.push_back(copy->GetMatrix().Get(2, 3));
      }
    return heights;
  }
  size_t DrawnSegments() const {
    size_t count = 0;
    for (const auto& child : Drawing()->GetChildren()) count += dynamic_cast<const QAR3DLineRep*>(child.get()) ? 1 : 0;
    return count;
  }
};

TEST_F(PrismExtentTest, EveryProfileVertexGetsASegmentFromTheSecondLimitToTheFirst) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLength(2, 5.0);
  Edit(pad);
  ASSERT_EQ(Extent()->GetVisibility(), 1);
  // The closed rectangle's four edges give five points, the last one on the first.
  const auto segments = Segments();
  EXPECT_EQ(segments, (std::vector<std::pair<double, double>>(5, {-5.0, 20.0})));
  const QARRawColldouble& lines = Extent()->GetExtentLines();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i], lines[24 + i]);
  ASSERT_NE(Drawing(), nullptr);
  EXPECT_EQ(CopyHeights(), (std::vector<double>{20.0, -5.0}));
  EXPECT_EQ(DrawnSegments(), 5u);
  EXPECT_EQ(Drawing()->GetLineType(), 2);
  EXPECT_EQ(Drawing()->GetThickness(), 2);
}

TEST_F(PrismExtentTest, OnlyTheLimitsGivenByALengthAreDrawn) {
  struct Case {
    const char* name;
    int firstKind, secondKind;
    double firstLength, secondLength;
    std::vector<double> copies;
    size_t segments;
  };
  const Case cases[] = {
      {"first up to next", PrtLimitUpToNext, PrtLimitDimension, 20.0, 5.0, {-5.0}, 0},
      {"neither by length", PrtLimitUpToLast, PrtLimitUpToNext, 20.0, 5.0, {}, 0},
      {"no length at all", PrtLimitDimension, PrtLimitDimension, 0.0, 0.0, {0.0, 0.0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetLength(1, c.firstLength);
    Prism(pad)->SetLength(2, c.secondLength);
    Prism(pad)->SetLimitType(1, c.firstKind);
    Prism(pad)->SetLimitType(2, c.secondKind);
    Edit(pad);
    EXPECT_EQ(Extent()->GetVisibility(), 1);
    EXPECT_TRUE(Segments().empty());
    ASSERT_NE(Drawing(), nullptr);
    EXPECT_EQ(CopyHeights(), c.copies);
    EXPECT_EQ(DrawnSegments(), c.segments);
    EXPECT_TRUE(PushCancel());
  }
}

TEST_F(PrismExtentTest, TheDrawingFollowsTheModel) {
  QARSpecObject* pad = EditNew();
  Prism(pad)->SetLength(1, 30.0);
  EXPECT_EQ(Segments(), (std::vector<std::pair<double, double>>(5, {0.0, 30.0})));
  EXPECT_EQ(CopyHeights(), (std::vector<double>{30.0, 0.0}));

  Prism(pad)->ReverseDirection();
  EXPECT_EQ(Segments(), (std::vector<std::pair<double, double>>(5, {0.0, -30.0})));

  Prism(pad)->SetLimitType(1, PrtLimitUpToLast);
  EXPECT_TRUE(Segments().empty());

  Prism(pad)->SetLimitType(1, PrtLimitDimension);
  Prism(pad)->SetProfileElement(QARISpecObject_var(AddOpenSketch()));
  // The open polyline's two edges give three points.
  EXPECT_EQ(Segments().size(), 3u);
}

TEST_F(PrismExtentTest, ADragRedrawsTheExtentAtEachStep) {
  QARSpecObject* pad = EditNew();
  ASSERT_TRUE(Handle(1)->DragBy(10.0));
  EXPECT_EQ(Segments(), (std::vector<std::pair<double, double>>(5, {0.0, 30.0})));
  EXPECT_EQ(CopyHeights(), (std::vector<double>{30.0, 0.0}));
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 30.0);
}

// What the user sees after each change of the edited pad: the segments drawn are the extent's, in
// order, and each copy of the profile stands at the end of the segments on its limit and holds
// the edges of the profile picked last.
TEST_F(PrismExtentTest, TheShownDrawingIsTheExtentAfterEachChange) {
  QARSpecObject* pad = EditNew();
  struct Step {
    const char* name;
    std::function<void()> change;
    size_t profileEdges;
  };
  const Step steps[] = {
      {"a length typed", [&] { Prism(pad)->SetLength(1, 30.0); }, 4},
      {"the second length typed", [&] { Prism(pad)->SetLength(2, 5.0); }, 4},
      {"the symmetry checked", [&] { Prism(pad)->SetSymmetric(1); }, 4},
      {"the symmetry unchecked", [&] { Prism(pad)->SetSymmetric(0); }, 4},
      {"another profile picked", [&] { Prism(pad)->SetProfileElement(QARISpecObject_var(AddOpenSketch())); }, 2},
      {"a length typed on the new profile", [&] { Prism(pad)->SetLength(1, 12.0); }, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    ASSERT_NE(Drawing(), nullptr);
    const QARRawColldouble& lines = Extent()->GetExtentLines();
    std::vector<float> drawn, extent;
    std::vector<const QAR3DBagRep*> copies;
    for (const auto& child : Drawing()->GetChildren()) {
      if (auto* line = dynamic_cast<const QAR3DLineRep*>(child.get()))
        for (const QARMathPointf& end : {line->GetStart(), line->GetEnd()})
          drawn.insert(drawn.end(), {end.x, end.y, end.z});
      if (auto* copy = dynamic_cast<const QAR3DBagRep*>(child.get())) copies.push_back(copy);
    }
    for (int i = 1; i <= lines.Size(); ++i) extent.push_back(static_cast<float>(lines[i]));
    EXPECT_EQ(drawn, extent);
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_GE(lines.Size(), 6);
    // The first copy at the first limit (the segments' second ends), the other at the second.
    EXPECT_FLOAT_EQ(copies[0]->GetMatrix().Get(2, 3), static_cast<float>(lines[6]));
    EXPECT_FLOAT_EQ(copies[1]->GetMatrix().Get(2, 3), static_cast<float>(lines[3]));
    for (const QAR3DBagRep* copy : copies) EXPECT_EQ(copy->GetChildren().size(), step.profileEdges);
  }
}

// The user's events in the pad's panel, one after the other: after each, the preview shown is the
// one the new value makes (hidden, reset, built from the feature as it now stands, shown again)
// and the extent is drawn from the lengths and limit kinds as they now stand, whatever the event
// before it changed.
TEST_F(PrismExtentTest, EachPanelEventShowsTheNewPreviewAndTheExtentAsItNowStands) {
  QARSpecObject* pad = EditNew();
  QARScriptedUser user(box.part);
  const std::string name = pad->GetName().str();
  const std::vector<QARPreviewRecord> rebuilt = {{name, "Hide"}, {name, "Reset"}, {name, "Build"}, {name, "Show"}};
  using Lines = std::vector<std::pair<double, double>>;
  const Lines five = Lines(5, {0.0, 30.0});
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<double> copies;
    Lines segments;
  };
  const Step steps[] = {
      {"a length typed", [&] { user.Type("FraEnd2", "30"); }, {30.0, 0.0}, five},
      {"the symmetry checked", [&] { user.Click("ChkSym"); }, {30.0, 0.0}, five},
      {"the symmetry unchecked", [&] { user.Click("ChkSym"); }, {30.0, 0.0}, five},
      {"the second limit up to last", [&] { user.Select("CmbStart", "Up to last"); }, {30.0}, {}},
      {"the symmetry checked over it", [&] { user.Click("ChkSym"); }, {30.0}, {}},
      {"the symmetry unchecked over it", [&] { user.Click("ChkSym"); }, {30.0}, {}},
      {"the second limit by length again", [&] { user.Select("CmbStart", "Dimension"); }, {30.0, 0.0}, five},
      {"the second length typed", [&] { user.Type("FraStart2", "5"); }, {30.0, -5.0}, Lines(5, {-5.0, 30.0})},
      {"the symmetry checked again", [&] { user.Click("ChkSym"); }, {30.0, -5.0}, Lines(5, {-5.0, 30.0})},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const size_t recordsBefore = QARGetPreviewRecords().size();
    const int updatesBefore = Updates(pad);
    step.act();
    const std::vector<QARPreviewRecord>& records = QARGetPreviewRecords();
    ASSERT_GE(records.size(), recordsBefore + rebuilt.size());
    EXPECT_EQ(std::vector<QARPreviewRecord>(records.end() - static_cast<std::ptrdiff_t>(rebuilt.size()), records.end()),
              rebuilt);
    EXPECT_GT(Updates(pad), updatesBefore) << "the preview is the feature updated";
    EXPECT_EQ(Segments(), step.segments);
    ASSERT_NE(Drawing(), nullptr);
    EXPECT_EQ(CopyHeights(), step.copies);
    EXPECT_EQ(DrawnSegments(), step.segments.size());
  }
  EXPECT_EQ(Prism(pad)->IsSymmetric(), 1);
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 30.0);
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(2), 5.0);
}

// Between two events of the panel, something else edits what the pad builds on, or takes the
// edit back: the next event's preview is the pad built on what now stands, everything it reaches
// up to date again.
TEST_F(PrismExtentTest, AnEventAfterAnEditOutsideThePanelBuildsWhatTheEditReached) {
  QARSpecObject* pad = EditNew();
  QARScriptedUser user(box.part);
  QARSpecObject* limit = QARSpecObject::From(pad->GetObject("SecondLimit"));
  ASSERT_NE(limit, nullptr);
  user.Type("FraEnd2", "30");
  ASSERT_TRUE(pad->IsUpToDate());
  const QARUndoLog::Mark beforeEdits = QARUndoLog::Get().GetMark();
  struct Step {
    const char* name;
    std::function<void()> edit;
    std::function<void()> act;
    QARSpecObject* reached;
  };
  const Step steps[] = {
      {"the sketch moved, then a length typed",
       [&] {
         sketch->SetAttribute("Plane", std::vector<double>{0, 0, 5, 1, 0, 0, 0, 1, 0});
       },
       [&] { user.Type("FraEnd2", "40"); }, sketch},
      {"the second limit edited, then the symmetry clicked", [&] { limit->SetAttribute("Note", 1); },
       [&] { user.Click("ChkSym"); }, limit},
      {"the sketch moved back, then the symmetry clicked back",
       [&] {
         sketch->SetAttribute("Plane", std::vector<double>{0, 0, 0, 1, 0, 0, 0, 1, 0});
       },
       [&] { user.Click("ChkSym"); }, sketch},
      {"both edits taken back, then a length typed", [&] { QARUndoLog::Get().RollbackTo(beforeEdits); },
       [&] { user.Type("FraEnd2", "50"); }, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.edit();
    if (step.reached) {
      ASSERT_FALSE(step.reached->IsSelfUpToDate());
      ASSERT_FALSE(pad->IsUpToDate());
    }
    step.act();
    EXPECT_TRUE(sketch->IsSelfUpToDate());
    EXPECT_TRUE(limit->IsSelfUpToDate());
    EXPECT_TRUE(pad->IsUpToDate()) << "the preview is the pad as it now stands";
  }
}

TEST_F(PrismExtentTest, AnEmptiedProfileHidesTheAgent) {
  QARSpecObject* pad = EditNew();
  Prism(pad)->SetProfileElement(QARISpecObject_var());
  EXPECT_EQ(Extent()->GetVisibility(), 0);
  EXPECT_EQ(Extent()->GetShownRep(), nullptr);
  EXPECT_TRUE(Segments().empty());
}

}  // namespace
}  // namespace prismhandles

// The instance preview of a user pattern, with either panel: its points each get a copy of the
// item moved there; anchored on an axis system, the preview is drawn inside the mark of that axis
// system, and with positions that are axis systems each copy turns as its axis system is turned
// from the anchor's when the pattern's orientation follows them, even a copy whose axis system
// stands at the anchor's origin.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UserPatternScenario.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/axissystemrep.h"

namespace {

class UserPatternPreviewScenarioTest : public UserPattern3DScenarioTest {
 protected:
  // What the shown preview's last build returned, below the agent's placement.
  static QAR3DRep* Drawn() {
    QARPrtPatternPreview* preview = nullptr;
    std::vector<QARPrtObjectAgent*> agents;
    if (Definition()) CollectHandles(Definition(), "QARPrtObjectAgent", agents);
    for (QARPrtObjectAgent* agent : agents)
      if (auto* found = dynamic_cast<QARPrtPatternPreview*>(agent)) preview = found;
    if (!preview || !preview->GetVisibility() || !preview->GetBagRep()) return nullptr;
    const auto& children = preview->GetBagRep()->GetChildren();
    return children.empty() ? nullptr : dynamic_cast<QAR3DRep*>(children.front().get());
  }
  template <typename Rep>
  static std::vector<Rep*> ChildrenOf(QARRep* rep) {
    std::vector<Rep*> found;
    if (auto* bag = dynamic_cast<QAR3DBagRep*>(rep))
      for (const auto& child : bag->GetChildren())
        if (auto* typed = dynamic_cast<Rep*>(child.get())) found.push_back(typed);
    return found;
  }
  // The copy that puts the anchor's origin at `at` and turns x to `x`; null without one.
  static QAR3DBagRep* CopyPlacing(QAR3DBagRep* instances, const QARMathPointf& at, const QARMathPointf& x) {
    for (QAR3DBagRep* copy : ChildrenOf<QAR3DBagRep>(instances)) {
      const QAR4x4Matrix& m = copy->GetMatrix();
      const QARMathPointf placed = m.Apply(kAnchorOrigin);
      const QARMathPointf tip = m.Apply(QARMathPointf(kAnchorOrigin.x + 1, kAnchorOrigin.y, kAnchorOrigin.z));
      if (Near(placed, at) && Near(QARMathPointf(tip.x - placed.x, tip.y - placed.y, tip.z - placed.z), x)) return copy;
    }
    return nullptr;
  }
  static bool Near(const QARMathPointf& a, const QARMathPointf& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
  }
  // An axis system turned a quarter about z at a point of the box's top.
  QARSpecObject* AddTurnedAxisSystem(const char* name, Spot spot) const {
    QARSpecObject* axes = QARAddTestFeature(references, "AxisSystem", name);
    if (axes) axes->SetAttribute("Axes", std::vector<double>{spot.x, spot.y, kTop, 0, 1, 0, -1, 0, 0, 0, 0, 1});
    return axes;
  }
  void FollowTheAxisSystems() const { QARIUserPatt_var(pattern)->SetOrientation(1); }

  static inline const QARMathPointf kAnchorOrigin{40.0f, 30.0f, 20.0f};  // Axis.1's
};

// Without an axis system the preview is the bag of the copies, one at each point of Points.1.
TEST_P(UserPatternPreviewScenarioTest, EveryPointGetsACopyAndNoAxisSystemIsMarked) {
  OpenEdit();
  EXPECT_EQ(PreviewSpots(), kPoints1);
  QAR3DRep* drawn = Drawn();
  ASSERT_NE(drawn, nullptr);
  EXPECT_TRUE(ChildrenOf<QAR3DAxisSystemRep>(drawn).empty());
  EXPECT_EQ(ChildrenOf<QAR3DBagRep>(drawn).size(), kPoints1.size());
  user->Cancel();
}

// Anchored on Axis.1, the preview is the mark of Axis.1 (its origin and directions, drawn with
// inheritance 4180, colour 247, thickness 2, pickable) holding the bag of the copies. The pattern,
// whose orientation follows the axis systems, also stands at Axis.C (at Axis.1's origin, turned a
// quarter): that copy is drawn, turned where it stands; the copy at Axis.B, picked next, is
// carried to Axis.B's origin and turned a quarter as Axis.B is; the points keep their copies,
// only moved.
TEST_P(UserPatternPreviewScenarioTest, AnchoredOnAnAxisSystemTheCopiesTurnWithTheirAxisSystems) {
  AddTurnedAxisSystem("Axis.B", {70.0, 30.0});
  QARListValQARISpecObject_var atTheAnchor;
  atTheAnchor.Append(QARISpecObject_var(AddTurnedAxisSystem("Axis.C", {40.0, 30.0})));
  ASSERT_NE(QARIUserPatt_var(pattern)->ModifyPositionsList(atTheAnchor), 0);
  FollowTheAxisSystems();
  OpenEdit();
  PickAnchor("Axis.1");
  QAR3DRep* drawn = Drawn();
  ASSERT_NE(drawn, nullptr);
  const std::vector<QAR3DAxisSystemRep*> marks = ChildrenOf<QAR3DAxisSystemRep>(drawn);
  ASSERT_EQ(marks.size(), 1u);
  const QAR3DAxisSystemRep* mark = marks[0];
  EXPECT_TRUE(Near(mark->GetOrigin(), kAnchorOrigin));
  EXPECT_TRUE(Near(mark->GetFirstDirection(), QARMathPointf(1, 0, 0)));
  EXPECT_TRUE(Near(mark->GetSecondDirection(), QARMathPointf(0, 1, 0)));
  EXPECT_TRUE(Near(mark->GetThirdDirection(), QARMathPointf(0, 0, 1)));
  EXPECT_EQ(mark->GetInheritanceModes(), std::vector<int>{4180});
  EXPECT_EQ(mark->GetColor(), 247);
  EXPECT_EQ(mark->GetThickness(), 2);
  EXPECT_EQ(mark->GetPickMode(), 1);
  std::vector<QAR3DBagRep*> bags = ChildrenOf<QAR3DBagRep>(drawn);
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(ChildrenOf<QAR3DBagRep>(bags[0]).size(), kPoints1.size() + 1);
  EXPECT_NE(CopyPlacing(bags[0], kAnchorOrigin, QARMathPointf(0, 1, 0)), nullptr);

  PickPosition("Axis.B");
  bags = ChildrenOf<QAR3DBagRep>(Drawn());
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(ChildrenOf<QAR3DBagRep>(bags[0]).size(), kPoints1.size() + 2);
  EXPECT_NE(CopyPlacing(bags[0], QARMathPointf(70, 30, 20), QARMathPointf(0, 1, 0)), nullptr);
  EXPECT_NE(CopyPlacing(bags[0], kAnchorOrigin, QARMathPointf(0, 1, 0)), nullptr);
  for (const Spot& spot : kPoints1)
    EXPECT_NE(CopyPlacing(bags[0], QARMathPointf(spot.x, spot.y, kTop), QARMathPointf(1, 0, 0)), nullptr)
        << spot.x << ", " << spot.y;
  EXPECT_TRUE(ShownKeys().empty()) << testing::PrintToString(ShownKeys());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternPreviewScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

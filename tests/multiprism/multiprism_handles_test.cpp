// The multi-pad's 3D objects through the host: the direction arrow at the running midpoint of the domains'
// points, reversing the direction when clicked; the limit handles standing at the ends of their
// limits, selecting their domains when clicked and writing a dragged length into every selected
// domain; the handles following the domain count of an edited sketch.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "multiprism/QARPrtEditMultiPadCom.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismAxis.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismExtentAgent.h"
#include "multiprism/QARPrtMultiPrismHandle.h"
#include "qar/dlgmultilist.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

class MultiPrismHandlesTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    QARSetVidDisplayRequired(false);
    domains = QARAddMultiDomainSketch("Sketch.3", box.body, QARMathPlane(), 3);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARScriptedUser(box.part);
    QARMacroJournal::StartRecording();
    QARPreselect(domains);
    user.Start("QARPrtCreateMultiPadCom");
  }
  static QARPrtModifyMultiPrismCom* Definition() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtModifyMultiPrismCom*>(command)) return definition;
    return nullptr;
  }
  static QARIMultiPrism_var Feature() { return QARIMultiPrism_var(Definition()->GiveMyFeature()); }
  static QARIPrtLimit_var Limit(int domain, int limit) {
    return QARIPrtLimit_var(Feature()->GetDomain(domain)->GetLimit(limit));
  }
  static std::vector<int> Selected() { return *Definition()->GetDomainMgr()->GetSelectedDomains(); }
  static void ExpectNear(const QARMathPoint& a, const QARMathPoint& b) {
    EXPECT_NEAR(a.GetX(), b.GetX(), 1e-9);
    EXPECT_NEAR(a.GetY(), b.GetY(), 1e-9);
    EXPECT_NEAR(a.GetZ(), b.GetZ(), 1e-9);
  }

  QARSpecObject* domains = nullptr;
  QARScriptedUser user{nullptr};
};

// Squares of side 10 with gaps of 10: centres A, B, C at x 5, 25 and 45. The arrow stands at the
// running midpoint of the domains' points, (A + B) / 4 + C / 2: x 30, the last domain weighing half.
TEST_F(MultiPrismHandlesTest, TheArrowStandsAtTheRunningMidpointOfTheDomainsAndAClickReversesTheDirection) {
  ASSERT_TRUE(Definition());
  QARPrtMultiPrismAxis* axis = Definition()->GetAxis();
  ExpectNear(axis->GetPosition(), QARMathPoint(30.0, 5.0, 0.0));
  EXPECT_NEAR(axis->GetDirection().GetZ(), 1.0, 1e-9);
  const size_t mark = QARMacroJournal::GetLines().size();
  ASSERT_TRUE(axis->Click());
  EXPECT_NEAR(axis->GetDirection().GetZ(), -1.0, 1e-9);
  const Strings lines = QARMacroJournal::GetLines();
  EXPECT_EQ(Strings(lines.begin() + static_cast<long>(mark), lines.end()),
            Strings{"multiPad1.put_DirectionOrientation 1"});
  user.Cancel();
}

// A profile left without element gives no direction to read: the arrow keeps the one it shows,
// and the host's error goes with the reading.
TEST_F(MultiPrismHandlesTest, AnArrowWhoseDirectionCannotBeReadKeepsItAndHoldsNoError) {
  QARPrtMultiPrismAxis* axis = Definition()->GetAxis();
  QARIPrtProfile_var profile(Feature()->GetProfile());
  ASSERT_TRUE(profile);
  while (profile->GetElementCount() > 0) profile->RemoveElement(1);
  const long live = QARLiveObjectCount();
  axis->ComputePosition();
  EXPECT_EQ(QARLiveObjectCount(), live);
  EXPECT_NEAR(axis->GetDirection().GetZ(), 1.0, 1e-9);
  user.Cancel();
}

// Given its feature again, the command keeps one pair of handles and one extent per domain.
TEST_F(MultiPrismHandlesTest, TheFeatureGivenAgainBuildsNoSecondSetOfHandles) {
  QARPrtMultiPrismHandle* before = Definition()->GetLimitHandle(3, 1);
  Definition()->SetMultiPrism(Definition()->GiveMyFeature());
  EXPECT_EQ(Definition()->GetLimitHandle(3, 1), before);
  EXPECT_FALSE(Definition()->GetLimitHandle(4, 1));
  EXPECT_FALSE(Definition()->GetExtentAgent(4));
  user.Cancel();
}

TEST_F(MultiPrismHandlesTest, TheLimitHandlesStandAtTheEndsOfTheirLimits) {
  Limit(2, 2)->SetLengthValue(5.0);
  QARPrtMultiPrismHandle* first = Definition()->GetLimitHandle(2, 1);
  QARPrtMultiPrismHandle* second = Definition()->GetLimitHandle(2, 2);
  ASSERT_TRUE(first && second);
  first->Refresh();
  second->Refresh();
  EXPECT_DOUBLE_EQ(first->GetDistance(), 20.0);
  EXPECT_DOUBLE_EQ(second->GetDistance(), 5.0);
  ExpectNear(first->GetPosition(), QARMathPoint(25.0, 5.0, 20.0));
  ExpectNear(second->GetPosition(), QARMathPoint(25.0, 5.0, -5.0));
  EXPECT_EQ(second->GetLabel().str().rfind(" 2:", 0), 0u) << second->GetLabel().str();
  user.Cancel();
}

TEST_F(MultiPrismHandlesTest, AHandlesClickSelectsItsDomainAloneOrWithTheMultiSelectionKey) {
  struct Case {
    int modifiers;
    std::vector<int> selected;
  };
  Definition()->GetDomainMgr()->AddSelectedDomain(1);
  Definition()->GetDomainMgr()->AddSelectedDomain(2);
  const Case cases[] = {{4, {1, 2, 3}}, {4, {1, 2}}, {0, {3}}};
  QARPrtMultiPrismHandle* third = Definition()->GetLimitHandle(3, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modifiers);
    ASSERT_TRUE(third->Click(c.modifiers));
    EXPECT_EQ(Selected(), c.selected);
    // The list of the classic panel shows the same selection.
    auto* list = dynamic_cast<QARDlgMultiList*>(
        dynamic_cast<QARDialog*>(Definition()->GiveMyPanel())->FindDialog("DomainsList"));
    EXPECT_EQ(list->GetSelectCount(), static_cast<int>(c.selected.size()));
  }
  EXPECT_EQ(third->IsSelected(), 1);
  EXPECT_EQ(Definition()->GetLimitHandle(3, 2)->GetColor(), 245);
  EXPECT_EQ(Definition()->GetLimitHandle(1, 1)->IsSelected(), 0);
  user.Cancel();
}

TEST_F(MultiPrismHandlesTest, ADragWritesTheLengthIntoEverySelectedDomainOnly) {
  QARPrtMultiPrismHandle* second = Definition()->GetLimitHandle(2, 1);
  // Not selected: the drag changes nothing.
  {
    QARScriptedUser::Drag drag(*second);
    drag.By(6.0);
  }
  EXPECT_DOUBLE_EQ(Limit(2, 1)->GetLengthValue(), 20.0);
  ASSERT_TRUE(Definition()->GetLimitHandle(1, 1)->Click(0));
  ASSERT_TRUE(second->Click(4));
  {
    QARScriptedUser::Drag drag(*second);
    drag.By(6.0);
  }
  for (int domain : {1, 2}) EXPECT_DOUBLE_EQ(Limit(domain, 1)->GetLengthValue(), 26.0) << domain;
  EXPECT_DOUBLE_EQ(Limit(3, 1)->GetLengthValue(), 20.0);
  EXPECT_DOUBLE_EQ(Limit(2, 2)->GetLengthValue(), 0.0);
  user.Cancel();
}

// Each domain's extent follows its lengths: walking its profile's contour, one segment per vertex
// from the end of the second limit to the end of the first, the contour's closing vertex (its first)
// once more at the end, so five for a rectangle; none once a limit stops at an element.
TEST_F(MultiPrismHandlesTest, EachDomainsExtentJoinsItsTwoLimitsThroughEveryProfileVertex) {
  QARPrtMultiPrismExtentAgent* extent = Definition()->GetExtentAgent(2);
  ASSERT_TRUE(extent);
  Limit(2, 2)->SetLengthValue(5.0);
  const std::vector<double>& segments = extent->GetSegments();
  ASSERT_EQ(segments.size(), 5u * 6u);
  std::set<std::pair<double, double>> corners;
  for (size_t i = 0; i < segments.size(); i += 6) {
    EXPECT_DOUBLE_EQ(segments[i + 2], -5.0);
    EXPECT_DOUBLE_EQ(segments[i + 5], 20.0);
    EXPECT_DOUBLE_EQ(segments[i], segments[i + 3]);
    EXPECT_DOUBLE_EQ(segments[i + 1], segments[i + 4]);
    EXPECT_GE(segments[i], 20.0);
    EXPECT_LE(segments[i], 30.0);
    if (i + 6 < segments.size()) corners.emplace(segments[i], segments[i + 1]);
  }
  // Four distinct corners, the last segment back at the first.
  EXPECT_EQ(corners.size(), 4u);
  EXPECT_DOUBLE_EQ(segments[24], segments[0]);
  EXPECT_DOUBLE_EQ(segments[25], segments[1]);
  EXPECT_EQ(Definition()->GetExtentAgent(1)->GetSegments().size(), 5u * 6u);
  Limit(2, 1)->SetLimitType(PrtLimitUpToPlane);
  extent->ExtentChangedCB();
  EXPECT_TRUE(extent->GetSegments().empty());
  // Selected, its domain's extent takes the selection's colour.
  ASSERT_TRUE(Definition()->GetLimitHandle(2, 2)->Click(0));
  EXPECT_EQ(extent->IsSelected(), 1);
  EXPECT_EQ(Definition()->GetExtentAgent(1)->IsSelected(), 0);
  user.Cancel();
}

// Both lengths at zero: every segment would be shorter than the model's tolerance, so none, yet the
// profile is still drawn at each of the two limits.
TEST_F(MultiPrismHandlesTest, AnExtentOfNoLengthHasNoSegmentButDrawsItsProfileAtBothLimits) {
  QARPrtMultiPrismExtentAgent* extent = Definition()->GetExtentAgent(1);
  ASSERT_TRUE(extent);
  Limit(1, 1)->SetLengthValue(0.0);
  Limit(1, 2)->SetLengthValue(0.0);
  EXPECT_TRUE(extent->GetSegments().empty());
  auto bag = QARHandle<QAR3DBagRep>::Adopt(dynamic_cast<QAR3DBagRep*>(extent->BuildSpec3DRep()));
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->GetChildren().size(), 2u);
  user.Cancel();
}

// The sketch edited after the OK: its edition brings the handles to the new domains.
TEST_F(MultiPrismHandlesTest, AnEditionOfAnEditedSketchHasTheHandlesOfItsNewDomains) {
  user.OK();
  QARSpecObject* made = nullptr;
  for (const auto& child : box.body->GetChildren())
    if (child->IsSubTypeOf("MultiPad")) made = child.get();
  ASSERT_TRUE(made);
  struct Case {
    int count;
  };
  for (const Case& c : {Case{2}, Case{4}}) {
    SCOPED_TRACE(c.count);
    QARRedrawSketchDomains(domains, c.count);
    QARCommandSelector::Get().StartCommand(new QARPrtEditMultiPadCom(QARISpecObject_var(made)));
    ASSERT_TRUE(Definition());
    EXPECT_EQ(Feature()->GetNumberOfDomains(), c.count);
    EXPECT_TRUE(Definition()->GetLimitHandle(c.count, 2));
    EXPECT_FALSE(Definition()->GetLimitHandle(c.count + 1, 1));
    EXPECT_EQ(Definition()->GetLimitHandle(c.count, 1)->GetDomain(), c.count);
    user.OK();
  }
}

}  // namespace

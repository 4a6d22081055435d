// Multi-pads and multi-pockets in the feature modeler: what the factory makes of a sketch of
// several closed profiles, the domains following the sketch when it is edited, the sketch test,
// the direction check and the normal direction.
#include <gtest/gtest.h>

#include <string>

#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The fixture gives each test a box part whose body also holds Sketch.2 with three closed
// profiles. Most tests turn that sketch into a multi-pad through the part's factory, then edit the
// sketch with the testkit helpers or set values on a domain's limits, and read the outcome back.
// The same object is asked through several interfaces: one gives the domains and limits, another
// the report on the sketch and the direction checks. The sketch and profile tests need no prism
// and question the sketch itself.
class MultiPrismModelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    sketch_ = QARAddMultiDomainSketch("Sketch.2", box_.body, QARMathPlane(), 3);
    // The pad is made current so that a test can see the current feature move to whatever the
    // factory creates.
    QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(box_.pad));
  }
  QARIPrtMultiPrismFactory_var Factory() const { return QARIPrtMultiPrismFactory_var(box_.part); }
  // Each call creates another multi-pad from the same sketch, so a test that needs one keeps the
  // returned handle.
  QARISpecObject_var MultiPad() const { return Factory()->CreateMultiPad(QARISpecObject_var(sketch_)); }

  // Domains and limits count from 1, and limit 1 is the one GetFirstLimit gives. The handles are
  // not tested for null, so only existing domains and limits may be asked for.
  static double Length(const QARIMultiPrism_var& prism, int domain, int limit) {
    return QARIPrtLimit_var(prism->GetDomain(domain)->GetLimit(limit))->GetLengthValue();
  }

  QARTestBoxPart box_{};
  QARSpecObject* sketch_ = nullptr;
};

TEST_F(MultiPrismModelTest, TheFactoryMakesOneDomainPerClosedProfileWithTheirOwnLimits) {
  for (bool pocket : {false, true}) {
    SCOPED_TRACE(pocket ? "multi-pocket" : "multi-pad");
    QARISpecObject_var made = pocket ? Factory()->CreateMultiPocket(QARISpecObject_var(sketch_)) : MultiPad();
    QARIMultiPrism_var prism(made);
    ASSERT_TRUE(prism);
    // The two kinds share the multi-prism interface; just one of these two narrower interfaces
    // answers, and it tells them apart.
    EXPECT_EQ(QARIMultiPocket_var(made) != nullptr, pocket);
    EXPECT_EQ(QARIMultiPad_var(made) != nullptr, !pocket);
    EXPECT_EQ(prism->GetSketch().get(), static_cast<QARBaseUnknown*>(sketch_));
    ASSERT_EQ(prism->GetNumberOfDomains(), 3);
    for (int domain = 1; domain <= 3; ++domain) {
      EXPECT_EQ(prism->GetDomain(domain)->GetDomainNumber(), domain);
      // A new domain starts with 20 on its first limit and 0 on its second.
      EXPECT_DOUBLE_EQ(Length(prism, domain, 1), 20.0);
      EXPECT_DOUBLE_EQ(Length(prism, domain, 2), 0.0);
    }
    // One step outside either end, 0 or 4 of three domains and a third limit, gives a null handle.
    EXPECT_FALSE(prism->GetDomain(0));
    EXPECT_FALSE(prism->GetDomain(4));
    EXPECT_FALSE(prism->GetDomain(1)->GetLimit(3));
    EXPECT_EQ(QARIPrtPart_var(box_.part)->GetCurrentFeature().get(), made.get());
    // Puts the pad back, so that the second pass cannot pass on the current feature left by the
    // first.
    QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(box_.pad));
  }
}

TEST_F(MultiPrismModelTest, TheDomainsOfAMultiPrismAreTheirOwnALengthSetInOneLeavesTheOthers) {
  QARIMultiPrism_var prism(MultiPad());
  QARIPrtLimit_var(prism->GetDomain(2)->GetFirstLimit())->SetLengthValue(35.0);
  EXPECT_DOUBLE_EQ(Length(prism, 1, 1), 20.0);
  EXPECT_DOUBLE_EQ(Length(prism, 2, 1), 35.0);
  EXPECT_DOUBLE_EQ(Length(prism, 3, 1), 20.0);
}

TEST_F(MultiPrismModelTest, ARefusingFactoryMakesNoMultiPrism) {
  // The count of two covers both creations below, one refusal each.
  QARPrtFactoryControl::RefuseNextCreations(2);
  EXPECT_FALSE(MultiPad());
  EXPECT_FALSE(Factory()->CreateMultiPocket(QARISpecObject_var(sketch_)));
}

TEST_F(MultiPrismModelTest, TheDomainReportBringsTheDomainsInLineWithTheEditedSketch) {
  QARIMultiPrism_var prism(MultiPad());
  // 7 differs from the starting 20, so a first domain that was rebuilt instead of kept would show.
  QARIPrtLimit_var(prism->GetDomain(1)->GetFirstLimit())->SetLengthValue(7.0);
  struct Case {
    int squares;
    bool open;
    int crossing;
    int closed, openCount;
  };
  // The three domains grow to 5, then shrink to 2. The last case expects no open profile although
  // the one before added one, because redrawing drops it.
  for (const Case& c : {Case{5, false, 0, 5, 0}, Case{2, true, 0, 2, 1}, Case{2, false, 3, 2, 0}}) {
    SCOPED_TRACE(std::to_string(c.squares));
    QARRedrawSketchDomains(sketch_, c.squares);
    if (c.open) QARAddOpenProfile(sketch_);
    // The crossing count is an attribute of the sketch, written in each round, 0 included, so that
    // no earlier value carries over.
    sketch_->SetAttribute("CrossingProfiles", c.crossing);
    int closed = -1, open = -1, crossing = -1;
    ASSERT_EQ(QARIPrtMultiPrism_var(prism)->GetDomainReport(closed, open, crossing), S_OK);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(open, c.openCount);
    EXPECT_EQ(crossing, c.crossing);
    ASSERT_EQ(prism->GetNumberOfDomains(), c.closed);
    for (int domain = 1; domain <= c.closed; ++domain) EXPECT_EQ(prism->GetDomain(domain)->GetDomainNumber(), domain);
    // The first domain is kept through the edits: its length stays.
    EXPECT_DOUBLE_EQ(Length(prism, 1, 1), 7.0);
  }
}

TEST_F(MultiPrismModelTest, TheSketchTestRefusesEmptyAndOpenSketchesWithTheirRemark) {
  struct Case {
    const char* name;
    int squares;
    bool open;
    int crossing;
    int injected;  // -1: none
    int accepted, code;
  };
  // Code 0 alone does not mean acceptance: a sketch with no geometry is refused with 0 as well, so
  // the returned value must be read too.
  const Case cases[] = {
      {"three closed profiles", 3, false, 0, -1, 1, 0},
      {"no geometry", 0, false, 0, -1, 0, 0},
      {"an open profile", 2, true, 0, -1, 0, PrtMultiPrismOpen},
      {"crossing profiles", 2, false, 1, -1, 0, PrtMultiPrismCrossing},
      {"an injected remark", 2, false, 0, PrtMultiPrismNested, 0, PrtMultiPrismNested},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARRedrawSketchDomains(sketch_, c.squares);
    if (c.open) QARAddOpenProfile(sketch_);
    sketch_->SetAttribute("CrossingProfiles", c.crossing);
    // Erasing the attribute when nothing is injected keeps the cases independent of their order.
    if (c.injected >= 0)
      sketch_->SetAttribute("MultiPrismRemark", c.injected);
    else
      sketch_->EraseAttribute("MultiPrismRemark");
    int code = -1;
    EXPECT_EQ(QARIPrtMultiPrismSketch_var(sketch_)->CheckMultiPrismValidity(nullptr, code), c.accepted);
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(MultiPrismModelTest, TheSketchGivesItsClosedProfilesOneBodyEach) {
  QARAddOpenProfile(sketch_);
  QARI2DLProfileAccess_var access(sketch_);
  ASSERT_EQ(access->GetClosedProfileCount(), 3);
  QARBody_var second = access->GetClosedProfile(2);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsAClosedWire());
  // The first number in a line's name is that of its profile, so Line.2.1 must be in the second
  // body and Line.1.1 must not.
  EXPECT_TRUE(second->FindCell("Line.2.1"));
  EXPECT_FALSE(second->FindCell("Line.1.1"));
  EXPECT_FALSE(access->GetClosedProfile(4));
}

// The profiles are read once per state of the sketch's geometry: what was read before the sketch
// grew in place or was redrawn is not answered again.
TEST_F(MultiPrismModelTest, TheProfilesReadFollowTheSketchGrowingInPlaceOrRedrawn) {
  QARIPrtMultiPrism_var prism(MultiPad());
  QARI2DLProfileAccess_var access(sketch_);
  int closed = -1, open = -1, crossing = -1;
  // This report reads the profiles before the edits; without it there would be no earlier reading
  // that could wrongly be answered again.
  ASSERT_EQ(prism->GetDomainReport(closed, open, crossing), S_OK);
  EXPECT_EQ(open, 0);
  QARAddOpenProfile(sketch_);
  prism->GetDomainReport(closed, open, crossing);
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(open, 1);
  QARRedrawSketchDomains(sketch_, 5);
  EXPECT_EQ(access->GetClosedProfileCount(), 5);
  EXPECT_EQ(static_cast<int>(access->GetClosedProfiles().size()), 5);
  prism->GetDomainReport(closed, open, crossing);
  EXPECT_EQ(open, 0);
}

TEST_F(MultiPrismModelTest, ADirectionInTheSketchPlaneIsRefusedAndOneAgainstTheCurrentOneAsksForReverse) {
  QARIPrtMultiPrism_var prism(MultiPad());
  struct Case {
    QARMathVector vector;
    int accepted, reverse;
  };
  // The current direction is +z. (1, 0, -1) leaves the plane but points against it, so it is
  // accepted with reverse 1. (1, 0, 0) lies in the plane and the zero vector points nowhere: both
  // are refused, and reverse is still written, as 0.
  for (const Case& c : {Case{QARMathVector(0, 0, 1), 1, 0}, Case{QARMathVector(1, 0, -1), 1, 1},
                        Case{QARMathVector(1, 0, 0), 0, 0}, Case{QARMathVector(0, 0, 0), 0, 0}}) {
    int reverse = -1;
    EXPECT_EQ(prism->CheckDirection(c.vector, reverse), c.accepted);
    EXPECT_EQ(reverse, c.reverse);
  }
}

TEST_F(MultiPrismModelTest, TheNormalDirectionForgetsTheElementAndKeepsTheSide) {
  QARISpecObject_var made = MultiPad();
  QARIMultiPrism_var prism(made);
  QARIPrtMultiPrism_var computed(made);
  EXPECT_EQ(computed->IsNormalDirection(), 1);
  // The line runs from the origin down to z = -5, so taking it as direction turns the prism to the
  // other side.
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.down", box_.body, QARMathPoint(0, 0, 0), QARMathPoint(0, 0, -5));
  ASSERT_EQ(prism->SetDirectionElement(QARISpecObject_var(line)), S_OK);
  EXPECT_EQ(computed->IsNormalDirection(), 0);
  ASSERT_EQ(computed->SetNormalDirection(), S_OK);
  EXPECT_EQ(computed->IsNormalDirection(), 1);
  // The line is forgotten but the side it gave stays: the normal now points to negative z.
  const QARMathVector vector = QARIPrtAxis1_var(prism->GetDirection())->GetDirection();
  EXPECT_LT(vector.GetZ(), 0.0);
}

}  // namespace

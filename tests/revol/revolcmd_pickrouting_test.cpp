// Which of the shaft's agents a face pick goes to while a limit waits for its element (with the
// switch prt_revol_upto): with "Up to Plane" the plane agents take it, with "Up to Surface" the
// surface agents do, and what the user then sees follows.
#include <gtest/gtest.h>

#include "../framework/sketchbased/SketchBasedSteps.h"
#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

class RevolPickRoutingTest : public LimitPickRoutingTest<RevolCommandTest> {
 protected:
  void SetUp() override {
    LimitPickRoutingTest::SetUp();
    prt_revol_upto = 1;
  }
};

TEST_F(RevolPickRoutingTest, AFacePickedForALimitGoesToTheAgentsOfTheLimitsKind) {
  const LimitPickRouting cases[] = {
      {"up to plane, the box's top", PrtLimitUpToPlane, false, "Top", "PlaneSpec", nullptr, "NulState"},
      {"up to plane, a face that is no plane", PrtLimitUpToPlane, true, "Lateral", nullptr, nullptr, "EndState"},
      {"up to surface, the box's top", PrtLimitUpToSurface, false, "Top", "RSur", nullptr, "NulState"},
      {"up to surface, a face of another body", PrtLimitUpToSurface, true, "Top", "RSur", "PrtLimitInp8", "EndState"},
  };
  QARTestSecondBody second = QARAddSecondBody(box.part);
  for (const LimitPickRouting& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* revol = NewRevol();
    Edit(revol);
    ASSERT_TRUE(command->IsUpToGraph());
    // The kind chosen as the panel's combo does it: the model, then the request for its element.
    Revol(revol)->SetLimitType(1, c.kind);
    RequestTheLimitsElement(c.kind);
    ExpectThePickRouted(c, c.secondBody ? second.pad : box.pad, "NulState");
    EXPECT_EQ(static_cast<bool>(Revol(revol)->GetLimitingElement(1)), c.stateAfter == std::string("NulState"));
    ASSERT_TRUE(PushCancel());
  }
}

// The axis is a line: a planar face picked while the axis is asked for gives no axis, and it is
// not kept for a limit chosen afterwards, whatever kind of limit was chosen before.
TEST_F(RevolPickRoutingTest, APlanarFacePickedForTheAxisIsKeptForNoLimit) {
  for (const int kind : {PrtLimitUpToPlane, PrtLimitUpToSurface}) {
    SCOPED_TRACE(kind == PrtLimitUpToPlane ? "up to plane" : "up to surface");
    QARSpecObject* revol = NewRevol();
    Edit(revol);
    ASSERT_TRUE(command->IsUpToGraph());
    Revol(revol)->SetLimitType(1, kind);
    RequestTheLimitsElement(kind);
    ASSERT_NE(PickCell(box.pad, "Top"), nullptr);
    ASSERT_EQ(State(), "NulState");
    QARSpecObject* const axis = QARSpecObject::From(Revol(revol)->GetAxis().get());

    Request<QARPrtAxisSelNotification>();
    ASSERT_EQ(State(), "AxisState");
    PickCell(box.pad, "Front");
    EXPECT_EQ(State(), "AxisState");
    EXPECT_EQ(QARSpecObject::From(Revol(revol)->GetAxis().get()), axis);
    // Up to plane, then a plane: the face given for the axis is not taken as the limit.
    Revol(revol)->SetLimitType(1, PrtLimitUpToPlane);
    Request<QARPrtEndPlaneNotification>();
    EXPECT_EQ(State(), "EndState");
    ASSERT_TRUE(PushCancel());
  }
}

}  // namespace
}  // namespace revolcmdtest

// Which of the shaft's agents a face pick goes to while a limit waits for its element (with the
// switch prt_revol_upto): with "Up to Plane" the plane agents take it, with "Up to Surface" the
// surface agents do, and what the user then sees follows.
#include <gtest/gtest.h>

#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

struct RoutingCase {
  const char* name;
  int kind;
  bool secondBody;    // the face is one of the second body's cylinder, else of the box
  const char* label;  // the face picked
  const char* taker;  // null: no agent takes the pick
  const char* error;  // the error shown, null for none
  const char* stateAfter;
};

class RevolPickRoutingTest : public RevolCommandTest {
 protected:
  void SetUp() override {
    RevolCommandTest::SetUp();
    prt_revol_upto = 1;
  }
};

TEST_F(RevolPickRoutingTest, AFacePickedForALimitGoesToTheAgentsOfTheLimitsKind) {
  const RoutingCase cases[] = {
      {"up to plane, the box's top", PrtLimitUpToPlane, false, "Top", "PlaneSpec", nullptr, "NulState"},
      {"up to plane, a face that is no plane", PrtLimitUpToPlane, true, "Lateral", nullptr, nullptr, "EndState"},
      {"up to surface, the box's top", PrtLimitUpToSurface, false, "Top", "RSur", nullptr, "NulState"},
      {"up to surface, a face of another body", PrtLimitUpToSurface, true, "Top", "RSur", "PrtLimitInp8", "EndState"},
  };
  QARTestSecondBody second = QARAddSecondBody(box.part);
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* revol = NewRevol();
    Edit(revol);
    ASSERT_TRUE(command->IsUpToGraph());
    // The kind chosen as the panel's combo does it: the model, then the request for its element.
    Revol(revol)->SetLimitType(1, c.kind);
    if (c.kind == PrtLimitUpToPlane)
      Request<QARPrtEndPlaneNotification>();
    else
      Request<QARPrtEndSurfNotification>();
    ASSERT_EQ(State(), "EndState");
    ASSERT_FALSE(OKEnabled());
    const size_t shown = Messages().size();

    QARDialogAgent* taker = PickCell(c.secondBody ? second.pad : box.pad, c.label);
    EXPECT_STREQ(taker ? taker->GetName() : nullptr, c.taker);
    if (c.error) {
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_EQ(Messages().back(), ErrorText(c.error));
    } else {
      EXPECT_EQ(Messages().size(), shown);
    }
    EXPECT_EQ(State(), c.stateAfter);
    // A refused or ignored pick leaves OK as it was.
    EXPECT_EQ(OKEnabled(), c.stateAfter == std::string("NulState"));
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
    if (kind == PrtLimitUpToPlane)
      Request<QARPrtEndPlaneNotification>();
    else
      Request<QARPrtEndSurfNotification>();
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

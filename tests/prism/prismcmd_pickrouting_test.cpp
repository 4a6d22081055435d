// Which of the pad's agents a face pick goes to while a limit waits for its element: with "Up to
// Plane" the plane agents take it (a planar face anywhere is a plane, a face that is not planar is
// nobody's), with "Up to Surface" the surface agents do, and what the user then sees follows.
#include <gtest/gtest.h>

#include "support/PrismFixture.h"

namespace prismcmdtest {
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

class PrismPickRoutingTest : public PrismCommandTest {};

TEST_F(PrismPickRoutingTest, AFacePickedForALimitGoesToTheAgentsOfTheLimitsKind) {
  const RoutingCase cases[] = {
      {"up to plane, the box's top", PrtLimitUpToPlane, false, "Top", "PlaneSpec", nullptr, "PadNulState"},
      {"up to plane, a vertical face: not parallel to the profile", PrtLimitUpToPlane, false, "Front", "PlaneSpec",
       "PrtPrismInp2", "EndState"},
      {"up to plane, a plane of another body", PrtLimitUpToPlane, true, "Top", "PlaneSpec", nullptr, "PadNulState"},
      {"up to plane, a face that is no plane", PrtLimitUpToPlane, true, "Lateral", nullptr, nullptr, "EndState"},
      {"up to surface, the box's top", PrtLimitUpToSurface, false, "Top", "RSur", nullptr, "PadNulState"},
      {"up to surface, a vertical face", PrtLimitUpToSurface, false, "Front", "RSur", nullptr, "PadNulState"},
      {"up to surface, a face of another body", PrtLimitUpToSurface, true, "Top", "RSur", "PrtLimitInp8", "EndState"},
  };
  QARTestSecondBody second = QARAddSecondBody(box.part);
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = NewPrism();
    Edit(pad);
    // The kind chosen as the panel's combo does it: the model, then the request for its element.
    Prism(pad)->SetLimitType(1, c.kind);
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
    EXPECT_EQ(OKEnabled(), c.stateAfter == std::string("PadNulState"));
    EXPECT_EQ(static_cast<bool>(Prism(pad)->GetLimitingElement(1)), c.stateAfter == std::string("PadNulState"));
    ASSERT_TRUE(PushCancel());
  }
}

// Whatever kind of limit was chosen before, the direction is still given by picking a planar face.
TEST_F(PrismPickRoutingTest, APlanarFaceGivesTheDirectionAfterAnyUpToElementLimit) {
  for (const int kind : {PrtLimitUpToPlane, PrtLimitUpToSurface}) {
    SCOPED_TRACE(kind == PrtLimitUpToPlane ? "up to plane" : "up to surface");
    QARSpecObject* pad = NewPrism();
    Edit(pad);
    Prism(pad)->SetLimitType(1, kind);
    if (kind == PrtLimitUpToPlane)
      Request<QARPrtEndPlaneNotification>();
    else
      Request<QARPrtEndSurfNotification>();
    ASSERT_NE(PickCell(box.pad, "Top"), nullptr);
    ASSERT_EQ(State(), "PadNulState");
    QARMacroJournal::StartRecording();

    Request<QARPrtAxisSelNotification>();
    ASSERT_EQ(State(), "DirState");
    QARDialogAgent* taker = PickCell(box.pad, "Top");
    EXPECT_STREQ(taker ? taker->GetName() : nullptr, "PlaneSpec");
    EXPECT_EQ(State(), "PadNulState");
    EXPECT_TRUE(Prism(pad)->GetDirectionElement());
    ASSERT_EQ(Journal().size(), 1u);
    EXPECT_EQ(Journal()[0].rfind("pad1.SetDirection ref(", 0), 0u);
    ASSERT_TRUE(PushCancel());
    QARMacroJournal::StopRecording();
  }
}

}  // namespace
}  // namespace prismcmdtest

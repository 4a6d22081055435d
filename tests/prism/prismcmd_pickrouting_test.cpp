// Which of the pad's agents a face pick goes to while a limit waits for its element: with "Up to
// Plane" the plane agents take it (a planar face anywhere is a plane, a face that is not planar is
// nobody's), with "Up to Surface" the surface agents do, and what the user then sees follows.
#include <gtest/gtest.h>

#include "../framework/sketchbased/SketchBasedSteps.h"
#include "support/PrismFixture.h"

namespace prismcmdtest {
namespace {

class PrismPickRoutingTest : public LimitPickRoutingTest<PrismCommandTest> {};

TEST_F(PrismPickRoutingTest, AFacePickedForALimitGoesToTheAgentsOfTheLimitsKind) {
  const LimitPickRouting cases[] = {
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
  for (const LimitPickRouting& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = NewPrism();
    Edit(pad);
    // The kind chosen as the panel's combo does it: the model, then the request for its element.
    Prism(pad)->SetLimitType(1, c.kind);
    RequestTheLimitsElement(c.kind);
    ExpectThePickRouted(c, c.secondBody ? second.pad : box.pad, "PadNulState");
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
    RequestTheLimitsElement(kind);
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

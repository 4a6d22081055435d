// The pad's 3D objects after its profile was changed in the profile command stacked on its
// definition command: the sketch taken out of the profile and another one taken whole in its
// place, the pad told nothing of a new profile; once the profile command is confirmed the
// direction arrow, the first limit handle, the extent, the side arrow and the panel stand on the
// sketch the profile now holds.
#include <gtest/gtest.h>

#include "prismhandles_fixture.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARScriptedUser.h"

namespace prismhandles {
namespace {

class PrismProfileChangedInTheStackedCommandTest : public PrismHandlesTest {
 protected:
  // The profile command started on the pad's profile, as its run-command extension starts it.
  QARCommand* EditProfileOf(QARSpecObject* pad) const {
    QARBaseUnknown_var edited(QARSpecObject::From(Prism(pad)->GetProfile().get()));
    QARCommand* edition = QARIZVNRunCommand_var(edited)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
    return edition ? QARCommandSelector::Get().StartCommand(edition) : nullptr;
  }
  // What the user sees, as after a pick in the pad's own panel: the arrow at p along z, the first
  // handle 20 above it, the extent's first segment from p to the handle and its count of
  // segments, and the side arrow and the panel's side button for an open profile.
  void ExpectShownFrom(const QARMathPoint& p, size_t segments, bool open) const {
    EXPECT_EQ(Panel()->GetReverseSideMode(), open ? 1 : 0);
    EXPECT_EQ(Side()->GetMode(), open ? QARPrtPrismSideInvertor::kSideMode : QARPrtPrismSideInvertor::kHidden);
    ExpectPoint(Arrow()->GetPosition(), p.GetX(), p.GetY(), p.GetZ());
    ExpectVector(Arrow()->GetDirection(), 0, 0, 1);
    const QARMathPoint h = p + QARMathVector(0, 0, 20);
    ExpectPoint(Handle(1)->GetPosition(), h.GetX(), h.GetY(), h.GetZ());
    const QARRawColldouble& lines = Extent()->GetExtentLines();
    ASSERT_EQ(static_cast<size_t>(lines.Size()), 6 * segments);
    EXPECT_EQ((std::vector<double>{lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]}),
              (std::vector<double>{p.GetX(), p.GetY(), p.GetZ(), h.GetX(), h.GetY(), h.GetZ()}));
  }
};

TEST_F(PrismProfileChangedInTheStackedCommandTest, ASketchTakenWholeInPlaceOfTheProfilesIsShownOnceConfirmed) {
  QARSpecObject* pad = EditNew();
  ExpectShownFrom(QARMathPoint(0, 0, 0), 5, false);
  QARSpecObject* other = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 10.0, 10.0);
  other->SetAttribute("Body", OpenWire(-4, 1));

  QARCommand* edition = EditProfileOf(pad);
  ASSERT_NE(edition, nullptr);
  // The profile's only element is a whole sketch: the panel opens on the whole geometry.
  QARScriptedUser user(box.part);
  user.Select("CtrList", "0");
  user.Click("PshRem");
  ASSERT_EQ(QARIPrtProfile_var(Prism(pad)->GetProfile())->GetElementCount(), 0);
  ASSERT_NE(Pick(other), nullptr);
  ASSERT_EQ(QARIPrtProfile_var(Prism(pad)->GetProfile())->GetElementCount(), 1);
  user.OK();
  ASSERT_FALSE(QARCommandSelector::Get().IsRunning(edition));

  ExpectShownFrom(QARMathPoint(-4, 1, 0), 3, true);
  EXPECT_TRUE(PushCancel());
}

}  // namespace
}  // namespace prismhandles

// Ribs, slots and stiffeners in the feature modeler: what the factory makes, the events a sweep's
// changes dispatch, its ends, its profile control, the frame on its path, and the profile tests of
// sweeps and stiffeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/features/stiffener.h"
#include "qar/features/sweep.h"
#include "qar/sketch.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Runs ribs, slots and stiffeners through the part's factory and reads the result back through the
// interfaces each feature answers. Every test starts from the same box part with two more sketches
// in its body: a 10 by 5 rectangle used as profile and a 40 by 30 one used as path. Sweeps start
// empty and are filled by setters, while a stiffener takes its profile when it is made. Checks on
// events read the session's log of dispatched events, so they compare only what was added after a
// count taken beforehand.
class SweepModelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    profile_ = QARAddSketch(box_.body, "Sketch.2", QARMathPlane(), 10.0, 5.0);
    path_ = QARAddSketch(box_.body, "Sketch.3", QARMathPlane(), 40.0, 30.0);
    // The factory places what it makes after the current feature, so the pad is made current to
    // give every test the same starting place.
    QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(box_.pad));
  }
  QARIPrtSweepFactory_var Factory() const { return QARIPrtSweepFactory_var(box_.part); }

  QARTestBoxPart box_{};
  QARSpecObject* profile_ = nullptr;
  QARSpecObject* path_ = nullptr;
};

// The model events dispatched so far, as "object event".
std::vector<std::string> dispatched() {
  // Copies the whole log, which may already hold events from the set-up and from making the
  // feature. A caller takes the size first and later compares only the lines past it.
  std::vector<std::string> lines;
  for (const QARModelEventEntry& entry : QARGetDispatchedModelEvents())
    lines.push_back(entry.object + " " + entry.event);
  return lines;
}

TEST_F(SweepModelTest, TheFactoryMakesAnEmptyRibOrSlotAfterTheCurrentFeatureWithBothEndsAtNone) {
  for (bool slot : {false, true}) {
    SCOPED_TRACE(slot ? "slot" : "rib");
    QARISpecObject_var made = slot ? Factory()->CreateSlot() : Factory()->CreateRib();
    QARISweep_var sweep(made);
    ASSERT_TRUE(sweep);
    // The kind is told by the interface answered: a slot refuses the rib's interface and a rib the
    // slot's, though both answer the sweep's.
    EXPECT_EQ(QARISlot_var(made) != nullptr, slot);
    EXPECT_EQ(QARIRib_var(made) != nullptr, !slot);
    // The profile is an object from the start, merely without elements, whereas the centre curve
    // is a null handle until one is set.
    EXPECT_EQ(QARIPrtProfile_var(sweep->GetProfile())->GetElementCount(), 0);
    EXPECT_FALSE(sweep->GetCenterCurveElement());
    EXPECT_STREQ(sweep->GetEndType(1), strNone);
    EXPECT_STREQ(sweep->GetEndType(2), strNone);
    EXPECT_EQ(QARIPrtPart_var(box_.part)->GetCurrentFeature().get(), made.get());
    // The new feature has become the current one. The pad is put back so that the slot is made
    // after it too, not after the rib.
    QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(box_.pad));
  }
}

TEST_F(SweepModelTest, ARefusingFactoryMakesNoSweepNorStiffener) {
  // One count serves all kinds of creation: the rib, the slot and the stiffener use up the three
  // refusals, and the fourth call succeeds.
  QARPrtFactoryControl::RefuseNextCreations(3);
  EXPECT_FALSE(Factory()->CreateRib());
  EXPECT_FALSE(Factory()->CreateSlot());
  EXPECT_FALSE(Factory()->CreateStiffener(QARISpecObject_var(profile_)));
  EXPECT_TRUE(Factory()->CreateRib());
}

TEST_F(SweepModelTest, EachChangeDispatchesTheEventOfTheObjectThatChanged) {
  QARISweep_var sweep(Factory()->CreateRib());
  ASSERT_TRUE(sweep);
  const size_t before = dispatched().size();
  sweep->SetProfileElement(QARISpecObject_var(profile_));
  sweep->SetCenterCurveElement(QARISpecObject_var(path_));
  sweep->SetReferenceSurface(QARISpecObject_var(box_.pad));
  sweep->SetPullingDirElement(QARISpecObject_var(box_.sketch));
  sweep->SetEndType(1, strUpToNext);

  // Profile, centre curve, direction and limit are objects of their own and appear under their own
  // names; only the reference surface is reported by the rib itself. The lines follow the order of
  // the setters above, so reordering those changes the expected list.
  const std::vector<std::string> all = dispatched();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
            (std::vector<std::string>{
                "Profile QARPrtModifyProfileNotification", "CenterCurve QARPrtModifyCenterCurveNotification",
                "Rib.1 QARPrtModifyRefSurfaceNotification", "Direction QARPrtModifyDirectionNotification",
                "FirstLimit QARPrtModifyTypeNotification"}));
  EXPECT_STREQ(sweep->GetEndType(1), strUpToNext);
  EXPECT_EQ(QARIPrtLimit_var(QARIPrtSweep_var(sweep)->GetEndLimit(1))->GetLimitType(), 1);
  // This text is refused as an end type, and the refusal leaves end 2 at the value it had.
  EXPECT_EQ(sweep->SetEndType(2, "strUpToLast"), E_INVALIDARG);
  EXPECT_STREQ(sweep->GetEndType(2), strNone);
}

TEST_F(SweepModelTest, APullingDirectionIsOnUntilTheProfileKeepsItsAngle) {
  QARISweep_var sweep(Factory()->CreateSlot());
  // The two options exclude each other: setting an element turns the pulling direction on, and
  // keeping the angle turns it off without a separate call.
  sweep->SetPullingDirElement(QARISpecObject_var(box_.sketch));
  EXPECT_EQ(sweep->IsPullingDirection(), 1);
  EXPECT_EQ(sweep->IsKeepAngle(), 0);
  sweep->SetKeepAngleOption();
  EXPECT_EQ(sweep->IsPullingDirection(), 0);
  EXPECT_EQ(sweep->IsKeepAngle(), 1);
}

TEST_F(SweepModelTest, ThePathFrameStartsOnTheCentreCurveAndFollowsBothReversals) {
  QARISweep_var sweep(Factory()->CreateRib());
  QARIPrtSweep_var modeled(sweep);
  QARMathPoint origin;
  QARMathVector normal, anchor;
  EXPECT_EQ(modeled->ComputePathFrame(origin, normal, anchor), E_FAIL) << "no centre curve";
  sweep->SetCenterCurveElement(QARISpecObject_var(path_));
  ASSERT_EQ(modeled->ComputePathFrame(origin, normal, anchor), S_OK);
  // The first normal and anchor are kept for comparison, so the second call writes into vectors of
  // its own. The frame is computed anew on each call, which is how the reversals show.
  QARMathVector reversedNormal, reversedAnchor;
  modeled->ReverseNormalAxis();
  modeled->ReverseAnchorDir();
  ASSERT_EQ(modeled->ComputePathFrame(origin, reversedNormal, reversedAnchor), S_OK);
  EXPECT_EQ(reversedNormal, -normal);
  EXPECT_EQ(reversedAnchor, -anchor);
  EXPECT_NEAR(normal * anchor, 0.0, 1e-12);
}

TEST_F(SweepModelTest, SketchTestsAnswerTheInjectedCodeElseWhatTheWireGives) {
  QARIPrtSweepSketch_var checked(profile_);
  // Starts at -1 so that the value compared below is one the check has written.
  int code = -1;
  EXPECT_EQ(checked->CheckProfile(0, code), S_OK);
  EXPECT_EQ(code, PrtProfileValid);
  // An injected code is read from an attribute of the sketch itself. It fails the profile test and
  // comes back unchanged, while the centre curve test does not look at it.
  profile_->SetAttribute("SweepValidity", 0x20008);
  EXPECT_EQ(checked->CheckProfile(0, code), E_FAIL);
  EXPECT_EQ(code, 0x20008);
  EXPECT_EQ(checked->CheckCenterCurve(0, code), S_OK) << "each test has its own code";
  profile_->SetAttribute("Inactive", 1);
  EXPECT_EQ(checked->CheckCenterCurve(0, code), E_FAIL);
  EXPECT_EQ(code, PrtProfileInvalid);
}

TEST_F(SweepModelTest, AStiffenerRemarksAClosedProfileAndTakesAnOpenOneAsItIs) {
  QARIPrtStiffenerSketch_var checked(profile_);
  int code = 0;
  EXPECT_EQ(checked->Check(0, code), S_OK);
  EXPECT_EQ(code, PrtStiffenerClosed);
  // The result reads differently from the sweep's tests: S_OK comes with a remark to show, as for
  // the closed rectangle above, and E_FAIL comes when the remark is 0 and there is nothing to say.
  profile_->SetAttribute("StiffenerRemark", 0);
  EXPECT_EQ(checked->Check(0, code), E_FAIL);
}

TEST_F(SweepModelTest, AStiffenerIsMadeOnItsProfileAndReversesItsDepthAndThickness) {
  QARIStiffener_var stiffener(Factory()->CreateStiffener(QARISpecObject_var(profile_)));
  ASSERT_TRUE(stiffener);
  EXPECT_EQ(stiffener->GetSketch().get(), QARISpecObject_var(profile_).get());
  EXPECT_TRUE(stiffener->GetThinThickness(1));
  EXPECT_TRUE(stiffener->GetThinThickness(2));
  // Sets the depth orientation to -1, from which the reversal below gives 1.
  QARIPrtStiffener_var(stiffener)->ComputeFromTopOrientation();
  EXPECT_EQ(stiffener->GetDepthOrientation(), -1);
  stiffener->ReverseDepth();
  EXPECT_EQ(stiffener->GetDepthOrientation(), 1);
  stiffener->ReverseThickness();
  EXPECT_EQ(stiffener->IsThicknessReversed(), 1);
}

// A profile's components are the edges of its sketches' wires, element after element; each gives
// the middle of its edge, the unit vector across it in the plane and the side of the wire that
// vector points to (out of a closed wire is 1). A stiffener lays its thickness on side 1 of the
// first component unless reversed, and stands its from-top handle at the centre of the first wire.
TEST_F(SweepModelTest, AProfileGivesItsComponentsAndAStiffenerItsThicknessSideAndTopPoint) {
  QARIStiffener_var stiffener(Factory()->CreateStiffener(QARISpecObject_var(profile_)));
  ASSERT_TRUE(stiffener);
  QARIPrtProfile_var profile(stiffener->GetProfile());
  ASSERT_TRUE(profile);
  QARMathPlane plane;
  ASSERT_EQ(profile->GetPlane(plane), S_OK);
  EXPECT_EQ(profile->GetComponentCount(), 4) << "the rectangle's four edges";
  // Components are numbered on through the elements: the first rectangle has 1 to 4, the added one
  // 5 to 8. The cases below take the first and last of each.
  ASSERT_EQ(profile->AddElement(QARISpecObject_var(path_)), S_OK);
  EXPECT_EQ(profile->GetComponentCount(), 8);
  const QARMathPoint centre(5.0, 2.5, 0.0), pathCentre(20.0, 15.0, 0.0);
  struct Case {
    int index;
    QARMathPoint wireCentre;
  };
  for (const Case& c : {Case{1, centre}, Case{4, centre}, Case{5, pathCentre}, Case{8, pathCentre}}) {
    SCOPED_TRACE(c.index);
    QARMathPoint point;
    QARMathVector across;
    int side = 0;
    ASSERT_EQ(profile->GetComponent(c.index, point, across, side), S_OK);
    EXPECT_NEAR(across.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(across * QARMathVector(plane.GetNormal()), 0.0, 1e-12) << "in the profile's plane";
    // Multiplying by the side makes the test independent of which way the vector points. For the
    // 10 by 5 rectangle's edge on y = 0, the middle less the centre is (0, -2.5); the outward
    // vector (0, -1) gives 2.5, and (0, 1) with side -1 gives the same.
    EXPECT_GT((point - c.wireCentre) * (side * across), 0.0) << "side 1 is out of the closed wire";
  }
  QARMathPoint point;
  QARMathVector across;
  int side = 0;
  // Indices start at 1, so with eight components 0 and 9 are the nearest ones outside.
  for (int outside : {0, 9}) EXPECT_EQ(profile->GetComponent(outside, point, across, side), E_FAIL) << outside;

  QARIPrtStiffener_var modeled(stiffener);
  ASSERT_EQ(profile->GetComponent(1, point, across, side), S_OK);
  QARMathVector thickness;
  ASSERT_EQ(modeled->GetThicknessDirection(thickness), S_OK);
  EXPECT_EQ(thickness, side * across);
  stiffener->ReverseThickness();
  ASSERT_EQ(modeled->GetThicknessDirection(thickness), S_OK);
  EXPECT_EQ(thickness, -side * across);
  QARMathPoint top;
  ASSERT_EQ(modeled->GetFromTopHandlePoint(top), S_OK);
  // The second element does not shift this point: it stays at the first rectangle's centre.
  EXPECT_EQ(top, centre);

  // Without elements there is no plane, no component, no thickness side and no top point.
  ASSERT_EQ(profile->RemoveElement(2), S_OK);
  // The later element was removed first, so index 1 still names the original profile.
  ASSERT_EQ(profile->RemoveElement(1), S_OK);
  EXPECT_EQ(profile->GetComponentCount(), 0);
  EXPECT_EQ(profile->GetPlane(plane), E_FAIL);
  EXPECT_EQ(modeled->GetThicknessDirection(thickness), E_FAIL);
  EXPECT_EQ(modeled->GetFromTopHandlePoint(top), E_FAIL);
}

}  // namespace

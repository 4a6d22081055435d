// Solid combines in the feature modeler: what the factory makes of two profiles, the directions
// along the profiles' normals or along picked elements and their checks, the check of a profile
// element against the other component's, and the checks of profiles and sketches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qar/features/part.h"
#include "qar/features/solidcombine.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The XZ plane: its normal runs along -y.
QARMathPlane xzPlane() { return QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0), QARMathVector(0, 0, 1)); }

// Fixture with two closed sketches on crossing planes, the first with its normal along z and the
// second along -y, so the two components have different directions and a mix-up between them would
// show.
class SolidCombineModelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    first_ = QARAddSketch(box_.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
    // The plane's axes are x and z, and their cross product (1,0,0) x (0,0,1) is (0,-1,0), hence
    // the normal along -y.
    second_ = QARAddSketch(box_.body, "Sketch.3", xzPlane(), 30.0, 20.0);
    QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(box_.pad));
  }
  // Either sketch may be null; the combine is then made with that component lacking a profile.
  QARISpecObject_var Create(QARSpecObject* first, QARSpecObject* second) const {
    return QARIPrtSolidCombineFactory_var(box_.part)->CreateSolidCombine(QARISpecObject_var(first),
                                                                         QARISpecObject_var(second));
  }
  // Reads the direction through the axis the combine holds for the component, whether it follows
  // the profile's normal or a picked element.
  static QARMathVector Vector(const QARISpecObject_var& feature, int component) {
    QARISpecObject_var direction;
    QARISolidCombine_var(feature)->GetDirection(component, direction);
    return QARIPrtAxis1_var(direction)->GetDirection();
  }
  // The line runs from the origin to the tip of `along`, so it has that direction without `along`
  // having to be of unit length.
  QARSpecObject* Line(const char* name, const QARMathVector& along) const {
    return QARSceneBuilder::AddLine(name, box_.body, QARMathPoint(0, 0, 0),
                                    QARMathPoint(along.GetX(), along.GetY(), along.GetZ()));
  }

  QARTestBoxPart box_{};
  QARSpecObject* first_ = nullptr;
  QARSpecObject* second_ = nullptr;
};

TEST_F(SolidCombineModelTest, TheFactoryMakesTwoComponentsEachAlongItsProfilesNormal) {
  QARISpecObject_var made = Create(first_, second_);
  QARISolidCombine_var combine(made);
  QARIPrtSolidCombine_var computed(made);
  ASSERT_TRUE(combine);
  EXPECT_EQ(QARIPrtPart_var(box_.part)->GetCurrentFeature().get(), made.get());
  EXPECT_EQ(computed->GetProfileElement(1).get(), static_cast<QARBaseUnknown*>(first_));
  EXPECT_EQ(computed->GetProfileElement(2).get(), static_cast<QARBaseUnknown*>(second_));
  // Components are numbered 1 and 2. In these checks 0 means that nothing is wrong, while
  // IsDirectionNormal answers 1 for yes.
  for (int component : {1, 2}) {
    EXPECT_EQ(computed->IsDirectionNormal(component), 1);
    EXPECT_EQ(computed->IsNormalUnavailable(component), 0);
    EXPECT_EQ(computed->CheckDirection(component), 0);
  }
  EXPECT_DOUBLE_EQ(Vector(made, 1).GetZ(), 1.0);
  // Only the axis is tested and not the sense, since the normal of this plane points along -y.
  EXPECT_DOUBLE_EQ(std::fabs(Vector(made, 2).GetY()), 1.0);
  EXPECT_EQ(computed->CheckPreview(), 0);
  QARISpecObject_var none;
  // A component outside 1 and 2 is refused and the output handle stays null; the computed
  // interface answers the same mistake with a null element.
  EXPECT_EQ(combine->GetProfile(3, none), E_INVALIDARG);
  EXPECT_FALSE(none);
  EXPECT_FALSE(computed->GetProfileElement(0));
}

TEST_F(SolidCombineModelTest, ARefusingFactoryMakesNoSolidCombine) {
  // Has to come before the creation it is meant to stop; the factory then answers with a null
  // handle.
  QARPrtFactoryControl::RefuseNextCreations();
  EXPECT_FALSE(Create(first_, second_));
}

TEST_F(SolidCombineModelTest, WithoutProfilesNoNormalIsAvailableAndNoPreviewCanBeBuilt) {
  // Missing profiles do not stop the creation. They show afterwards: no normal is available,
  // setting the direction to the normal fails and the direction check gives 1.
  QARISpecObject_var made = Create(nullptr, nullptr);
  QARIPrtSolidCombine_var computed(made);
  for (int component : {1, 2}) {
    EXPECT_EQ(computed->IsNormalUnavailable(component), 1);
    EXPECT_EQ(computed->SetDirectionNormal(component), E_FAIL);
    EXPECT_EQ(computed->CheckDirection(component), 1);
  }
  EXPECT_EQ(computed->CheckPreview(), 1);
  // A profile given later brings its normal.
  QARISolidCombine_var(made)->SetProfile(1, QARISpecObject_var(first_));
  // The direction was never set by hand, so it follows the profile as soon as there is one. The
  // preview still fails, because the second component has no profile.
  EXPECT_EQ(computed->CheckDirection(1), 0);
  EXPECT_EQ(computed->CheckPreview(), 1);
}

TEST_F(SolidCombineModelTest, APickedDirectionIsCheckedAgainstItsProfilesPlaneAndTheNormalComesBack) {
  QARISpecObject_var made = Create(first_, second_);
  QARISolidCombine_var combine(made);
  QARIPrtSolidCombine_var computed(made);
  struct Case {
    const char* name;
    QARMathVector along;
    int check;
  };
  // The first profile lies in the XY plane with its normal along z. (1,0,2) has a z part of 2 and
  // leaves the plane, so it passes; (1,1,0) has none and lies in it, so no solid could be drawn
  // along it.
  for (const Case& c :
       {Case{"across the plane", QARMathVector(1, 0, 2), 0}, Case{"in the plane", QARMathVector(1, 1, 0), 1}}) {
    SCOPED_TRACE(c.name);
    QARSpecObject* line = Line(c.name, c.along);
    ASSERT_EQ(combine->SetDirection(1, QARISpecObject_var(line)), S_OK);
    QARISpecObject_var element;
    computed->GetDirectionElement(1, element);
    EXPECT_EQ(element.get(), static_cast<QARBaseUnknown*>(line));
    EXPECT_EQ(computed->IsDirectionNormal(1), 0);
    EXPECT_EQ(computed->CheckDirection(1), c.check);
    // One bad direction is enough to stop the preview: in the second case component 2 is still
    // good, yet the preview gives 1.
    EXPECT_EQ(computed->CheckPreview(), c.check);
    EXPECT_EQ(computed->CheckDirection(2), 0);
  }
  // At this point the direction is the rejected one from the last case, so the return to the
  // normal has to replace the picked line and not merely pass a good one.
  ASSERT_EQ(computed->SetDirectionNormal(1), S_OK);
  EXPECT_EQ(computed->IsDirectionNormal(1), 1);
  EXPECT_EQ(computed->CheckDirection(1), 0);
  EXPECT_DOUBLE_EQ(Vector(made, 1).GetZ(), 1.0);
}

TEST_F(SolidCombineModelTest, AReversedNormalStaysReversedWhenTheProfileChanges) {
  QARISpecObject_var made = Create(first_, second_);
  QARISpecObject_var direction;
  QARISolidCombine_var(made)->GetDirection(1, direction);
  // The axis handed out is the combine's own and not a copy, so reversing it here turns the
  // component's direction in the model.
  QARIPrtAxis1_var(direction)->Reverse();
  EXPECT_DOUBLE_EQ(Vector(made, 1).GetZ(), -1.0);
  // The new sketch lies in the same plane as the first and its plain normal would give +1. Reading
  // -1 after the change shows that the reversal is kept and applied to the new profile.
  QARSpecObject* other = QARAddSketch(box_.body, "Sketch.4", QARMathPlane(), 5.0, 5.0);
  QARISolidCombine_var(made)->SetProfile(1, QARISpecObject_var(other));
  EXPECT_DOUBLE_EQ(Vector(made, 1).GetZ(), -1.0);
}

TEST_F(SolidCombineModelTest, AnElementAlreadyTheOtherComponentsProfileIsRefused) {
  QARIPrtSolidCombine_var computed(Create(first_, second_));
  // The number names the component whose profile the element is compared with: the first sketch is
  // component 1's profile, so 1 gives a match and 2 does not. When picking for one component, pass
  // the number of the other.
  EXPECT_EQ(computed->CheckElement(QARISpecObject_var(first_), 1), 1);
  EXPECT_EQ(computed->CheckElement(QARISpecObject_var(first_), 2), 0);
  EXPECT_EQ(computed->CheckElement(QARISpecObject_var(second_), 2), 1);
  EXPECT_EQ(computed->CheckElement(QARISpecObject_var(box_.sketch), 1), 0);
}

TEST_F(SolidCombineModelTest, ProfilesAndSketchesAreRefusedEmptyOrOpenWithTheirReason) {
  QARSpecObject* empty = QARAddMultiDomainSketch("Sketch.empty", box_.body, QARMathPlane(), 0);
  QARSpecObject* open = QARAddMultiDomainSketch("Sketch.open", box_.body, QARMathPlane(), 1);
  QARAddOpenProfile(open);
  QARSpecObject* injected = QARAddSketch(box_.body, "Sketch.injected", QARMathPlane(), 5.0, 5.0);
  // This sketch is closed, so the reason can only come from the attribute: a code stored there is
  // reported by the check although the geometry is sound.
  injected->SetAttribute("SolidCombineRemark", PrtSolidCombineOpen);
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", box_.body, QARMathPlane());
  struct Case {
    const char* name;
    QARSpecObject* element;
    int taken, code;
  };
  // Each row gives the expected answer and the reason: 1 with code 0 when the element is taken, 0
  // with a reason when it is not. A missing element counts as empty, and a plane passes because
  // only sketches are examined for being empty or open.
  const Case cases[] = {
      {"a closed sketch", first_, 1, 0},
      {"an empty sketch", empty, 0, PrtSolidCombineEmpty},
      {"an open sketch", open, 0, PrtSolidCombineOpen},
      {"an injected reason", injected, 0, PrtSolidCombineOpen},
      {"no element", nullptr, 0, PrtSolidCombineEmpty},
      {"an element that is no sketch", plane, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The factory does not judge the profile. Even a null element gives a combine whose first
    // component has a profile object, and that object reports the reason.
    QARISpecObject_var made = Create(c.element, second_);
    QARISpecObject_var profile;
    QARISolidCombine_var(made)->GetProfile(1, profile);
    // Not one of the expected codes, so the comparison fails if the check leaves its output
    // unwritten; it is set again before the sketch's own check for the same cause.
    int code = -1;
    EXPECT_EQ(QARIPrtSolidCombineProfile_var(profile)->Check(code), c.taken);
    EXPECT_EQ(code, c.code);
    // The handle is empty for the plane and for the null element, so the sketch's own check runs
    // only for the sketches, where it must agree with the profile's.
    if (QARIPrtSolidCombineSketch_var sketch{c.element}) {
      code = -1;
      EXPECT_EQ(sketch->Check(code), c.taken);
      EXPECT_EQ(code, c.code);
    }
  }
  // A prism's profile is no solid combine's.
  EXPECT_FALSE(QARIPrtSolidCombineProfile_var(QARSpecObject::From(box_.pad)->GetObject("Profile")));
}

}  // namespace

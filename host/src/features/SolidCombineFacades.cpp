// Solid combines in the feature modeler: their late type, the facades of the feature, of its
// profiles and of a sketch picked as one, and the part's factory.
#include <cmath>

#include "FeatureInsertion.h"
#include "SketchBasedFacade.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/solidcombine.h"
#include "qar/sketch.h"

// Builds a solid combine as a spec object with two profile and two direction sub-objects, and
// answers the interfaces that edit and check it. The factory inserts the feature and adds the
// sub-objects before it sets the profiles, since SetProfile fails without a profile sub-object.
// Setting a profile or a direction ends in StoreNormal, which keeps the profile's normal in the
// direction's "Vector" while the direction has no element of its own. The facades share their
// state through the feature's attributes. The checks of profiles and sketches answer 1 for a good
// one, whereas those of the feature answer 1 for a problem.
QAR_IMPLEMENT_INTERFACE(QARISolidCombine, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSolidCombine, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSolidCombineProfile, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSolidCombineSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSolidCombineFactory, QARBaseUnknown)

namespace {

using qar_sketch_based::DispatchOn;
using qar_sketch_based::SpecOf;

// Serves as an absolute bound for a vector's length and as a relative one, scaled by that length,
// for its product with the normal.
constexpr double kCombineTolerance = 1e-9;

// Runs during static initialisation. The order between source files is not defined there, so the
// families are ensured before this one is declared with "ShapeFeature".
[[maybe_unused]] const bool solidCombineFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("SolidCombine", "ShapeFeature", "solidCombine");
  return true;
}();

// A function's own static is set up on first use, so static initialisers in other files can call
// this early. The value is shared by the whole process.
bool& planarProfileAllowed() {
  static bool allowed = true;
  return allowed;
}
// The comma expression registers the hook and then yields true. The hook puts the flag back to
// true, so a false set in one session does not last past a reset.
const bool planarProfileResetHooked = (QARAddSessionResetHook([] { planarProfileAllowed() = true; }), true);

bool isComponent(int component) { return component == 1 || component == 2; }
// Both key functions take anything other than 1 as the second component, so an index from a caller
// must pass isComponent first.
const char* profileKey(int component) { return component == 1 ? "FirstProfile" : "SecondProfile"; }
const char* directionKey(int component) { return component == 1 ? "FirstDirection" : "SecondDirection"; }

// The reason a sketch is refused for, 0 when it is taken.
int sketchRemark(QARSpecObject& sketch) {
  // A stored remark wins over the wire. Its presence is tested rather than its value, because a
  // stored 0 means the sketch is taken without looking at its body.
  if (sketch.HasAttribute("SolidCombineRemark")) return sketch.GetInteger("SolidCombineRemark");
  auto* wire = dynamic_cast<QARBody*>(sketch.GetObject("Body"));
  // No body, a body of another class and a body without edges all count as empty.
  if (!wire || wire->GetEdges().empty()) return PrtSolidCombineEmpty;
  return wire->IsAClosedWire() ? 0 : PrtSolidCombineOpen;
}

// Turns a remark into the answer of the Check methods: remark 0 gives 1 with code 0, and another
// remark gives 0 with that remark as the code.
int checked(int remark, int& code) {
  code = remark;
  return remark == 0 ? 1 : 0;
}

// The normal of a planar profile element (a sketch's plane, a planar face or a plane).
bool normalOf(QARSpecObject* element, QARMathVector& normal) {
  if (!element) return false;
  // A sketch is tried first and answers with its plane's normal; if the plane can't be read there
  // is no fallback. Other elements go to QARGetElementDirection.
  if (QARISketch_var sketch{element}) {
    QARMathPlane plane;
    if (FAILED(sketch->GetPlane(plane))) return false;
    normal = plane.GetNormal();
    return true;
  }
  return SUCCEEDED(QARGetElementDirection(element, normal));
}

// Elements count from 1. An empty profile gives null, so callers have one pointer to test for both
// a missing profile and a missing element.
QARSpecObject* firstElementOf(QARSpecObject* profileObject) {
  QARIPrtProfile_var profile(profileObject);
  return profile && profile->GetElementCount() > 0 ? SpecOf(profile->GetElement(1)) : nullptr;
}

}  // namespace

bool IsSketchBasedPlanarProfileAllowed() { return planarProfileAllowed(); }
void QARSetSketchBasedPlanarProfileAllowed(bool allowed) { planarProfileAllowed() = allowed; }

namespace qar_solidcombine_facades {

// What the two facades of the feature read of a component.
class ComponentReader {
 protected:
  // The index is checked before a key is made from it, so component 3 gives null instead of the
  // second profile. An attribute that holds something other than a spec object gives null too.
  static QARSpecObject* Profile(QARSpecObject& feature, int component) {
    return isComponent(component) ? dynamic_cast<QARSpecObject*>(feature.GetObject(profileKey(component))) : nullptr;
  }
  static QARSpecObject* Direction(QARSpecObject& feature, int component) {
    return isComponent(component) ? dynamic_cast<QARSpecObject*>(feature.GetObject(directionKey(component))) : nullptr;
  }
  static QARSpecObject* ProfileElement(QARSpecObject& feature, int component) {
    return firstElementOf(Profile(feature, component));
  }
  // A normal direction holds the profile's normal as its own vector, so that it reads as any
  // direction does; without a normal it holds none.
  static void StoreNormal(QARSpecObject& feature, int component) {
    QARSpecObject* direction = Direction(feature, component);
    // A direction with its own element is left alone: its vector is not the profile's normal.
    if (!direction || QARIPrtAxis1_var(direction)->GetElement()) return;
    QARMathVector normal;
    if (!normalOf(ProfileElement(feature, component), normal)) {
      // Erased so that the direction does not keep the normal of an earlier profile element.
      direction->EraseAttribute("Vector");
      return;
    }
    // A reversed normal stays reversed.
    const std::vector<double> stored = direction->GetDoubleList("Vector");
    // The sign of the product tells whether the stored vector points against the new normal. With
    // (0,0,-1) stored and a normal of (0,0,1) it is -1, so (0,0,-1) is written again. With (1,0,0)
    // stored it is 0 and the normal is kept as it is. This also carries the side over when the
    // profile changes.
    if (stored.size() == 3 && QARMathVector(stored[0], stored[1], stored[2]) * normal < 0.0) normal = -normal;
    direction->SetAttribute("Vector", std::vector<double>{normal.GetX(), normal.GetY(), normal.GetZ()});
  }
};

class SolidCombineFacade : public QARSpecFacade<QARISolidCombine>, ComponentReader {
  QAR_DECLARE_CLASS(SolidCombineFacade)
 public:
  // The result depends on the index alone: component 1 or 2 gives S_OK even when the handle comes
  // back null.
  HRESULT GetProfile(int component, QARISpecObject_var& profile) override {
    profile = QARISpecObject_var(Profile(Spec(), component));
    return isComponent(component) ? S_OK : E_INVALIDARG;
  }
  HRESULT SetProfile(int component, const QARISpecObject_var& element) override {
    QARSpecObject* profileObject = Profile(Spec(), component);
    QARIPrtProfile_var profile(profileObject);
    if (!profile) return E_INVALIDARG;
    while (profile->GetElementCount() > 0) profile->RemoveElement(1);
    // The profile is empty by now, so the element becomes its only one, and a null element leaves
    // it empty.
    if (element) profile->AddElement(element);
    // The inputs and the normal are both read back from the profile, so they have to follow the
    // change of element. The notification comes last, when the profile, the inputs and the vector
    // agree.
    RecordInputs();
    StoreNormal(Spec(), component);
    DispatchOn<QARPrtModifyProfileNotification>(profileObject);
    return S_OK;
  }
  HRESULT GetDirection(int component, QARISpecObject_var& direction) override {
    direction = QARISpecObject_var(Direction(Spec(), component));
    return isComponent(component) ? S_OK : E_INVALIDARG;
  }
  HRESULT SetDirection(int component, const QARISpecObject_var& element) override {
    QARIPrtAxis1_var axis(Direction(Spec(), component));
    if (!axis) return E_INVALIDARG;
    // A null element returns the direction to the profile's normal, which StoreNormal then writes.
    // With an element set, StoreNormal leaves the vector alone.
    axis->SetElement(element);
    StoreNormal(Spec(), component);
    return S_OK;
  }

 private:
  // The feature builds on the elements of both profiles.
  void RecordInputs() {
    QARSpecObjectList inputs;
    // Keeps the order first, second. A profile without an element adds nothing, and an element
    // used by both is listed twice.
    for (int component : {1, 2})
      if (QARSpecObject* element = ProfileElement(Spec(), component)) inputs.push_back(QARBaseUnknown_var(element));
    // With no elements the attribute is removed rather than left as an empty list.
    if (inputs.empty())
      Spec().EraseAttribute("Inputs");
    else
      Spec().SetAttribute("Inputs", inputs);
  }
};
QAR_IMPLEMENT_CLASS(SolidCombineFacade, QARISolidCombine, TypeOfClass_CodeExtension, "SolidCombine", "QARHost")
const QARFacadeRegistration<SolidCombineFacade, QARISolidCombine> solidCombineRegistration;

class PrtSolidCombineFacade : public QARSpecFacade<QARIPrtSolidCombine>, ComponentReader {
  QAR_DECLARE_CLASS(PrtSolidCombineFacade)
 public:
  HRESULT GetDirectionElement(int component, QARISpecObject_var& element) override {
    QARIPrtAxis1_var axis(Direction(Spec(), component));
    element = axis ? axis->GetElement() : QARISpecObject_var();
    return axis ? S_OK : E_INVALIDARG;
  }
  // A direction counts as normal when its axis holds no element; a missing axis or a bad index
  // gives 0.
  int IsDirectionNormal(int component) override {
    QARIPrtAxis1_var axis(Direction(Spec(), component));
    return axis && !axis->GetElement() ? 1 : 0;
  }
  // Answers 1 for a valid component whose profile is empty or has no readable normal. A bad index
  // gives 0, so 0 alone does not prove that a normal exists.
  int IsNormalUnavailable(int component) override {
    QARMathVector normal;
    return isComponent(component) && !normalOf(ProfileElement(Spec(), component), normal) ? 1 : 0;
  }
  QARISpecObject_var GetProfileElement(int component) override {
    return QARISpecObject_var(ProfileElement(Spec(), component));
  }
  HRESULT SetDirectionNormal(int component) override {
    QARIPrtAxis1_var axis(Direction(Spec(), component));
    // Tested before the element is cleared, so a refused call leaves the direction as it was.
    if (!axis || IsNormalUnavailable(component)) return E_FAIL;
    axis->SetElement(QARISpecObject_var());
    StoreNormal(Spec(), component);
    return S_OK;
  }
  int CheckElement(const QARISpecObject_var& element, int otherComponent) override {
    QARSpecObject* other = ProfileElement(Spec(), otherComponent);
    // Compares the objects themselves, not their geometry. With no element in the other profile
    // there is no clash, even for a null element.
    return other && SpecOf(element) == other ? 1 : 0;
  }
  int CheckDirection(int component) override {
    QARIPrtAxis1_var axis(Direction(Spec(), component));
    if (!axis) return 1;
    QARMathVector vector;
    try {
      vector = axis->GetDirection();
    } catch (QARError* error) {
      // The error is caught by pointer, so it has to be released here. A direction that can't be
      // computed counts as a problem.
      error->Release();
      return 1;
    }
    const double norm = vector.Norm();
    // A vector this short gives no direction to compare with the normal.
    if (norm <= kCombineTolerance) return 1;
    QARMathVector normal;
    // Without a normal there is nothing to compare with, so the direction passes.
    if (!normalOf(ProfileElement(Spec(), component), normal)) return 0;
    // A product near zero means the direction lies in the profile's plane. The norm on the right
    // makes the test independent of the vector's length. For normal (0,0,1), (0,0,10) gives 10
    // against 1e-8 and passes, while (5,0,0) gives 0 against 5e-9 and is reported.
    return std::fabs(vector * normal) <= kCombineTolerance * norm ? 1 : 0;
  }
  int CheckPreview() override {
    // Both components need an element and a usable direction. Sketch remarks such as an open wire
    // are not looked at here.
    for (int component : {1, 2})
      if (!ProfileElement(Spec(), component) || CheckDirection(component) != 0) return 1;
    return 0;
  }
};
QAR_IMPLEMENT_CLASS(PrtSolidCombineFacade, QARIPrtSolidCombine, TypeOfClass_CodeExtension, "SolidCombine", "QARHost")
const QARFacadeRegistration<PrtSolidCombineFacade, QARIPrtSolidCombine> prtSolidCombineRegistration;

// Only the profiles of a solid combine answer.
class SolidCombineProfileFacade : public QARSpecFacade<QARIPrtSolidCombineProfile> {
  QAR_DECLARE_CLASS(SolidCombineProfileFacade)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    QARSpecObject* profile = QARSpecObject::From(extended);
    QARSpecObject* father = profile ? profile->GetFatherObject() : nullptr;
    // The "Profile" late type is not particular to solid combines, so the father decides. A
    // profile without a father is refused.
    return father && father->GetLateTypeMeta()->IsAKindOf("SolidCombine");
  }
  int Check(int& code) override {
    // A remark stored on the profile itself comes before its element is looked at.
    if (Spec().HasAttribute("SolidCombineRemark")) return checked(Spec().GetInteger("SolidCombineRemark"), code);
    QARSpecObject* element = firstElementOf(&Spec());
    if (!element) return checked(PrtSolidCombineEmpty, code);
    // The wire is checked for sketches; an element of another kind, such as a face, passes with
    // code 0.
    return checked(QARISketch_var(element) ? sketchRemark(*element) : 0, code);
  }
};
QAR_IMPLEMENT_CLASS(SolidCombineProfileFacade, QARIPrtSolidCombineProfile, TypeOfClass_CodeExtension, "Profile",
                    "QARHost")
const QARFacadeRegistration<SolidCombineProfileFacade, QARIPrtSolidCombineProfile> solidCombineProfileRegistration;

// Uses the same rule as the profile's check, so a sketch gets the same answer before and after it
// is picked, unless the profile has a remark of its own.
class SolidCombineSketchFacade : public QARSpecFacade<QARIPrtSolidCombineSketch> {
  QAR_DECLARE_CLASS(SolidCombineSketchFacade)
 public:
  int Check(int& code) override { return checked(sketchRemark(Spec()), code); }
};
QAR_IMPLEMENT_CLASS(SolidCombineSketchFacade, QARIPrtSolidCombineSketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<SolidCombineSketchFacade, QARIPrtSolidCombineSketch> solidCombineSketchRegistration;

class SolidCombineFactoryFacade : public QARSpecFacade<QARIPrtSolidCombineFactory> {
  QAR_DECLARE_CLASS(SolidCombineFactoryFacade)
 public:
  QARISpecObject_var CreateSolidCombine(const QARISpecObject_var& firstProfile,
                                        const QARISpecObject_var& secondProfile) override {
    using namespace qar_prism_facades;
    QARSpecObject* feature = QARInsertFactoryFeature(Spec(), "SolidCombine");
    if (!feature) return QARISpecObject_var();
    for (int component : {1, 2}) {
      // The names given here are the keys that ComponentReader looks up, so the two must stay the
      // same.
      addSubObject(feature, profileKey(component), "Profile", profileKey(component));
      addSubObject(feature, directionKey(component), "PrismDirection", directionKey(component));
    }
    QARISolidCombine_var combine(feature);
    // A null profile is accepted and leaves that component empty, to be filled later through
    // SetProfile.
    combine->SetProfile(1, firstProfile);
    combine->SetProfile(2, secondProfile);
    return QARISpecObject_var(feature);
  }
};
QAR_IMPLEMENT_CLASS(SolidCombineFactoryFacade, QARIPrtSolidCombineFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<SolidCombineFactoryFacade, QARIPrtSolidCombineFactory> solidCombineFactoryRegistration;

}  // namespace qar_solidcombine_facades

// Multi-prisms in the feature modeler: their late types, the facades of the multi-prism and of its
// extrusion domains, the closed profiles of a sketch, its multi-prism test and the part's factory.
#include <cmath>
#include <map>

#include "FeatureInsertion.h"
#include "SketchBasedFacade.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/multiprism.h"
#include "qar/features/shape.h"
#include "qar/sketch.h"

// Gives sketch-based multi-prisms one extrusion domain for each closed profile of their sketch.
// The facades keep no data of their own: they read and write attributes and children of the spec
// object, and reach the sketch through the feature's profile. Each question about profiles goes
// through profilesOf, which splits the sketch's wire once and keeps the result until the wire
// changes or the session is reset. The domains do not follow the sketch by themselves; they are
// brought into line when the factory creates the feature and whenever GetDomainReport is called.
QAR_IMPLEMENT_INTERFACE(QARIPrtExtrusionDomain, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMultiPrism, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtMultiPrism, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtMultiPrismSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARI2DLProfileAccess, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtMultiPrismFactory, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIMultiPad, QARIMultiPad_MEMBERS, "MultiPad")
QAR_IMPLEMENT_FACADE(QARIMultiPocket, QARIMultiPocket_MEMBERS, "MultiPocket")

namespace {

using qar_sketch_based::DispatchOn;
using qar_sketch_based::FirstProfileElement;
using qar_sketch_based::SpecOf;

// Serves twice in CheckDirection: as an absolute bound on a vector's length, and as a factor of
// that length when the vector is compared with the sketch plane.
constexpr double kMultiPrismTolerance = 1e-9;

// The declarations run while the program's statics are initialized. The general families are
// ensured first, and MultiPrism comes before the two types that name it as their parent.
[[maybe_unused]] const bool multiPrismFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("MultiPrism", "ShapeFeature", "multiPrism");
  QARDeclareFeatureFamily("MultiPad", "MultiPrism", "multiPad");
  QARDeclareFeatureFamily("MultiPocket", "MultiPrism", "multiPocket", {{"Polarity", PrtRemove}});
  QARDeclareFeatureFamily("ExtrusionDomain", "SpecObject", "extrusionDomain");
  return true;
}();

// The wire profiles of a sketch's geometry, one body each, split into the closed and the open ones.
struct SketchProfiles {
  // Kept in the order of the wire's domains; GetClosedProfile numbers them from 1 in this order.
  std::vector<QARBody_var> closed;
  int open = 0;
};

// Copies each one-dimensional domain into a body of its own, since closedness is asked of a whole
// body. A wire with two loops and one open chain gives two closed bodies and open = 1; the open
// pieces are only counted.
SketchProfiles readProfiles(const QARBody& wire) {
  SketchProfiles profiles;
  for (const auto& domain : wire.GetDomains()) {
    if (domain->GetDimension() != 1) continue;
    // Adopt takes over the reference that Copy hands out, so an open piece is released as soon as
    // it has been counted.
    QARBody_var piece = QARBody_var::Adopt(wire.Copy(domain.get()));
    if (piece->IsAClosedWire())
      profiles.closed.push_back(piece);
    else
      ++profiles.open;
  }
  return profiles;
}

// Splitting a wire into its profiles costs more than the number of its profiles, and a command
// asks for them many times: each sketch's profiles are kept while its geometry is the same body
// with the same cells (a body only grows, and a redrawn sketch gets a new body). The entry holds
// its body, so that no other body takes its address while the entry lives.
struct KeptProfiles {
  QARBody_var wire;
  size_t cells = 0;
  SketchProfiles profiles;
};

// The map is a local static, so it exists from the first call on, even if that call comes while
// other statics are still being initialized.
std::map<const QARSpecObject*, KeptProfiles>& keptProfiles() {
  static std::map<const QARSpecObject*, KeptProfiles> kept;
  return kept;
}

void forgetKeptProfiles() { keptProfiles().clear(); }
// The comma expression registers the hook as a side effect of initializing the constant;
// profilesOf mentions the constant so that it counts as used. Without the hook, the entries would
// hold their bodies beyond the session.
const bool keptProfilesResetHooked = (QARAddSessionResetHook(forgetKeptProfiles), true);

// A cheap sign that a body has grown: a square wire of 4 vertices and 4 edges counts 8, and any
// added cell changes the sum. It would miss an edit that removes as many cells as it adds.
size_t cellCount(const QARBody& body) {
  return body.GetVertices().size() + body.GetEdges().size() + body.GetFaces().size();
}

// The reference points into the kept map. Entries for other sketches do not disturb it, but a
// later call for the same sketch may replace its contents and a session reset destroys it, so use
// it at once. A null sketch, or one whose "Body" is no QARBody, gets a shared empty result.
const SketchProfiles& profilesOf(QARSpecObject* sketch) {
  (void)keptProfilesResetHooked;
  static const SketchProfiles none;
  auto* wire = sketch ? dynamic_cast<QARBody*>(sketch->GetObject("Body")) : nullptr;
  if (!wire) return none;
  // A sketch seen for the first time gets an entry with a null wire, which cannot match below and
  // is therefore filled. The key does not hold the sketch: if another one takes its address, its
  // different body forces a new reading.
  KeptProfiles& entry = keptProfiles()[sketch];
  if (entry.wire.get() != wire || entry.cells != cellCount(*wire))
    entry = KeptProfiles{QARBody_var(wire), cellCount(*wire), readProfiles(*wire)};
  return entry.profiles;
}

// The feature keeps its domains under "Domain.<number>" and their count under "DomainCount", so
// that a domain is found by its number without going through the others.
std::string domainKey(int number) { return "Domain." + std::to_string(number); }

int domainCount(const QARSpecObject& feature) { return feature.GetInteger("DomainCount"); }

// Numbers run from 1 to DomainCount; any other number gives null before an attribute is looked up.
QARSpecObject* domainOf(const QARSpecObject& feature, int number) {
  if (number < 1 || number > domainCount(feature)) return nullptr;
  return dynamic_cast<QARSpecObject*>(feature.GetObject(domainKey(number)));
}

// The domain becomes both a child of the feature and the value of its numbered attribute, and
// alignDomains has to undo both. DomainCount is left to the caller.
void addDomain(QARSpecObject& feature, int number) {
  using namespace qar_prism_facades;
  QARSpecObject_var domain = QARSpecObject_var::Adopt(
      QARSpecObject::Create("ExtrusionDomain", ("ExtrusionDomain." + std::to_string(number)).c_str()));
  feature.InsertChild(domain.get());
  feature.SetAttribute(domainKey(number), QARBaseUnknown_var(domain.get()));
  domain->SetAttribute("DomainNumber", number);
  for (const char* key : {"FirstLimit", "SecondLimit"}) {
    QARSpecObject* limit = addSubObject(domain.get(), key, "Limit", key);
    // The first letter of the key picks the default: FirstLimit starts with a length of 20,
    // SecondLimit with 0.
    addParameter(limit, "Length", key[0] == 'F' ? 20.0 : 0.0, QARParmLength);
    addParameter(limit, "Offset", 0.0, QARParmLength);
  }
}

// The domains follow the closed profiles of the sketch: surplus ones go from the end.
void alignDomains(QARSpecObject& feature, int count) {
  // Going from 3 domains to 1 removes number 3, then 2; going from 1 to 3 adds 2, then 3. The
  // domains that remain keep their numbers and the limits set on them.
  const int current = domainCount(feature);
  for (int number = current; number > count; --number) {
    // DomainCount must still hold the old value here: domainOf answers null beyond it, and the
    // surplus domain would stay in the tree.
    if (QARSpecObject* domain = domainOf(feature, number)) feature.RemoveChild(domain);
    feature.EraseAttribute(domainKey(number));
  }
  for (int number = current + 1; number <= count; ++number) addDomain(feature, number);
  // An unchanged count is not written, so a report on an unchanged sketch leaves the feature's
  // attributes alone.
  if (count != current) feature.SetAttribute("DomainCount", count);
}

// On false, normal keeps the value it had, so callers must test the result before using it.
bool sketchNormal(QARSpecObject* sketch, QARMathVector& normal) {
  QARISketch_var asSketch(sketch);
  QARMathPlane plane;
  if (!asSketch || FAILED(asSketch->GetPlane(plane))) return false;
  normal = plane.GetNormal();
  return true;
}

}  // namespace

namespace qar_multiprism_facades {

class ExtrusionDomainFacade : public QARSpecFacade<QARIPrtExtrusionDomain> {
  QAR_DECLARE_CLASS(ExtrusionDomainFacade)
 public:
  QARISpecObject_var GetFirstLimit() override { return QARISpecObject_var(Spec().GetObject("FirstLimit")); }
  QARISpecObject_var GetSecondLimit() override { return QARISpecObject_var(Spec().GetObject("SecondLimit")); }
  // 1 is the first limit and 2 the second; any other number gives a null handle.
  QARISpecObject_var GetLimit(int limit) override {
    if (limit == 1) return GetFirstLimit();
    if (limit == 2) return GetSecondLimit();
    return QARISpecObject_var();
  }
  int GetDomainNumber() override { return Spec().GetInteger("DomainNumber"); }
};
QAR_IMPLEMENT_CLASS(ExtrusionDomainFacade, QARIPrtExtrusionDomain, TypeOfClass_CodeExtension, "ExtrusionDomain",
                    "QARHost")
const QARFacadeRegistration<ExtrusionDomainFacade, QARIPrtExtrusionDomain> domainRegistration;

class MultiPrismFacade : public qar_sketch_based::WithDirectionAxis<QARSpecFacade<QARIMultiPrism>> {
  QAR_DECLARE_CLASS(MultiPrismFacade)
 public:
  QARISpecObject_var GetProfile() override { return QARISpecObject_var(Spec().GetObject("Profile")); }
  QARISpecObject_var GetSketch() override { return QARISpecObject_var(FirstProfileElement(&Spec())); }
  // Replaces the whole profile by one element, or empties it when element is null. The domains are
  // not touched here, so their number may differ from the sketch's closed profiles until
  // alignDomains runs.
  HRESULT SetProfileElement(const QARISpecObject_var& element) override {
    QARSpecObject* profileObject = SpecOf(GetProfile());
    QARIPrtProfile_var profile(profileObject);
    if (!profile) return E_FAIL;
    while (profile->GetElementCount() > 0) profile->RemoveElement(1);
    if (element) {
      profile->AddElement(element);
      // "Inputs" repeats the profile's element on the feature itself, so both must change
      // together; with no element the attribute is erased rather than left as an empty list.
      Spec().SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(element.get())});
    } else {
      Spec().EraseAttribute("Inputs");
    }
    // Sent last, so that whoever receives it finds the profile and "Inputs" already in agreement.
    DispatchOn<QARPrtModifyProfileNotification>(profileObject);
    return S_OK;
  }
  int GetNumberOfDomains() override { return domainCount(Spec()); }
  QARIPrtExtrusionDomain_var GetDomain(int number) override {
    return QARIPrtExtrusionDomain_var(domainOf(Spec(), number));
  }
};
QAR_IMPLEMENT_CLASS(MultiPrismFacade, QARIMultiPrism, TypeOfClass_CodeExtension, "MultiPrism", "QARHost")
const QARFacadeRegistration<MultiPrismFacade, QARIMultiPrism> multiPrismRegistration;

class PrtMultiPrismFacade : public QARSpecFacade<QARIPrtMultiPrism> {
  QAR_DECLARE_CLASS(PrtMultiPrismFacade)
 public:
  // More than a query: it also adds or removes domains to match the closed profiles. A sketch with
  // two loops and one open chain reports closed = 2 and open = 1 and leaves two domains. Without a
  // sketch the numbers are 0 and every domain goes, along with its limits.
  HRESULT GetDomainReport(int& closed, int& open, int& crossing) override {
    QARSpecObject* sketch = FirstProfileElement(&Spec());
    const SketchProfiles& profiles = profilesOf(sketch);
    closed = static_cast<int>(profiles.closed.size());
    open = profiles.open;
    // Crossings are not computed here; the number is whatever the sketch carries as an attribute.
    crossing = sketch ? sketch->GetInteger("CrossingProfiles") : 0;
    alignDomains(Spec(), closed);
    return S_OK;
  }
  // Returns 1 when the vector can serve as direction, and sets reverse when it points against the
  // current one. Without a sketch plane there is nothing to compare with, and the vector is
  // accepted with reverse = 0.
  int CheckDirection(const QARMathVector& vector, int& reverse) override {
    reverse = 0;
    QARMathVector normal;
    if (!sketchNormal(FirstProfileElement(&Spec()), normal)) return 1;
    const double norm = vector.Norm();
    // Refuses a null vector and one lying in the sketch plane. With normal (0,0,1), (1,0,0) gives
    // a product of 0 and is refused; (0,0,-5) gives 5 against a bound of 5e-9 and passes, and
    // reverse becomes 1 if the current direction is (0,0,1).
    if (norm <= kMultiPrismTolerance || std::fabs(vector * normal) <= kMultiPrismTolerance * norm) return 0;
    reverse = CurrentVector() * vector < 0.0 ? 1 : 0;
    return 1;
  }
  int IsNormalDirection() override {
    QARIMultiPrism_var prism(&Spec());
    return prism && !prism->GetDirectionElement() ? 1 : 0;
  }
  // Goes back to the sketch normal while keeping the side the prism is on. The refusal is thrown
  // before anything has changed.
  HRESULT SetNormalDirection() override {
    if (Spec().GetInteger("NormalDirectionRefused"))
      throw new QARPrtPrismInputError(0x20011, "PrtPrismInp11", "QARPrtErrorMsg");
    QARIMultiPrism_var prism(&Spec());
    QARSpecObject* direction = prism ? SpecOf(prism->GetDirection()) : nullptr;
    if (!direction) return E_FAIL;
    QARMathVector normal;
    // Must be worked out before the element is cleared, because CurrentVector reads the same axis.
    // A current direction of (0,0,-1) against a normal of (0,0,1) gives -1, so the axis is marked
    // reversed.
    const int reverse = sketchNormal(FirstProfileElement(&Spec()), normal) && CurrentVector() * normal < 0.0 ? 1 : 0;
    QARIPrtAxis1_var(direction)->SetElement(QARISpecObject_var());
    if (reverse) direction->SetAttribute("Reversed", 1);
    return S_OK;
  }

 private:
  QARMathVector CurrentVector() {
    QARIMultiPrism_var prism(&Spec());
    QARIPrtAxis1_var axis(prism ? prism->GetDirection() : QARISpecObject_var());
    if (!axis) return QARMathVector();
    try {
      return axis->GetDirection();
    } catch (QARError* error) {
      // The error is thrown as a pointer that the handler has to release. An axis without a usable
      // direction then counts as a default vector instead of failing the caller.
      error->Release();
      return QARMathVector();
    }
  }
};
QAR_IMPLEMENT_CLASS(PrtMultiPrismFacade, QARIPrtMultiPrism, TypeOfClass_CodeExtension, "MultiPrism", "QARHost")
const QARFacadeRegistration<PrtMultiPrismFacade, QARIPrtMultiPrism> prtMultiPrismRegistration;

class MultiPrismSketchFacade : public QARSpecFacade<QARIPrtMultiPrismSketch> {
  QAR_DECLARE_CLASS(MultiPrismSketchFacade)
 public:
  // A "MultiPrismRemark" on the sketch overrides what the geometry says, even when it is 0; then
  // open profiles come before crossing ones. A sketch without profiles can return 0 with code 0,
  // so code alone does not tell that the sketch is usable.
  int CheckMultiPrismValidity(QARBaseUnknown*, int& code) override {
    const SketchProfiles& profiles = profilesOf(&Spec());
    const bool empty = profiles.closed.empty() && profiles.open == 0;
    code = Spec().HasAttribute("MultiPrismRemark") ? Spec().GetInteger("MultiPrismRemark")
           : profiles.open > 0                     ? PrtMultiPrismOpen
           : Spec().GetInteger("CrossingProfiles") ? PrtMultiPrismCrossing
                                                   : 0;
    return code == 0 && !empty ? 1 : 0;
  }
};
QAR_IMPLEMENT_CLASS(MultiPrismSketchFacade, QARIPrtMultiPrismSketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<MultiPrismSketchFacade, QARIPrtMultiPrismSketch> multiPrismSketchRegistration;

class ProfileAccessFacade : public QARSpecFacade<QARI2DLProfileAccess> {
  QAR_DECLARE_CLASS(ProfileAccessFacade)
 public:
  int GetClosedProfileCount() override { return static_cast<int>(profilesOf(&Spec()).closed.size()); }
  QARBody_var GetClosedProfile(int number) override {
    const SketchProfiles& profiles = profilesOf(&Spec());
    if (number < 1 || number > static_cast<int>(profiles.closed.size())) return QARBody_var();
    return profiles.closed[static_cast<size_t>(number - 1)];
  }
  std::vector<QARBody_var> GetClosedProfiles() override { return profilesOf(&Spec()).closed; }
};
QAR_IMPLEMENT_CLASS(ProfileAccessFacade, QARI2DLProfileAccess, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<ProfileAccessFacade, QARI2DLProfileAccess> profileAccessRegistration;

class MultiPrismFactoryFacade : public QARSpecFacade<QARIPrtMultiPrismFactory> {
  QAR_DECLARE_CLASS(MultiPrismFactoryFacade)
 public:
  QARISpecObject_var CreateMultiPad(const QARISpecObject_var& sketch) override { return Create("MultiPad", sketch); }
  QARISpecObject_var CreateMultiPocket(const QARISpecObject_var& sketch) override {
    return Create("MultiPocket", sketch);
  }

 private:
  // The order matters: SetProfileElement looks up the "Profile" sub-object and fails if it is not
  // there yet. If the feature cannot be inserted, the answer is a null handle.
  QARISpecObject_var Create(const char* lateType, const QARISpecObject_var& sketch) {
    using namespace qar_prism_facades;
    QARSpecObject* feature = QARInsertFactoryFeature(Spec(), lateType);
    if (!feature) return QARISpecObject_var();
    addSubObject(feature, "Profile", "Profile", "Profile");
    addSubObject(feature, "Direction", "PrismDirection", "Direction");
    if (sketch) QARIMultiPrism_var(feature)->SetProfileElement(sketch);
    // Setting the profile creates no domains, so the first ones are made here, one for each closed
    // profile.
    alignDomains(*feature, static_cast<int>(profilesOf(SpecOf(sketch)).closed.size()));
    return QARISpecObject_var(feature);
  }
};
QAR_IMPLEMENT_CLASS(MultiPrismFactoryFacade, QARIPrtMultiPrismFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<MultiPrismFactoryFacade, QARIPrtMultiPrismFactory> multiPrismFactoryRegistration;

}  // namespace qar_multiprism_facades

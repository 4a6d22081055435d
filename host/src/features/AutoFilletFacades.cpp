// Automatic fillets: their late type, the part design's view of an automatic fillet with its face
// lists, radii, threshold and session defaults, and their computation (the slivers it finds),
// which their preview runs.
#include <algorithm>
#include <optional>

#include "SameElement.h"
#include "qar/features/autofillet.h"
#include "qar/features/facades.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/previewvisu.h"

// Gives an automatic fillet its definition, its session defaults and its computation. The facade
// reads and writes the attributes of the spec object, with one set of private helpers for all its
// face lists and another for the values held by parameters. The build step declared for the family
// looks for faces too narrow for the fillet radius and writes them under "_ComputedSlivers", apart
// from the "Slivers" a user lists. GetComputedSlivers reads that result and StartEdition clears
// it. The defaults belong to the session and are shared by all automatic fillets.
QAR_IMPLEMENT_INTERFACE(QARIPrtAutoFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekAutoFillet, QARBaseUnknown)

namespace {

// The faces of the input body too narrow for the fillet radius: a face with an edge shorter than
// the radius cannot take a fillet of that radius along its other edges and is left as a sliver.
void computeSlivers(QARSpecObject& autoFillet) {
  QARSpecObjectList slivers;
  const QARIShapeInOutAccess_var inOut(&autoFillet);
  // Without an input body the loop below has no faces, and without a radius no edge is shorter
  // than 0; both cases end with an empty list, not with a failure.
  const QARBody_var body = inOut ? inOut->GetInputBody() : QARBody_var();
  const QARIPrtAutoFillet_var fillet(&autoFillet);
  const double radius = fillet ? fillet->GetFilletRadius() : 0.0;
  for (const auto& face : body ? body->GetFaces() : std::vector<QARHandle<QARFace>>()) {
    const auto& edges = face->GetEdges();
    // One short edge is enough. With a radius of 5, a face with an edge of length 4 is narrow,
    // while one whose shortest edge measures exactly 5 is not. An edge with no start vertex does
    // not count, whatever its length.
    const bool narrow = std::any_of(edges.begin(), edges.end(), [radius](const QAREdge* edge) {
      return edge->GetStartVertex() && edge->GetLength() < radius;
    });
    // Only narrow faces are decoded, and a face for which no access can be made is left out of the
    // result.
    if (QARIBRepAccess_var access = narrow ? QARBRepDecode(nullptr, face.get(), body.get()) : nullptr)
      slivers.push_back(QARBaseUnknown_var(access.get()));
  }
  // Written even when empty, so that slivers found by an earlier computation do not stay after the
  // radius or the body changed.
  autoFillet.SetAttribute("_ComputedSlivers", slivers);
}

// Initialised with the program's statics. The family is declared before its build step, which is
// attached to it by name.
const bool autoFilletFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("AutoFillet", "ShapeFeature", "autoFillet", {{"SameRadius", 1}});
  QARMfDeclareBuildStep("AutoFillet", computeSlivers);
  return true;
}();

// What the next automatic fillet starts from, for the session; unset until a command stores it.
struct AutoFilletDefaults {
  // Optional values tell a default never stored from one stored as 0.
  std::optional<double> filletRadius;
  std::optional<double> roundRadius;
  std::optional<double> threshold;
  std::optional<int> thresholdActivation;
  std::optional<int> sameRadius;
};
// Built at the first call, so it can be used from other static initialisers whatever their order.
AutoFilletDefaults& defaults() {
  static AutoFilletDefaults kept;
  return kept;
}
const bool defaultsResetHooked = (QARAddSessionResetHook([] { defaults() = AutoFilletDefaults(); }), true);

// S_FALSE passes the SUCCEEDED test, so a caller that needs to know whether there was a default
// must compare with S_OK. The value is then untouched and the caller's own stands.
template <class T>
HRESULT readDefault(const std::optional<T>& kept, T& value) {
  if (!kept) return S_FALSE;
  value = *kept;
  return S_OK;
}

QARSpecObject* autoFilletSpecOf(QARBaseUnknown* object) { return object ? QARSpecObject::From(object) : nullptr; }

}  // namespace

namespace qar_facades {

class QARPrtAutoFilletFacade : public QARSpecFacade<QARIPrtAutoFillet> {
  QAR_DECLARE_CLASS(QARPrtAutoFilletFacade)
 public:
  HRESULT GetFunctionalFaces(QARListValQARISpecObject_var& faces) override { return Read("FunctionalFaces", faces); }
  // Fails when none of the faces is new to the list, see Add.
  HRESULT AddFunctionalFaces(const QARListValQARISpecObject_var& faces) override {
    return Add("FunctionalFaces", faces);
  }
  HRESULT RemoveFunctionalFace(const QARISpecObject_var& face) override { return Remove("FunctionalFaces", face); }
  HRESULT GetSliversAndCracks(QARListValQARISpecObject_var& slivers) override { return Read("Slivers", slivers); }
  HRESULT AddSliversAndCracks(const QARListValQARISpecObject_var& slivers) override { return Add("Slivers", slivers); }
  HRESULT RemoveSliverAndCrack(const QARISpecObject_var& sliver) override { return Remove("Slivers", sliver); }
  HRESULT GetFacesToFillet(QARListValQARISpecObject_var& faces) override { return Read("FacesToFillet", faces); }
  HRESULT AddFacesToFillet(const QARListValQARISpecObject_var& faces) override { return Add("FacesToFillet", faces); }
  HRESULT RemoveFaceToFillet(const QARISpecObject_var& face) override { return Remove("FacesToFillet", face); }
  HRESULT GetPartingElements(QARListValQARISpecObject_var& elements) override {
    return Read("PartingElement", elements);
  }
  // Takes a list of exactly one element, counted from 1, and replaces the element held before. It
  // is stored as a list all the same, so that Read and Remove serve it like the face lists.
  HRESULT SetPartingElement(const QARListValQARISpecObject_var& element, int featurized) override {
    if (element.Size() != 1 || !element[1]) return E_INVALIDARG;
    Spec().SetAttribute("PartingElement", QARSpecObjectList{QARBaseUnknown_var(element[1]->GetImpl())});
    // Any nonzero value is stored as 1, as for the other flags of the feature.
    return qar_facade::Int::Set(Spec(), "PartingElementFeaturized", featurized ? 1 : 0);
  }
  HRESULT RemovePartingElement(const QARISpecObject_var& element) override { return Remove("PartingElement", element); }
  int IsPartingElementFeaturized() override { return Spec().GetInteger("PartingElementFeaturized"); }

  QARISpecObject_var GetSupportSurface() override { return qar_facade::Spec::Get(Spec(), "SupportSurface"); }
  HRESULT SetSupportSurface(const QARISpecObject_var& surface) override {
    return qar_facade::Spec::Set(Spec(), "SupportSurface", surface);
  }
  int GetMaterialSide() override { return Spec().GetInteger("MaterialSide"); }
  HRESULT SetMaterialSide(int side) override {
    // Only the two sides 0 and 1 are accepted; the stored side stays on a refusal.
    if (side != 0 && side != 1) return E_INVALIDARG;
    return qar_facade::Int::Set(Spec(), "MaterialSide", side);
  }
  int GetContextType() override { return Spec().GetInteger("ContextType"); }

  // Reads 0 when the feature has no such parameter, which a caller cannot tell from a radius of 0;
  // GetFilletRadiusParameter can tell them apart.
  double GetFilletRadius() override { return ValueOf(GetFilletRadiusParameter()); }
  // Changes the value of the existing parameter and fails when there is none: it does not make
  // one.
  HRESULT SetFilletRadius(double radius) override { return Valuate(GetFilletRadiusParameter(), radius); }
  double GetRoundRadius() override { return ValueOf(GetRoundRadiusParameter()); }
  HRESULT SetRoundRadius(double radius) override { return Valuate(GetRoundRadiusParameter(), radius); }
  // Reads 1 until it is set, from the default declared with the family.
  int GetSameRadius() override { return Spec().GetInteger("SameRadius"); }
  HRESULT SetSameRadius(int same) override { return qar_facade::Int::Set(Spec(), "SameRadius", same ? 1 : 0); }
  int GetThresholdActivation() override { return Spec().GetInteger("ThresholdActivation"); }
  HRESULT SetThresholdActivation(int active) override {
    return qar_facade::Int::Set(Spec(), "ThresholdActivation", active ? 1 : 0);
  }
  double GetThreshold() override { return ValueOf(GetThresholdParameter()); }
  HRESULT SetThreshold(double value) override { return Valuate(GetThresholdParameter(), value); }
  QARIQvoParm_var GetFilletRadiusParameter() override { return QARIQvoParm_var(Spec().GetObject("FilletRadius")); }
  QARIQvoParm_var GetRoundRadiusParameter() override { return QARIQvoParm_var(Spec().GetObject("RoundRadius")); }
  QARIQvoParm_var GetThresholdParameter() override { return QARIQvoParm_var(Spec().GetObject("Threshold")); }
  QARISpecObject_var GetAssociatedFillet() override { return qar_facade::Spec::Get(Spec(), "AssociatedFillet"); }

  // The defaults are not read from this feature: a value stored through one fillet is found
  // through any other until the session is reset.
  HRESULT GetDefaultFilletRadius(double& radius) override { return readDefault(defaults().filletRadius, radius); }
  HRESULT SetDefaultFilletRadius(double radius) override { return Store(defaults().filletRadius, radius); }
  HRESULT GetDefaultRoundRadius(double& radius) override { return readDefault(defaults().roundRadius, radius); }
  HRESULT SetDefaultRoundRadius(double radius) override { return Store(defaults().roundRadius, radius); }
  HRESULT GetDefaultThreshold(double& value) override { return readDefault(defaults().threshold, value); }
  HRESULT SetDefaultThreshold(double value) override { return Store(defaults().threshold, value); }
  HRESULT GetDefaultThresholdActivation(int& active) override {
    return readDefault(defaults().thresholdActivation, active);
  }
  // Kept as given, without the reduction to 0 or 1 that SetThresholdActivation does on the
  // feature.
  HRESULT SetDefaultThresholdActivation(int active) override { return Store(defaults().thresholdActivation, active); }
  HRESULT GetDefaultSameRadius(int& same) override { return readDefault(defaults().sameRadius, same); }
  HRESULT SetDefaultSameRadius(int same) override { return Store(defaults().sameRadius, same); }

  int IsSelectable(QARPathElement* picked) override {
    const QARIBRepAccess_var access(picked ? picked->GetLeafElement() : nullptr);
    QARCell* cell = access ? access->GetCell() : nullptr;
    // Refuses a pick with no cell behind it, and a cell that belongs to this very fillet, which
    // would otherwise take its own result as input.
    if (!cell || autoFilletSpecOf(access->GetSpecObject().get()) == &Spec()) return 0;
    // Of the cells left only faces are accepted, not edges or vertices.
    return dynamic_cast<QARFace*>(cell) ? 1 : 0;
  }
  HRESULT GetComputedSlivers(QARListValQARBaseUnknown_var& faces) override {
    faces = qar_facade::List::Get(Spec(), "_ComputedSlivers");
    return S_OK;
  }
  // Drops the slivers of the last computation, so that an edition does not open on old results.
  // The test first avoids writing the attribute when there is nothing to clear.
  HRESULT StartEdition() override {
    if (Spec().GetObjectList("_ComputedSlivers").empty()) return S_OK;
    return qar_facade::List::Set(Spec(), "_ComputedSlivers", QARListValQARBaseUnknown_var());
  }

 private:
  // Works on the stored list as it is; a key that holds nothing adds nothing and still answers
  // S_OK.
  HRESULT Read(const char* key, QARListValQARISpecObject_var& elements) const {
    for (const auto& held : Spec().GetObjectList(key)) elements.Append(QARISpecObject_var(held.get()));
    return S_OK;
  }
  // Appends the elements not yet held and succeeds if there was at least one. With A and B held,
  // adding B and C gives A, B, C; adding A alone fails and the attribute is not written.
  HRESULT Add(const char* key, const QARListValQARISpecObject_var& added) {
    QARSpecObjectList list = Spec().GetObjectList(key);
    const size_t before = list.size();
    for (int i = 1; i <= added.Size(); ++i) {
      QARSpecObject* element = added[i] ? autoFilletSpecOf(added[i]->GetImpl()) : nullptr;
      // The test looks at the list as it grows, so an element given twice in one call is added
      // once. Null entries and objects that are not spec objects are skipped.
      if (element && !Holds(list, element)) list.push_back(QARBaseUnknown_var(element));
    }
    if (list.size() == before) return E_FAIL;
    Spec().SetAttribute(key, list);
    return S_OK;
  }
  HRESULT Remove(const char* key, const QARISpecObject_var& removed) {
    QARSpecObjectList list = Spec().GetObjectList(key);
    QARBaseUnknown* element = removed ? removed->GetImpl() : nullptr;
    const size_t before = list.size();
    // Takes out every entry that is the same element, not just the first.
    std::erase_if(list, [element](const auto& held) { return SameElement(held.get(), element); });
    // An unchanged size means that nothing matched: the caller is told and the feature is not
    // touched.
    if (list.size() == before) return E_FAIL;
    Spec().SetAttribute(key, list);
    return S_OK;
  }
  static bool Holds(const QARSpecObjectList& list, QARSpecObject* element) {
    // Both sides are brought to their spec object, so an element is recognised whichever interface
    // the list holds it by.
    return std::any_of(list.begin(), list.end(),
                       [element](const auto& held) { return autoFilletSpecOf(held.get()) == element; });
  }
  static double ValueOf(const QARIQvoParm_var& parameter) { return parameter ? parameter->GetRealValue() : 0.0; }
  // Passes on the parameter's own answer, so a value it refuses is reported to the caller of the
  // setter.
  static HRESULT Valuate(const QARIQvoParm_var& parameter, double value) {
    return parameter ? parameter->Valuate(value) : E_FAIL;
  }
  // Template for the three types kept; it cannot fail and serves every default setter.
  template <class T>
  static HRESULT Store(std::optional<T>& kept, T value) {
    kept = value;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtAutoFilletFacade, QARIPrtAutoFillet, TypeOfClass_CodeExtension, "AutoFillet", "QARHost")
const QARFacadeRegistration<QARPrtAutoFilletFacade, QARIPrtAutoFillet> autoFilletRegistration;

// Carries no method of its own, only the automation interface for AutoFillet objects.
class QARAutomationAutoFillet : public QARSpecFacade<OrvekAutoFillet> {
  QAR_DECLARE_CLASS(QARAutomationAutoFillet)
};
QAR_IMPLEMENT_CLASS(QARAutomationAutoFillet, OrvekAutoFillet, TypeOfClass_CodeExtension, "AutoFillet", "QARHost")
const QARFacadeRegistration<QARAutomationAutoFillet, OrvekAutoFillet> autoFilletAutomationRegistration;

// The preview of an automatic fillet is its computation: the update, which finds its slivers.
class QARAutoFilletPreviewVisu : public QARExtPrtPreviewVisu {
  QAR_DECLARE_CLASS(QARAutoFilletPreviewVisu)
 protected:
  // Always true, even before any sliver is known: the slivers come from the update that the
  // preview runs, so their absence must not prevent it.
  bool HasPreview() override { return true; }
};
// Attached to the AutoFillet late type, so that an automatic fillet asked for its preview gets
// this class.
QAR_IMPLEMENT_CLASS(QARAutoFilletPreviewVisu, QARExtPrtPreviewVisu, TypeOfClass_DataExtension, "AutoFillet", "QARHost")
const QARFacadeRegistration<QARAutoFilletPreviewVisu, QARIPrtPreviewVisu> autoFilletPreviewRegistration;

}  // namespace qar_facades

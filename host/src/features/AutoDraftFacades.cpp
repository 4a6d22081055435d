// The automatic draft as its definition command sees it, and its making by the private factory.
#include <algorithm>

#include "SameElement.h"
#include "qar/brep.h"
#include "qar/features/autodraft.h"
#include "qar/features/facades.h"
#include "qar/features/prism.h"

// Keeps the whole definition of an automatic draft in the attributes of its spec object and checks
// the values on their way in. The facade has no state of its own: every getter reads the
// attributes and every setter writes them. The pulling direction is kept twice, as the element it
// came from and as a vector with the orientation already applied, so the setters of the direction
// and of the orientation must keep that vector in step. Static initialisers declare the family and
// register the facades.
QAR_IMPLEMENT_INTERFACE(QARIPrtAutoDraft, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekAutoDraft, QARBaseUnknown)

namespace {

// Mode and Orientation default to 1 in the family, so a draft on which neither was set still reads
// a valid mode and a usable sign for its direction.
const bool autoDraftFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("AutoDraft", "ShapeFeature", "autoDraft", {{"Mode", 1}, {"Orientation", 1}});
  return true;
}();

// Compares implementations, as two interface pointers to one object may differ. Null matches
// nothing, not even another null.
bool sameDraftObject(QARBaseUnknown* a, QARBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

bool isFace(QARBaseUnknown* candidate) {
  // A BRep access is judged by its cell alone: one on an edge is refused here without going on to
  // the surfaces.
  if (QARIBRepAccess_var access{candidate}) return dynamic_cast<QARFace*>(access->GetCell()) != nullptr;
  QARIMfBRep_var brep(candidate);
  QARListPtrQARIRSur surfaces;
  if (!brep || FAILED(brep->GetBRepSurfaces(surfaces))) return false;
  const bool any = surfaces.Size() > 0;
  // The surfaces come with a reference each that the list does not release, so they are released
  // here, once it is known whether there were any.
  for (int i = 1; i <= surfaces.Size(); ++i) surfaces[i]->Release();
  return any;
}

}  // namespace

namespace qar_facades {

class PrtAutoDraftFacade : public QARSpecFacade<QARIPrtAutoDraft> {
  QAR_DECLARE_CLASS(PrtAutoDraftFacade)
 public:
  int IsValidFunctionalFace(QARBaseUnknown* candidate) override { return isFace(candidate) ? 1 : 0; }
  HRESULT GetFunctionalFaces(QARListValQARISpecObject_var& faces) override {
    // The caller's list is emptied first, so what it held before the call is not mixed with the
    // draft's faces.
    faces.RemoveAll();
    for (const auto& face : Spec().GetObjectList("FunctionalFaces")) faces.Append(QARISpecObject_var(face.get()));
    return S_OK;
  }
  HRESULT AddFunctionalFaces(const QARListValQARISpecObject_var& faces) override {
    QARSpecObjectList list = Spec().GetObjectList("FunctionalFaces");
    for (int i = 1; i <= faces.Size(); ++i)
      if (faces[i] && !Holds(faces[i].get())) list.emplace_back(faces[i]->GetImpl());
    Spec().SetAttribute("FunctionalFaces", list);
    return S_OK;
  }
  // Takes out the first held face that is the same element. When there is none it fails and leaves
  // the attribute unwritten.
  HRESULT RemoveFunctionalFace(const QARISpecObject_var& face) override {
    QARSpecObjectList list = Spec().GetObjectList("FunctionalFaces");
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& held) { return SameElement(held.get(), face.get()); });
    if (found == list.end()) return E_FAIL;
    list.erase(found);
    Spec().SetAttribute("FunctionalFaces", list);
    return S_OK;
  }
  // Fails, leaving angle untouched, while the draft has no Angle parameter.
  HRESULT GetDraftAngleValue(double& angle) override {
    QARIQvoParm_var parameter;
    if (FAILED(GetDraftAngle(parameter))) return E_FAIL;
    angle = parameter->GetRealValue();
    return S_OK;
  }
  HRESULT GetDraftAngle(QARIQvoParm_var& angle) override {
    angle = QARIQvoParm_var(Spec().GetObject("Angle"));
    return angle ? S_OK : E_FAIL;
  }
  // Answers S_OK even with no element set, so the caller has to test the handle.
  HRESULT GetMainPullingDirection(QARISpecObject_var& element) override {
    element = QARISpecObject_var(Spec().GetObject("MainPullingDirection"));
    return S_OK;
  }
  HRESULT GetPullingDirectionVector(double& x, double& y, double& z) override {
    const std::vector<double> stored = Spec().GetDoubleList("PullingDirection");
    // Only a full vector is given out; before a direction was stored this fails and x, y and z
    // keep their values.
    if (stored.size() != 3) return E_FAIL;
    x = stored[0], y = stored[1], z = stored[2];
    return S_OK;
  }
  HRESULT SetMainPullingDirection(const QARISpecObject_var& element) override {
    if (!element) {
      Spec().EraseAttribute("MainPullingDirection");
      return S_OK;
    }
    QARMathVector direction;
    // The direction is computed before anything is written, so an element that has none leaves the
    // draft as it was.
    if (FAILED(QARGetElementDirection(element.get(), direction))) return E_FAIL;
    Spec().SetAttribute("MainPullingDirection", QARBaseUnknown_var(element->GetImpl()));
    // The stored vector carries the orientation: an element along (0, 0, 1) with orientation -1 is
    // stored as (0, 0, -1).
    StoreDirection(Spec().GetInteger("Orientation") * direction);
    return S_OK;
  }
  HRESULT GetMode(int& mode) override {
    mode = Spec().GetInteger("Mode");
    return S_OK;
  }
  HRESULT SetMode(int& mode) override {
    // A value other than 1 or 2 is refused and the stored mode stays.
    if (mode != 1 && mode != 2) return E_INVALIDARG;
    Spec().SetAttribute("Mode", mode);
    return S_OK;
  }
  HRESULT GetPartingElement(QARISpecObject_var& element) override {
    element = QARISpecObject_var(Spec().GetObject("PartingElement"));
    return S_OK;
  }
  HRESULT SetPartingElement(const QARISpecObject_var& element, int fromFace) override {
    if (!element) return E_INVALIDARG;
    Spec().SetAttribute("PartingElement", QARBaseUnknown_var(element->GetImpl()));
    // The flag describes the element just set, so the two attributes are written together here and
    // erased together in RemovePartingElement.
    Spec().SetAttribute("PartingFromFace", fromFace);
    return S_OK;
  }
  HRESULT RemovePartingElement(const QARISpecObject_var& element) override {
    if (!SameElement(Spec().GetObject("PartingElement"), element.get())) return E_FAIL;
    Spec().EraseAttribute("PartingElement");
    Spec().EraseAttribute("PartingFromFace");
    return S_OK;
  }
  HRESULT GetOrientation(int& orientation) override {
    orientation = Spec().GetInteger("Orientation");
    return S_OK;
  }
  HRESULT SetOrientation(int orientation) override {
    if (orientation != 1 && orientation != -1) return E_INVALIDARG;
    // This return is needed: the code below negates the stored vector, and asking twice for the
    // same orientation would turn it back.
    if (orientation == Spec().GetInteger("Orientation")) return S_OK;
    Spec().SetAttribute("Orientation", orientation);
    double x = 0.0, y = 0.0, z = 0.0;
    // Going from 1 to -1 turns a stored (0, 0, 1) into (0, 0, -1). With no vector stored only the
    // orientation changes, and SetMainPullingDirection applies it later.
    if (SUCCEEDED(GetPullingDirectionVector(x, y, z))) StoreDirection(QARMathVector(-x, -y, -z));
    return S_OK;
  }
  // Only answers: the draft is not changed, and the vector is the element's own, without the
  // orientation.
  HRESULT ComputePullingDirection(QARBaseUnknown* element, double& x, double& y, double& z) override {
    QARMathVector direction;
    if (!element || FAILED(QARGetElementDirection(element, direction))) return E_FAIL;
    direction.GetCoord(x, y, z);
    return S_OK;
  }
  HRESULT AfterCreation() override {
    Spec().SetAttribute("Created", 1);
    return S_OK;
  }
  HRESULT BeforeValidation() override {
    Spec().SetAttribute("Validated", 1);
    return S_OK;
  }

 private:
  bool Holds(QARBaseUnknown* face) const {
    const QARSpecObjectList list = Spec().GetObjectList("FunctionalFaces");
    return std::any_of(list.begin(), list.end(),
                       [face](const auto& held) { return sameDraftObject(held.get(), face); });
  }
  void StoreDirection(const QARMathVector& direction) {
    // Three values in the order x, y, z, the form that GetPullingDirectionVector requires.
    Spec().SetAttribute("PullingDirection", std::vector<double>{direction.GetX(), direction.GetY(), direction.GetZ()});
  }
};
QAR_IMPLEMENT_CLASS(PrtAutoDraftFacade, QARIPrtAutoDraft, TypeOfClass_CodeExtension, "AutoDraft", "QARHost")
const QARFacadeRegistration<PrtAutoDraftFacade, QARIPrtAutoDraft> autoDraftRegistration;

// Adds no method of its own; it lets an AutoDraft object be asked for the automation interface.
class QARAutomationAutoDraft : public QARSpecFacade<OrvekAutoDraft> {
  QAR_DECLARE_CLASS(QARAutomationAutoDraft)
};
QAR_IMPLEMENT_CLASS(QARAutomationAutoDraft, OrvekAutoDraft, TypeOfClass_CodeExtension, "AutoDraft", "QARHost")
const QARFacadeRegistration<QARAutomationAutoDraft, OrvekAutoDraft> autoDraftAutomationRegistration;

}  // namespace qar_facades

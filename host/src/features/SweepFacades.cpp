// Ribs and slots in the feature modeler: their late types, the facades of the sweep and of its
// centre curve that publish the model notifications, the sweep tests of sketches and planar
// elements, the frame at the start of the path, and the part's factory of sweeps and stiffeners.
#include <algorithm>
#include <cmath>

#include "FeatureInsertion.h"
#include "SketchBasedFacade.h"
#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/stiffener.h"
#include "qar/features/sweep.h"
#include "qar/sketch.h"

// Creates ribs, slots and stiffeners in a part and provides the views that edit sweeps, test their
// curves and compute the frame at the start of the path. The factory builds a sweep with its
// sub-objects, which the setters of SweepFacade look up later and cannot do without. The sweep
// facades keep their state as attributes of the spec object, so SweepFacade and PrtSweepFacade see
// each other's changes at once. Changing the centre curve goes from the sweep to the curve's own
// facade, which publishes the notification, and then back to the sweep to refresh its list of
// inputs.
#define QAR_IMPLEMENT_SWEEP_MODEL_NOTIFICATION(Name)                                                      \
  QAR_IMPLEMENT_CLASS(Name, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost") \
  Name::Name(QARBaseUnknown* object) : QARModelEntityNotification(object) {}
QAR_IMPLEMENT_SWEEP_MODEL_NOTIFICATION(QARPrtModifyCenterCurveNotification)
QAR_IMPLEMENT_SWEEP_MODEL_NOTIFICATION(QARPrtModifyRefSurfaceNotification)
#undef QAR_IMPLEMENT_SWEEP_MODEL_NOTIFICATION

QAR_IMPLEMENT_INTERFACE(QARIPrtCenterCurve, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARISweep, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSweep, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSweepSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSweepMonoDimPlanarResult, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSweepFactory, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIRib, QARIRib_MEMBERS, "Rib")
QAR_IMPLEMENT_FACADE(QARISlot, QARISlot_MEMBERS, "Slot")

namespace {

// "Sweep" is declared before "Rib" and "Slot" because both name it as their parent. A slot differs
// by its default polarity, which removes material.
[[maybe_unused]] const bool sweepFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Sweep", "ShapeFeature", "sweep");
  QARDeclareFeatureFamily("Rib", "Sweep", "rib");
  QARDeclareFeatureFamily("Slot", "Sweep", "slot", {{"Polarity", PrtRemove}});
  QARDeclareFeatureFamily("CenterCurve", "SpecObject", "centercurve");
  QARDeclareFeatureFamily("ProfileOnPath", "SpecObject", "profileonpath");
  return true;
}();

using qar_sketch_based::DispatchOn;
using qar_sketch_based::SpecOf;

// The wire a sketch draws, or null.
QARBody* sweptWireOf(QARSpecObject* element) {
  // Null comes back for a null element, for one that is not a sketch and for a sketch whose body
  // is missing or of another type, so callers need a single test.
  return element && QARISketch_var(element) ? dynamic_cast<QARBody*>(element->GetObject("Body")) : nullptr;
}

// The code a test injected under key, else what the sketch's own wire gives.
int sketchValidity(QARSpecObject& sketch, const char* key, bool closedRequired) {
  // Looked up before the sketch is examined, so an injected code is returned even for an inactive
  // or empty sketch.
  if (sketch.HasAttribute(key)) return sketch.GetInteger(key);
  QARBody* wire = sweptWireOf(&sketch);
  // Tested ahead of the empty case, so an inactive sketch without edges is reported as invalid and
  // not as empty.
  if (sketch.GetInteger("Inactive") != 0) return PrtProfileInvalid;
  if (!wire || wire->GetEdges().empty()) return PrtProfileEmpty;
  // The same open wire gives PrtProfileOpen when a closed one is required, as for a profile, and
  // PrtProfileValid when it is not, as for a centre curve.
  return closedRequired && !wire->IsAClosedWire() ? PrtProfileOpen : PrtProfileValid;
}

// Expects a unit vector. The cross product with an axis close to v would be nearly zero and make a
// poor direction, so X is used only while v is well away from it. For (0, 0, 1) the axis is X and
// the result (0, 1, 0); for (1, 0, 0) the axis is Y and the result (0, 0, 1).
QARMathVector orthogonalTo(const QARMathVector& v) {
  const QARMathVector axis = std::fabs(v.GetX()) < 0.9 ? QARMathVector(1, 0, 0) : QARMathVector(0, 1, 0);
  QARMathVector anchor = v ^ axis;
  anchor.Normalize();
  return anchor;
}

// element under key, or no attribute for null.
void setOrErase(QARSpecObject& spec, const char* key, const QARISpecObject_var& element) {
  // A missing key stands for no element, so the getters answer null after an erase, with no stored
  // empty value to tell apart.
  if (element)
    spec.SetAttribute(key, QARBaseUnknown_var(element.get()));
  else
    spec.EraseAttribute(key);
}

}  // namespace

namespace qar_sweep_facades {

class CenterCurveFacade : public QARSpecFacade<QARIPrtCenterCurve> {
  QAR_DECLARE_CLASS(CenterCurveFacade)
 public:
  QARISpecObject_var GetElement() override { return QARISpecObject_var(Spec().GetObject("Element")); }
  HRESULT SetElement(const QARISpecObject_var& element) override {
    // The element is stored before the notification goes out, so a receiver that asks for the
    // centre curve gets the new one. The notification is sent for null and for an unchanged
    // element as well.
    setOrErase(Spec(), "Element", element);
    DispatchOn<QARPrtModifyCenterCurveNotification>(&Spec());
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(CenterCurveFacade, QARIPrtCenterCurve, TypeOfClass_CodeExtension, "CenterCurve", "QARHost")
const QARFacadeRegistration<CenterCurveFacade, QARIPrtCenterCurve> centerCurveRegistration;

class SweepFacade : public qar_sketch_based::Facade<QARISweep> {
  QAR_DECLARE_CLASS(SweepFacade)
 public:
  QARISpecObject_var GetCenterCurve() override { return QARISpecObject_var(Spec().GetObject("CenterCurve")); }
  // The element is two steps away: the sweep holds a CenterCurve object, and that object holds the
  // element. A gap at either step gives null.
  QARISpecObject_var GetCenterCurveElement() override {
    QARIPrtCenterCurve_var curve(GetCenterCurve());
    return curve ? curve->GetElement() : QARISpecObject_var();
  }
  HRESULT SetCenterCurveElement(const QARISpecObject_var& element) override {
    QARIPrtCenterCurve_var curve(GetCenterCurve());
    // The CenterCurve object is made by the factory and not here, so a sweep without one is
    // refused before anything changes.
    if (!curve) return E_FAIL;
    // Going through the curve's facade, and not writing its attribute directly, is what sends the
    // centre curve notification.
    curve->SetElement(element);
    // Must follow SetElement, since RecordInputs reads the centre curve's element back from the
    // model. The profile element is looked up again so that it stays among the inputs.
    RecordInputs(QARISpecObject_var(qar_sketch_based::FirstProfileElement(&Spec())));
    return S_OK;
  }

  // Two names cover all limit types: up to next has its own, and any other type reads as strNone.
  const char* GetEndType(int end) override { return GetLimitType(end) == PrtLimitUpToNext ? strUpToNext : strNone; }
  HRESULT SetEndType(int end, const char* type) override {
    if (!type) return E_INVALIDARG;
    // Held as a std::string so that the comparisons below look at the characters and not at the
    // address the caller passed.
    const std::string text(type);
    if (text != strNone && text != strUpToNext) return E_INVALIDARG;
    // strNone is stored as a dimension limit, which GetEndType turns back into strNone.
    return SetLimitType(end, text == strUpToNext ? PrtLimitUpToNext : PrtLimitDimension);
  }

  int IsPullingDirection() override { return Spec().GetInteger("PullingDir"); }
  QARISpecObject_var GetPullingDirElement() override {
    QARIPrtAxis1_var axis(GetSweepDirection());
    return axis ? axis->GetElement() : QARISpecObject_var();
  }
  HRESULT SetPullingDirElement(const QARISpecObject_var& element) override {
    QARIPrtAxis1_var axis(GetSweepDirection());
    // Tested before the flags are written, so a sweep without a direction object keeps its present
    // profile control.
    if (!axis) return E_FAIL;
    Spec().SetAttribute("PullingDir", element ? 1 : 0);
    // A pulling direction and a kept angle exclude each other. Clearing the direction leaves
    // KeepAngle as it is, so a caller that wants the angle kept has to use SetKeepAngleOption.
    if (element) Spec().SetAttribute("KeepAngle", 0);
    return axis->SetElement(element);
  }
  QARISpecObject_var GetSweepDirection() override { return QARISpecObject_var(Spec().GetObject("Direction")); }
  QARISpecObject_var GetReferenceSurface() override { return QARISpecObject_var(Spec().GetObject("ReferenceSurface")); }
  HRESULT SetReferenceSurface(const QARISpecObject_var& element) override {
    setOrErase(Spec(), "ReferenceSurface", element);
    DispatchOn<QARPrtModifyRefSurfaceNotification>(&Spec());
    return S_OK;
  }
  int IsKeepAngle() override { return Spec().GetInteger("KeepAngle"); }
  // Keeping the angle is the one profile control left: no pulling direction, no reference surface.
  HRESULT SetKeepAngleOption() override {
    Spec().SetAttribute("KeepAngle", 1);
    // Either sign of a pulling direction is enough, the element or the flag, and the null element
    // clears both.
    if (GetPullingDirElement() || IsPullingDirection()) SetPullingDirElement(QARISpecObject_var());
    Spec().SetAttribute("KeepAngle", 1);
    // Asking first avoids a reference surface notification when there is no surface to remove.
    if (GetReferenceSurface()) SetReferenceSurface(QARISpecObject_var());
    return S_OK;
  }
  int GetProfileCheckMode() override { return Spec().GetInteger("ProfileCheckMode"); }

 private:
  // The sweep builds on its profile's element and its centre curve.
  void RecordInputs(const QARISpecObject_var& profileElement) override {
    QARSpecObjectList inputs;
    // The profile comes before the centre curve and nulls are skipped. With a centre curve alone
    // the list has one entry, so a position in it does not tell which role an input plays.
    for (const QARISpecObject_var& input : {profileElement, GetCenterCurveElement()})
      if (input) inputs.push_back(QARBaseUnknown_var(input.get()));
    // With neither input the key is erased, so no empty list stays on the sweep.
    if (inputs.empty())
      Spec().EraseAttribute("Inputs");
    else
      Spec().SetAttribute("Inputs", inputs);
  }
};
QAR_IMPLEMENT_CLASS(SweepFacade, QARISweep, TypeOfClass_CodeExtension, "Sweep", "QARHost")
const QARFacadeRegistration<SweepFacade, QARISweep> sweepRegistration;

// The temporary bodies a sweep keeps: the host's bookkeeping, not a change of the sweep.
constexpr const char* kTemporaryBodies = "_TemporaryBodies";

class PrtSweepFacade : public QARSpecFacade<QARIPrtSweep> {
  QAR_DECLARE_CLASS(PrtSweepFacade)
 public:
  QARISpecObject_var GetEndLimit(int end) override {
    // Ends are numbered 1 and 2; without this test any other number would fall through to the
    // second limit.
    if (end != 1 && end != 2) return QARISpecObject_var();
    return QARISpecObject_var(Spec().GetObject(end == 1 ? "FirstLimit" : "SecondLimit"));
  }
  int IsMoveProfileToPath() override { return Spec().GetInteger("MoveProfileToPath"); }
  HRESULT SetMoveProfileToPath(int move) override {
    Spec().SetAttribute("MoveProfileToPath", move ? 1 : 0);
    return S_OK;
  }
  int IsNormalAxisReversed() override { return Spec().GetInteger("NormalAxisReversed"); }
  HRESULT ReverseNormalAxis() override { return Flip("NormalAxisReversed"); }
  int IsAnchorDirReversed() override { return Spec().GetInteger("AnchorDirReversed"); }
  HRESULT ReverseAnchorDir() override { return Flip("AnchorDirReversed"); }
  // Builds the frame from the first edge of the centre curve's sketch. On E_FAIL the origin and
  // the normal may already have been written, so a caller must not use them.
  HRESULT ComputePathFrame(QARMathPoint& origin, QARMathVector& normal, QARMathVector& anchor) override {
    // The centre curve is reached through the sweep interface of the same object, which keeps the
    // two-step lookup in one place.
    QARISweep_var sweep(&Spec());
    QARBody* wire = sweptWireOf(SpecOf(sweep ? sweep->GetCenterCurveElement() : QARISpecObject_var()));
    QAREdge* first = wire && !wire->GetEdges().empty() ? wire->GetEdges().front().get() : nullptr;
    // Covers a path that is no sketch, an empty wire and an edge lacking a vertex, each of which
    // would leave nothing to measure from.
    if (!first || !first->GetStartVertex() || !first->GetEndVertex()) return E_FAIL;
    origin = first->GetStartVertex()->GetPoint();
    // This is the chord of the edge, from its start vertex to its end vertex. An edge from (0, 0,
    // 0) to (0, 0, 10) gives (0, 0, 10), then (0, 0, 1) once normalised, with the anchor (0, 1,
    // 0).
    normal = first->GetEndVertex()->GetPoint() - origin;
    // An edge that closes on its own start has a zero chord, which cannot be normalised into a
    // direction.
    if (normal.Norm() == 0.0) return E_FAIL;
    normal.Normalize();
    // Computed before the reversals on purpose: from a reversed normal the cross product would
    // change sign too, and ReverseNormalAxis would turn the anchor along with the normal.
    anchor = orthogonalTo(normal);
    if (IsNormalAxisReversed()) normal = -normal;
    if (IsAnchorDirReversed()) anchor = -anchor;
    return S_OK;
  }
  QARISpecObject_var ComputeProfileOnPath(const QARISpecObject_var& element, const QARMathPoint&, const QARMathVector&,
                                          const QARMathVector&) override {
    if (!element) return QARISpecObject_var();
    QARSpecObject* body = QARSpecObject::Create("ProfileOnPath", "ProfileOnPath");
    body->SetAttribute("Element", QARBaseUnknown_var(element.get()));
    // The handle takes its own reference before Release gives up the one from creation; in the
    // other order the object could be destroyed before anyone held it.
    QARISpecObject_var made(body);
    body->Release();
    QARSpecObjectList kept = Spec().GetObjectList(kTemporaryBodies);
    // The sweep's list holds a reference of its own, so the body outlives the caller's handle
    // until RemoveTemporaryBody takes it out.
    kept.push_back(QARBaseUnknown_var(made.get()));
    Spec().SetAttribute(kTemporaryBodies, kept);
    return made;
  }
  HRESULT RemoveTemporaryBody(const QARISpecObject_var& body, int) override {
    QARSpecObjectList kept = Spec().GetObjectList(kTemporaryBodies);
    // Bodies are matched by pointer, so the caller must pass the very object that
    // ComputeProfileOnPath returned, not another one made for the same element.
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [&](const QARBaseUnknown_var& held) { return held.get() == body.get(); });
    if (!body || found == kept.end()) return E_FAIL;
    kept.erase(found);
    // Removing the last body drops the key, and the count then reads as 0 from the missing list.
    if (kept.empty())
      Spec().EraseAttribute(kTemporaryBodies);
    else
      Spec().SetAttribute(kTemporaryBodies, kept);
    return S_OK;
  }
  int GetTemporaryBodyCount() override { return static_cast<int>(Spec().GetObjectList(kTemporaryBodies).size()); }
  HRESULT SetUp() override { return Record("SetUpSweep"); }
  HRESULT PrepareEdition() override { return Record("PrepareSweepEdition"); }
  HRESULT EndEdition() override { return Record("EndSweepEdition"); }

 private:
  HRESULT Flip(const char* key) {
    // Any non-zero value becomes 0 and zero becomes 1, so a second call undoes the first.
    Spec().SetAttribute(key, Spec().GetInteger(key) ? 0 : 1);
    return S_OK;
  }
  HRESULT Record(const char* operation) {
    Spec().Host().editionEvents.push_back(operation);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtSweepFacade, QARIPrtSweep, TypeOfClass_CodeExtension, "Sweep", "QARHost")
const QARFacadeRegistration<PrtSweepFacade, QARIPrtSweep> prtSweepRegistration;

class SweepSketchFacade : public QARSpecFacade<QARIPrtSweepSketch> {
  QAR_DECLARE_CLASS(SweepSketchFacade)
 public:
  // The code is assigned before Answer turns it into a result, so the caller learns the reason on
  // E_FAIL too. A profile has to be closed.
  HRESULT CheckProfile(int, int& code) override { return Answer(code = sketchValidity(Spec(), "SweepValidity", true)); }
  // A path may be open, so an open wire passes here although CheckProfile refuses it.
  HRESULT CheckCenterCurve(int, int& code) override {
    return Answer(code = sketchValidity(Spec(), "CenterCurveValidity", false));
  }

 private:
  static HRESULT Answer(int code) { return code == PrtProfileValid ? S_OK : E_FAIL; }
};
QAR_IMPLEMENT_CLASS(SweepSketchFacade, QARIPrtSweepSketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<SweepSketchFacade, QARIPrtSweepSketch> sweepSketchRegistration;

class SweepPlanarResultFacade : public QARSpecFacade<QARIPrtSweepMonoDimPlanarResult> {
  QAR_DECLARE_CLASS(SweepPlanarResultFacade)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return QARIPrtMonoDimPlanarResult_var(extended) != nullptr; }
  HRESULT Check(int, int& code) override {
    // The wire is not examined for a planar element: it counts as valid unless a code is stored,
    // under the same key that sketches use for their profile.
    code = Spec().HasAttribute("SweepValidity") ? Spec().GetInteger("SweepValidity") : PrtProfileValid;
    return code == PrtProfileValid ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(SweepPlanarResultFacade, QARIPrtSweepMonoDimPlanarResult, TypeOfClass_CodeExtension, "MfRSur",
                    "QARHost")
const QARFacadeRegistration<SweepPlanarResultFacade, QARIPrtSweepMonoDimPlanarResult> sweepPlanarRegistration;

// ---------------------------------------------------------------------------------------------
// The factory
// ---------------------------------------------------------------------------------------------
class SweepFactoryFacade : public QARSpecFacade<QARIPrtSweepFactory> {
  QAR_DECLARE_CLASS(SweepFactoryFacade)
 public:
  QARISpecObject_var CreateRib() override { return CreateSweep("Rib"); }
  QARISpecObject_var CreateSlot() override { return CreateSweep("Slot"); }
  QARISpecObject_var CreateStiffener(const QARISpecObject_var& profile) override {
    using namespace qar_prism_facades;
    QARSpecObject* stiffener = QARInsertFactoryFeature(Spec(), "Stiffener");
    if (!stiffener) return QARISpecObject_var();
    // The profile object, the thicknesses and the orientation are in place before
    // SetProfileElement is called further down, so that call meets a complete stiffener.
    addSubObject(stiffener, "Profile", "Profile", "Profile");
    addParameter(stiffener, "ThinThickness1", 5.0, QARParmLength);
    addParameter(stiffener, "ThinThickness2", 5.0, QARParmLength);
    stiffener->SetAttribute("FromTop", 0);
    // This is the orientation of the from-side mode, matching FromTop 0. It must not be 0, because
    // ReverseDepth works by negating it.
    stiffener->SetAttribute("DepthOrientation", 1);
    // Without a profile the stiffener is still returned, with its Profile object empty, and can be
    // given an element later.
    if (profile) QARIStiffener_var(stiffener)->SetProfileElement(profile);
    return QARISpecObject_var(stiffener);
  }

 private:
  QARISpecObject_var CreateSweep(const char* lateType) {
    using namespace qar_prism_facades;
    QARSpecObject* sweep = QARInsertFactoryFeature(Spec(), lateType);
    if (!sweep) return QARISpecObject_var();
    addSubObject(sweep, "Profile", "Profile", "Profile");
    // SetCenterCurveElement and SetPullingDirElement return E_FAIL when their object is missing,
    // so the centre curve and the direction are made here even though both start without an
    // element.
    addSubObject(sweep, "CenterCurve", "CenterCurve", "CenterCurve");
    addSubObject(sweep, "Direction", "PrismDirection", "Direction");
    // Both ends start with the type that SetEndType stores for strNone.
    for (const char* key : {"FirstLimit", "SecondLimit"})
      addSubObject(sweep, key, "Limit", key)->SetAttribute("LimitType", PrtLimitDimension);
    addParameter(sweep, "ThinThickness1", 1.0, QARParmLength);
    addParameter(sweep, "ThinThickness2", 0.0, QARParmLength);
    // A new sweep keeps its angle and has no pulling direction, which is the state
    // SetKeepAngleOption restores.
    sweep->SetAttribute("KeepAngle", 1);
    sweep->SetAttribute("PullingDir", 0);
    return QARISpecObject_var(sweep);
  }
};
QAR_IMPLEMENT_CLASS(SweepFactoryFacade, QARIPrtSweepFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<SweepFactoryFacade, QARIPrtSweepFactory> sweepFactoryRegistration;

}  // namespace qar_sweep_facades

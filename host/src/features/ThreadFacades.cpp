// Threads in the feature modeler: their late types, the facades of the thread, of its standards and
// of its design tables, and its automation object.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FeatureInsertion.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/thread.h"
#include "qar/records.h"
#include "qar/standards.h"

// Gives the Thread feature its behaviour: each facade reads and writes attributes and parameters
// of the same underlying object. Geometry is not stored but worked out again on each request by
// placementOf, from the lateral and limit faces the object refers to. The setters store a value
// first and then send model events, while the standard and design table facades look up rows by
// the table's name. The parameters have to be created by setUpThread before a setter can give them
// a value. The grant level is the one piece of state shared by the whole session.
QAR_IMPLEMENT_INTERFACE(QARIThread, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtThread, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIDesignTable, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPreview, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekThread, QARBaseUnknown)

#define QAR_IMPLEMENT_THREAD_MODEL_NOTIFICATION(Name)                                                     \
  QAR_IMPLEMENT_CLASS(Name, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost") \
  Name::Name(QARBaseUnknown* object) : QARModelEntityNotification(object) {}
QAR_THREAD_MODEL_NOTIFICATIONS(QAR_IMPLEMENT_THREAD_MODEL_NOTIFICATION)
#undef QAR_IMPLEMENT_THREAD_MODEL_NOTIFICATION

namespace {

constexpr const char* kTableType = "ThreadDesignTable";

// The lambda runs during static initialisation, and the constant is there only to trigger it. The
// two families share their type names with the facades below, which are attached to "Thread" and
// to kTableType.
[[maybe_unused]] const bool threadFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Thread", "ShapeFeature", "thread");
  QARDeclareFeatureFamily(kTableType, "SpecObject", "designTable");
  return true;
}();

// Returning a reference lets the setter, the query and the reset hook all work on one integer.
int& threadGrant() {
  static int grant = 0;
  return grant;
}
const bool threadGrantHooked = (QARAddSessionResetHook([] { threadGrant() = 0; }), true);

template <class Event>
void dispatchOn(QARSpecObject& object) {
  // The event is adopted into a handle, so it is released on the way out even when the object
  // answers no event interface and nothing is dispatched.
  QARHandle<Event> event = QARHandle<Event>::Adopt(new Event(&object));
  if (QARIModelEvents_var events{&object}) events->Dispatch(event.get());
}

// The first face an element designates (a featurized face), or null.
QARFace* firstFaceOf(QARBaseUnknown* element) {
  QARIMfBRep_var brep(element);
  if (!brep) return nullptr;
  QARListPtrQARIRSur surfaces;
  brep->GetBRepSurfaces(surfaces);
  QARFace* found = nullptr;
  // Stops at the first surface that has faces, and the surfaces are released in a separate loop
  // because this one may end early.
  for (int i = 1; i <= surfaces.Size() && !found; ++i) {
    QARListPtrQARFace faces;
    surfaces[i]->GetFaces(faces);
    if (faces.Size() > 0) found = faces[1];
    // All faces are released, including the one returned, so the result carries no reference of
    // its own. Callers must not release it and should use it only while the element lives.
    for (int j = 1; j <= faces.Size(); ++j) faces[j]->Release();
  }
  for (int i = 1; i <= surfaces.Size(); ++i) surfaces[i]->Release();
  return found;
}

// The plane an element stands for: a plane feature's, or a planar face's.
const QARPlane* planeOf(QARBaseUnknown* element) {
  if (!element) return nullptr;
  QARHandle<QARPlane> plane;
  if (SUCCEEDED(element->QueryInterface(QARPlane::ClassId(), reinterpret_cast<void**>(&plane))) && plane)
    return plane.get();  // the element's geometry lives as long as the element
  // An element that is not a plane itself is judged by its first face. The cast gives null for a
  // face that is not planar, which callers treat as having no limit.
  QARFace* face = firstFaceOf(element);
  return face ? dynamic_cast<const QARPlane*>(face->GetSurface()) : nullptr;
}

// A cylindrical or conical support: its surface and its axis.
struct SupportGeometry {
  // Null means that the element has no face or that the face is neither a cylinder nor a cone. The
  // axis is then just the default line, so test this pointer before using it.
  const QARSurface* surface = nullptr;
  QARMathLine axis;
};

SupportGeometry supportOf(QARBaseUnknown* element) {
  SupportGeometry support;
  QARFace* face = firstFaceOf(element);
  if (!face) return support;
  if (const auto* cylinder = dynamic_cast<const QARCylinder*>(face->GetSurface())) {
    support.surface = cylinder;
    support.axis = cylinder->GetAxis();
  } else if (const auto* cone = dynamic_cast<const QARCone*>(face->GetSurface())) {
    support.surface = cone;
    support.axis = cone->GetAxis();
  }
  return support;
}

// The support's radius at a point of its axis.
double radiusAt(const SupportGeometry& support, const QARMathPoint& at) {
  // A cylinder has the same radius everywhere. A cone's radius depends on the point, which is why
  // callers have to choose where to measure. Without a surface the answer is 0.0.
  if (const auto* cylinder = dynamic_cast<const QARCylinder*>(support.surface)) return cylinder->GetRadius();
  if (const auto* cone = dynamic_cast<const QARCone*>(support.surface)) return cone->GetRadiusAt(at);
  return 0.0;
}

// The parameters along the axis of the face's boundary points: its extent.
void extentAlong(QARFace* face, const QARMathLine& axis, double& low, double& high) {
  low = 0.0;
  high = 0.0;
  bool first = true;
  for (QAREdge* edge : face->GetEdges()) {
    QARCurve* curve = edge->GetCurve();
    if (!curve) continue;
    double a = 0.0;
    double b = 0.0;
    curve->GetLimits(a, b);
    // Ends and middle are enough for straight edges and for circles around the axis, whose points
    // all have the same parameter. For other curves the extent is that of the three sampled
    // points.
    for (double t : {a, (a + b) / 2, b}) {
      // The product with the axis direction gives the signed distance from the axis origin, so
      // points behind that origin count as negative.
      const double s = (curve->EvalPoint(t) - axis.GetOrigin()) * axis.GetDirection();
      // The first sample replaces the initial zeros. Without that, a face reaching from 5 to 12
      // would report a low of 0. A face without curves keeps 0 for both.
      low = first ? s : std::min(low, s);
      high = first ? s : std::max(high, s);
      first = false;
    }
  }
}

QARIQvoParm_var threadParameterOf(QARSpecObject& spec, const char* key) { return QARIQvoParm_var(spec.GetObject(key)); }

// A missing parameter reads as 0.0, just like a stored zero. Only valuateThreadParameter tells the
// two apart, by failing when the parameter is missing.
double threadParameterValue(QARSpecObject& spec, const char* key) {
  QARIQvoParm_var parameter = threadParameterOf(spec, key);
  return parameter ? parameter->GetRealValue() : 0.0;
}

HRESULT valuateThreadParameter(QARSpecObject& spec, const char* key, double value) {
  QARIQvoParm_var parameter = threadParameterOf(spec, key);
  if (!parameter) return E_FAIL;
  return parameter->Valuate(value);
}

// Where the thread stands: its axis through the origin, the thread direction into the support.
struct Placement {
  QARMathPoint origin;
  QARMathVector axis{1, 0, 0};
  QARMathVector direction{0, 0, 0};
  double low = 0.0;   // the support's extent along the axis, from the origin
  double high = 0.0;  // (thread direction counted positive)
  // While this is false, some or all of the other fields still hold their defaults, so it has to
  // be tested before any of them is used.
  bool valid = false;
};

Placement placementOf(QARSpecObject& spec) {
  Placement placement;
  QARBaseUnknown* lateral = spec.GetObject("LateralFace");
  const SupportGeometry support = supportOf(lateral);
  const QARPlane* plane = planeOf(spec.GetObject("LimitFace"));
  if (!support.surface || !plane) return placement;
  const QARMathLine& axis = support.axis;
  const QARMathVector d = axis.GetDirection();
  const QARMathPlane& p = plane->GetMathPlane();
  const double across = d * p.GetNormal();
  // The product is near zero when the limit plane runs along the axis. They then have no single
  // crossing point, and the division below would blow up.
  if (std::abs(across) < 1e-9) return placement;
  // The usual crossing of a line and a plane. An axis from (0, 0, 0) along z and a plane at z = 30
  // give t = 30 / 1 = 30. With the normal reversed it is -30 / -1, again 30, so the side the plane
  // faces does not matter.
  const double t = ((p.GetOrigin() - axis.GetOrigin()) * p.GetNormal()) / across;
  placement.origin = axis.EvalPoint(t);
  placement.axis = d;
  double low = 0.0;
  double high = 0.0;
  // The extent is measured on the same axis moved to the crossing point, so that low and high are
  // distances from the limit face.
  extentAlong(firstFaceOf(lateral), QARMathLine(placement.origin, QARMathDirection(d)), low, high);
  // Into the support from the origin: the way along which the face lies the most.
  const int into = (std::abs(high) >= std::abs(low) ? 1 : -1) * (spec.GetInteger("Direction") ? -1 : 1);
  placement.direction = static_cast<double>(into) * d;
  // Reversing the direction swaps the two ends and their signs. A face lying from -20 to 0 along d
  // gives a direction of -d, with low 0 and high 20. If the Direction attribute reverses it, the
  // direction is d, low is -20 and high is 0: nothing lies ahead of the thread.
  placement.low = into > 0 ? low : -high;
  placement.high = into > 0 ? high : -low;
  placement.valid = true;
  return placement;
}

// The support's height from the limit face, as the modeler measures it: none where the limit face
// never crosses the support's axis.
double supportHeightOf(QARSpecObject& spec) {
  const Placement placement = placementOf(spec);
  // The height is the part ahead of the limit face in the thread direction, so for a reversed
  // thread it can be zero or negative even though the placement is valid.
  return placement.valid ? placement.high : 0.0;
}

// The support's radius where the thread starts (at the axis's origin while there is no limit).
double supportRadiusOf(QARSpecObject& spec) {
  const SupportGeometry support = supportOf(spec.GetObject("LateralFace"));
  const Placement placement = placementOf(spec);
  return radiusAt(support, placement.valid ? placement.origin : support.axis.GetOrigin());
}

// The rows of the session's standard a design table names.
const QARThreadStandardTable* standardOf(QARBaseUnknown* table) {
  QARSpecObject* spec = QARSpecObject::From(table);
  // Null covers both an object that is no feature and a name the session does not know. The rows
  // are looked up at each call and not kept in the feature.
  return spec ? QARFindThreadStandard(std::string(spec->GetString("TableName").ConvertToChar())) : nullptr;
}

}  // namespace

namespace qar_prism_facades {
// The getters above return 0.0 and the setters fail for a parameter that does not exist, so this
// has to run on a new thread before its values are used.
void setUpThread(QARSpecObject* thread) {
  addParameter(thread, "Diameter", 10.0, QARParmLength);
  addParameter(thread, "Depth", 10.0, QARParmLength);
  addParameter(thread, "Pitch", 1.0, QARParmLength);
  addParameter(thread, "SupportDiameter", 0.0, QARParmLength);
  addParameter(thread, "SupportHeight", 0.0, QARParmLength);
  // A text parameter, in which the facades keep the key of the chosen row. The 0.0 just fills the
  // numeric argument.
  addParameter(thread, "Description", 0.0, QARParmString);
  for (const char* key : {"Side", "Polarity", "PolarityExplicit", "Direction", "LimitMode", "CreationMode"})
    thread->SetAttribute(key, 0);
}
}  // namespace qar_prism_facades

void IsTqzLevelForThreadGranted(int level, unsigned char& granted) {
  (void)threadGrantHooked;
  // The grant includes the lower levels: a grant of 2 accepts 0, 1 and 2 and refuses 3. After a
  // session reset the grant is 0, so level 1 and above are refused.
  granted = level <= threadGrant() ? 1 : 0;
}
void QARSetTqzLevelForThread(int level) { threadGrant() = level; }

namespace qar_thread_facades {

// A change of a value or an input of the thread.
void changed(QARSpecObject& spec) { dispatchOn<QARPrtModifyAfterNotification>(spec); }

// The editing side of the thread. Its setters follow one pattern: store the value, then send the
// events, so that a listener reading the thread sees the new state.
class ThreadFacade : public QARSpecFacade<QARIThread> {
  QAR_DECLARE_CLASS(ThreadFacade)
 public:
  // Returns 1 for an acceptable element. Only the thread itself and objects marked ThreadRefused
  // give 0, while a null path or one without a feature counts as acceptable.
  int CheckSelectedElement(QARPathElement* path) override {
    QARSpecObject* spec = path ? QARSpecObject::From(path->FindElement(QARISpecObject::ClassId())) : nullptr;
    return spec && (spec == &Spec() || spec->GetInteger("ThreadRefused")) ? 0 : 1;
  }
  double GetDiameter() override { return threadParameterValue(Spec(), "Diameter"); }
  QARIQvoParm_var GetDiameterParm() override { return threadParameterOf(Spec(), "Diameter"); }
  HRESULT SetDiameter(double diameter) override { return Valuated("Diameter", diameter); }
  double GetDepth() override { return threadParameterValue(Spec(), "Depth"); }
  QARIQvoParm_var GetDepthParm() override { return threadParameterOf(Spec(), "Depth"); }
  HRESULT SetDepth(double depth) override { return Valuated("Depth", depth); }
  double GetPitch() override { return threadParameterValue(Spec(), "Pitch"); }
  QARIQvoParm_var GetPitchParm() override { return threadParameterOf(Spec(), "Pitch"); }
  HRESULT SetPitch(double pitch) override { return Valuated("Pitch", pitch); }
  int GetSide() override { return Spec().GetInteger("Side"); }
  HRESULT SetSide(int side) override { return Integer("Side", side); }
  QARISpecObject_var GetLateralFace() override { return QARISpecObject_var(Spec().GetObject("LateralFace")); }
  HRESULT SetLateralFace(const QARISpecObject_var& face) override {
    // The face has to be stored first: the events and Placed all work from the attribute, not from
    // the argument. Setting the lateral face also sends the type event, because the polarity is
    // derived from this face.
    Object("LateralFace", face);
    dispatchOn<QARPrtModifyThreadSupportNotification>(Spec());
    dispatchOn<QARPrtModifyThreadTypeNotification>(Spec());
    return Placed();
  }
  QARISpecObject_var GetLimitFace() override { return QARISpecObject_var(Spec().GetObject("LimitFace")); }
  HRESULT SetLimitFace(const QARISpecObject_var& face) override {
    Object("LimitFace", face);
    dispatchOn<QARPrtModifyThreadLimitNotification>(Spec());
    return Placed();
  }
  int GetDirection() override { return Spec().GetInteger("Direction"); }
  HRESULT SetDirection(int direction) override {
    Spec().SetAttribute("Direction", direction);
    // The specific event goes out before the general one. SetPolarity does the same.
    dispatchOn<QARPrtModifyRevNotification>(Spec());
    changed(Spec());
    return S_OK;
  }
  int GetPolarity() override { return Spec().GetInteger("Polarity"); }
  HRESULT SetPolarity(int polarity) override {
    // Marks the polarity as chosen by the caller, which stops RecomputeType from replacing it. It
    // is set before the events, so a recomputation they cause already respects it.
    Spec().SetAttribute("PolarityExplicit", 1);
    Spec().SetAttribute("Polarity", polarity);
    dispatchOn<QARPrtModifyThreadTypeNotification>(Spec());
    changed(Spec());
    return S_OK;
  }
  QARISpecObject_var GetBottomLimit() override { return QARISpecObject_var(Spec().GetObject("BottomLimit")); }
  HRESULT SetBottomLimit(const QARISpecObject_var& element) override { return Object("BottomLimit", element); }
  int GetLimitMode() override { return Spec().GetInteger("LimitMode"); }
  HRESULT SetLimitMode(int mode) override { return Integer("LimitMode", mode); }

 private:
  HRESULT Valuated(const char* key, double value) {
    // The change event is sent even when the parameter refused the value. The caller learns of the
    // refusal from the returned code alone.
    const HRESULT valuated = valuateThreadParameter(Spec(), key, value);
    changed(Spec());
    return valuated;
  }
  HRESULT Integer(const char* key, int value) {
    Spec().SetAttribute(key, value);
    changed(Spec());
    return S_OK;
  }
  HRESULT Object(const char* key, const QARISpecObject_var& element) {
    // A null element removes the attribute instead of storing a null reference, so clearing a face
    // leaves the thread as if it had not been given one.
    if (element)
      Spec().SetAttribute(key, QARBaseUnknown_var(element.get()));
    else
      Spec().EraseAttribute(key);
    changed(Spec());
    return S_OK;
  }
  // The support's diameter and height follow the faces, as the modeler measures them; the height
  // is measured once both faces are given, even when the limit face gives the support none.
  HRESULT Placed() {
    // A radius of 4.25 is stored as a diameter of 8.5. When the support gives no radius, the
    // former diameter is kept and not overwritten with zero.
    if (const double radius = supportRadiusOf(Spec()); radius > 0)
      valuateThreadParameter(Spec(), "SupportDiameter", 2 * radius);
    if (Spec().GetObject("LateralFace") && Spec().GetObject("LimitFace"))
      valuateThreadParameter(Spec(), "SupportHeight", supportHeightOf(Spec()));
    // Sent last, once the support diameter and height have been updated for the new faces.
    dispatchOn<QARPrtModifyThreadPositionNotification>(Spec());
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(ThreadFacade, QARIThread, TypeOfClass_CodeExtension, "Thread", "QARHost")
const QARFacadeRegistration<ThreadFacade, QARIThread> threadRegistration;

// The computing side of the thread. Its plain setters store without calling changed. Only Depth,
// used by ComputeDepthFromSupport, announces the new value.
class PrtThreadFacade : public QARSpecFacade<QARIPrtThread> {
  QAR_DECLARE_CLASS(PrtThreadFacade)
 public:
  QARISpecObject_var GetStandardTable() override { return QARISpecObject_var(Spec().GetObject("StandardTable")); }
  HRESULT SetStandardTable(const QARISpecObject_var& table) override {
    if (table)
      Spec().SetAttribute("StandardTable", QARBaseUnknown_var(table.get()));
    else
      Spec().EraseAttribute("StandardTable");
    return S_OK;
  }
  int GetPolarity() override { return Spec().GetInteger("Polarity"); }
  int IsPolarityExplicit() override { return Spec().GetInteger("PolarityExplicit"); }
  HRESULT RecomputeType() override {
    // A polarity chosen through SetPolarity wins and counts as success, even when the thread has
    // no usable lateral face.
    if (IsPolarityExplicit()) return S_OK;
    QARFace* face = firstFaceOf(Spec().GetObject("LateralFace"));
    const SupportGeometry support = supportOf(Spec().GetObject("LateralFace"));
    if (!face || !support.surface) return E_FAIL;
    const QARMathPoint at = face->GetPoint();
    // Subtracting the projection on the axis leaves the vector from the axis straight out to the
    // face point.
    const QARMathVector outward = at - support.axis.Project(at);
    // A normal pointing back towards the axis gives polarity 1, otherwise 0. For a point at (5, 0,
    // 0) around the z axis, outward is (5, 0, 0); a normal of (-1, 0, 0) gives -5 and so polarity
    // 1.
    const int polarity = support.surface->GetNormal(at) * outward < 0 ? 1 : 0;
    // Written only when it differs, so a recomputation that confirms the polarity leaves the
    // object untouched.
    if (polarity != GetPolarity()) Spec().SetAttribute("Polarity", polarity);
    return S_OK;
  }
  HRESULT RecomputePosition() override {
    // The position is not stored anywhere. The call notes the event and reports whether the faces
    // give a placement, and the getters below work it out again.
    Spec().Host().editionEvents.push_back("RecomputeThreadPosition");
    return placementOf(Spec()).valid ? S_OK : E_FAIL;
  }
  double MeasureSupportRadius() override { return supportRadiusOf(Spec()); }
  double GetSupportDiameter() override { return threadParameterValue(Spec(), "SupportDiameter"); }
  HRESULT SetSupportDiameter(double diameter) override {
    return valuateThreadParameter(Spec(), "SupportDiameter", diameter);
  }
  QARIQvoParm_var GetSupportDiameterParm() override { return threadParameterOf(Spec(), "SupportDiameter"); }
  HRESULT ComputeSupportHeight() override {
    // Kept in the facade for GetComputedSupportHeight, separately from the SupportHeight
    // parameter. Without a placement it becomes 0.0 and the call fails.
    computedHeight_ = supportHeightOf(Spec());
    return placementOf(Spec()).valid ? S_OK : E_FAIL;
  }
  double GetComputedSupportHeight() override { return computedHeight_; }
  HRESULT SetSupportHeight(double height) override { return valuateThreadParameter(Spec(), "SupportHeight", height); }
  QARIQvoParm_var GetSupportHeightParm() override { return threadParameterOf(Spec(), "SupportHeight"); }
  double GetMaxDepth() override {
    const Placement placement = placementOf(Spec());
    // The clamp turns the negative height of a reversed thread into a depth of zero.
    return placement.valid ? std::max(0.0, placement.high) : 0.0;
  }
  int CheckDirection() override {
    const Placement placement = placementOf(Spec());
    // Gives 0 only when a valid placement has no support ahead of it. An incomplete thread gives
    // 1, so missing faces are not reported as a wrong direction.
    return placement.valid && placement.high <= 1e-9 ? 0 : 1;
  }
  HRESULT RefreshFromStandard() override {
    Spec().Host().editionEvents.push_back("RefreshThreadFromStandard");
    return S_OK;
  }
  HRESULT ComputeDepthFromSupport() override {
    const Placement placement = placementOf(Spec());
    if (!placement.valid) return E_FAIL;
    // Mode 1 takes the whole support ahead of the limit face and mode 2 goes down to the bottom
    // plane. Other modes keep the depth as entered and still succeed, provided that the placement
    // is valid.
    const int mode = Spec().GetInteger("LimitMode");
    if (mode == 1) return Depth(std::max(0.0, placement.high));
    if (mode != 2) return S_OK;
    const QARPlane* bottom = planeOf(Spec().GetObject("BottomLimit"));
    double depth = 0.0;
    if (!bottom || FAILED(DepthTo(*bottom, placement, depth))) return E_FAIL;
    return Depth(depth);
  }
  HRESULT CheckBottomPlane(QARPlane* plane) override {
    const Placement placement = placementOf(Spec());
    double depth = 0.0;
    if (!plane || !placement.valid) return E_FAIL;
    // Runs the same test as mode 2 but throws the depth away, so a plane can be checked without
    // changing the thread.
    return DepthTo(*plane, placement, depth);
  }
  HRESULT PrepareEdition() override {
    Spec().Host().editionEvents.push_back("PrepareThreadEdition");
    return S_OK;
  }
  HRESULT SetCreationMode(int mode) override {
    Spec().SetAttribute("CreationMode", mode);
    return S_OK;
  }
  HRESULT GetOrigin(QARMathPoint& origin) override {
    const Placement placement = placementOf(Spec());
    if (!placement.valid) return E_FAIL;
    origin = placement.origin;
    return S_OK;
  }
  HRESULT GetAxisDirection(QARMathVector& axis) override {
    const Placement placement = placementOf(Spec());
    if (!placement.valid) return E_FAIL;
    axis = placement.axis;
    return S_OK;
  }
  HRESULT GetThreadDirection(QARMathVector& direction) override {
    const Placement placement = placementOf(Spec());
    if (!placement.valid) return E_FAIL;
    direction = placement.direction;
    return S_OK;
  }
  HRESULT GetPreviewBody(QARBody_var& body) override {
    // The preview is the body that carries the lateral face, not a newly built one. A thread
    // without a placement is refused before the face is looked at.
    if (!placementOf(Spec()).valid) return E_FAIL;
    QARIMfBRep_var face(Spec().GetObject("LateralFace"));
    body = QARGmoUtilitiesBody::GetFirstBody(face ? face->GetSupport().get() : nullptr);
    return body ? S_OK : E_FAIL;
  }
  HRESULT GetPreviewResultBody(QARBody* preview, QARBody_var& result) override {
    if (!preview) return E_FAIL;
    // The preview itself is handed back as the result. No geometry is added or copied here.
    result = QARBody_var(preview);
    return S_OK;
  }
  HRESULT GetThreadedFacesBody(QARBody*, QARBody_var& faces) override {
    const Placement placement = placementOf(Spec());
    QARIPrtContainer_var container(Spec().GetFeatContainer().get());
    QARGeoFactory_var factory = container ? container->GetGeoFactory() : QARGeoFactory_var();
    // Checked before the body is created, so a failure leaves nothing in the factory. The body
    // argument is not used: the faces are built from the thread's own placement.
    if (!placement.valid || !factory) return E_FAIL;
    faces = QARBody_var::Adopt(factory->CreateBody(1, "Unknown", 0, 0));
    const QARMathDirection axis(placement.direction);
    // The radius comes from the stored support diameter, not from the surface, so a value set
    // through SetSupportDiameter shows in the body.
    const double radius = GetSupportDiameter() / 2;
    // With the origin at z = 30, a direction of (0, 0, -1) and a depth of 12, the end circle
    // stands at z = 18.
    const QARMathPoint end = placement.origin + threadParameterValue(Spec(), "Depth") * placement.direction;
    QAREdge* top = faces->AddCircle(placement.origin, axis, radius, "ThreadStart");
    QAREdge* bottom = faces->AddCircle(end, axis, radius, "ThreadEnd");
    faces->AddFace(new QARCylinder(QARMathLine(placement.origin, axis), radius), {top, bottom}, "Threaded");
    return S_OK;
  }
  HRESULT GetDebugBody(int, QARBody_var& body) override { return GetPreviewBody(body); }
  HRESULT GetDebugBodyFrom(QARBody* first, QARBody_var& second) override { return GetThreadedFacesBody(first, second); }
  HRESULT CleanDebugGeometry() override {
    Spec().Host().editionEvents.push_back("CleanThreadDebugGeometry");
    return S_OK;
  }

 private:
  HRESULT Depth(double depth) {
    // As in ThreadFacade, the change is announced even when the parameter refuses the value.
    const HRESULT valuated = valuateThreadParameter(Spec(), "Depth", depth);
    changed(Spec());
    return valuated;
  }
  static HRESULT DepthTo(const QARPlane& plane, const Placement& placement, double& depth) {
    const QARMathPlane& p = plane.GetMathPlane();
    const double across = placement.direction * p.GetNormal();
    // A bottom plane that runs along the thread is never reached, and dividing by a value this
    // small would give a meaningless depth.
    if (std::abs(across) < 1e-9) return E_FAIL;
    // From z = 30 downwards to a plane at z = 10 this is -20 / -1 = 20. A plane at z = 35 gives 5
    // / -1 = -5, behind the start, which the next line refuses. The depth is written even then, so
    // callers use it only on success.
    depth = ((p.GetOrigin() - placement.origin) * p.GetNormal()) / across;
    return depth > 1e-9 ? S_OK : E_FAIL;
  }

  double computedHeight_ = 0.0;
};
QAR_IMPLEMENT_CLASS(PrtThreadFacade, QARIPrtThread, TypeOfClass_CodeExtension, "Thread", "QARHost")
const QARFacadeRegistration<PrtThreadFacade, QARIPrtThread> prtThreadRegistration;

// Links a thread to the rows of its standard. The chosen row is kept as the text of the
// Description parameter, and the tables are design table features directly below the part.
class ThreadFeatureStandardFacade : public QARSpecFacade<QARIPrtThreadStandard> {
  QAR_DECLARE_CLASS(ThreadFeatureStandardFacade)
 public:
  QARUnicodeString GetThreadRow() override { return GetDescription(); }
  HRESULT SetThreadRow(const QARUnicodeString& row) override {
    QARIQvoParm_var description = GetDescriptionParm();
    return description ? description->ValuateText(row) : E_FAIL;
  }
  QARIQvoParm_var GetThreadDescriptionParm() override { return GetDescriptionParm(); }
  // Nothing to create, because setUpThread already adds the Description parameter.
  HRESULT CreateThreadDescriptionParm() override { return S_OK; }
  HRESULT RefreshFromStandard() override { return S_OK; }
  std::vector<std::string> GetAllowedRows() override {
    QARIQvoParm_var description = GetDescriptionParm();
    return description ? description->GetAllowedTexts() : std::vector<std::string>();
  }
  HRESULT SetAllowedRows(const std::vector<std::string>& rows) override {
    QARIQvoParm_var description = GetDescriptionParm();
    return description ? description->SetAllowedTexts(rows) : E_FAIL;
  }
  HRESULT GetThreadAnalysisValues(double& diameter, int& kind) override {
    // This answer feeds the thread analysis: the polarity is passed on as the kind, so polarity 1
    // is counted as a tap. A missing diameter reads as 0.0 and is not an error.
    diameter = threadParameterValue(Spec(), "Diameter");
    kind = Spec().GetInteger("Polarity");
    return S_OK;
  }

  HRESULT GetStandards(std::vector<QARUnicodeString>& first, std::vector<QARUnicodeString>& files,
                       std::vector<QARUnicodeString>& names) override {
    for (const std::string& name : QARGetThreadStandardNames()) {
      const QARThreadStandardTable* table = QARFindThreadStandard(name);
      // The entry that stands for having no standard is left out, as is a name without a table.
      // Skipping before the first append keeps the three lists equally long.
      if (!table || name == kQARNoThreadStandard) continue;
      first.emplace_back(name.c_str());
      files.emplace_back(table->file.c_str());
      names.emplace_back(name.c_str());
    }
    return S_OK;
  }
  HRESULT GetUserStandards(std::vector<QARUnicodeString>& names) override {
    // A user standard is a table in the part whose name the session does not offer, so it depends
    // on the session as well as on the document.
    const std::vector<std::string> offered = QARGetThreadStandardNames();
    for (QARSpecObject* table : Tables()) {
      const std::string name = table->GetString("TableName").ConvertToChar();
      if (std::find(offered.begin(), offered.end(), name) == offered.end()) names.emplace_back(name.c_str());
    }
    return S_OK;
  }
  HRESULT GetTableByName(const QARUnicodeString& name, QARISpecObject_var& table) override {
    // Cleared first, because the call returns S_OK even when no table has the name. The caller has
    // to test the table and not the code. If several tables share the name, the last one is
    // returned.
    table = nullptr;
    for (QARSpecObject* candidate : Tables())
      if (candidate->GetString("TableName") == name) table = QARISpecObject_var(candidate);
    return S_OK;
  }
  HRESULT CreateUserTable(const QARUnicodeString& file, const QARUnicodeString& name) override {
    QARSpecObject* part = Spec().GetPartObject();
    // The name must already be known to the session, because standardOf finds a table's rows
    // through it. A table with an unknown name would have none.
    if (!part || !QARFindThreadStandard(std::string(name.ConvertToChar()))) return E_FAIL;
    QARSpecObject_var table = QARSpecObject_var::Adopt(QARSpecObject::Create(kTableType, name.ConvertToChar()));
    table->SetAttribute("TableName", name);
    table->SetAttribute("File", file);
    // A table holds no result: it has nothing to update.
    table->SetUpdateState(true, nullptr);
    // The number of children is used as the position, which puts the table after the existing
    // ones.
    part->InsertChild(table.get(), static_cast<int>(part->GetChildren().size()));
    return S_OK;
  }
  HRESULT RemoveTable(const QARISpecObject_var& table) override {
    QARSpecObject* spec = QARSpecObject::From(table.get());
    QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
    return father ? father->RemoveChild(spec) : E_FAIL;
  }
  HRESULT IsRemovableTable(const QARISpecObject_var& table, bool& removable) override {
    removable = false;
    QARSpecObject* part = Spec().GetPartObject();
    if (!part || !table) return E_FAIL;
    // Assumed removable until another thread proves otherwise. This thread's own use of the table
    // does not count, so its table can be removed when it is the only user.
    removable = true;
    QARListValQARISpecObject_var threads;
    if (QARIDescendants_var descendants{part}) descendants->GetAllChildren("Thread", threads);
    for (int i = 1; i <= threads.Size(); ++i) {
      QARSpecObject* other = QARSpecObject::From(threads[i].get());
      if (other != &Spec() && other->GetObject("StandardTable") == table.get()) removable = false;
    }
    return S_OK;
  }
  HRESULT GetDescriptions(const QARISpecObject_var& table, std::vector<std::string>& descriptions) override {
    const QARThreadStandardTable* standard = standardOf(table.get());
    if (!standard) return E_FAIL;
    for (const QARThreadStandardRow& row : standard->rows) descriptions.push_back(row.key);
    return S_OK;
  }
  HRESULT ResetStandardValues() override {
    QARIQvoParm_var description = GetDescriptionParm();
    if (!description) return E_FAIL;
    description->SetAllowedTexts({});
    return description->ValuateText(QARUnicodeString());
  }
  HRESULT LookUpRow(const QARISpecObject_var& table, int rowIn, QARUnicodeString& description, double& diameter,
                    double& supportDiameter, double& pitch, int& rowOut) override {
    rowOut = 0;
    // Descriptions is appended to and not cleared, so the caller should pass an empty list to get
    // just this table's rows.
    const QARThreadStandardTable* standard = standardOf(table.get());
    if (!standard) return E_FAIL;
    const std::string key = description.ConvertToChar();
    const double tolerance = 1e-6;
    // Chooses one criterion and does not fall back to the next: the description if there is one,
    // else the diameter, else the support diameter. With no description, a diameter of 10 and a
    // support diameter of 8.5, only the 10 is compared. With all three empty or zero, no row fits.
    auto fits = [&](const QARThreadStandardRow& row) {
      if (!key.empty()) return row.key == key;
      if (diameter != 0.0) return std::abs(row.diameter - diameter) <= tolerance;
      return supportDiameter != 0.0 && std::abs(row.HoleDiameter() - supportDiameter) <= tolerance;
    };
    // A row asked by its number is read at once; only a search goes through the rows.
    auto answer = [&](size_t i) {
      const QARThreadStandardRow& row = standard->rows[i];
      description = QARUnicodeString(row.key.c_str());
      diameter = row.diameter;
      supportDiameter = row.HoleDiameter();
      pitch = row.pitch;
      rowOut = static_cast<int>(i) + 1;
    };
    if (rowIn > 0) {
      // A number beyond the last row is not an error: the call returns S_OK, rowOut stays 0 and
      // the caller's values are left as they were. Row numbers count from 1, hence the
      // subtraction.
      if (static_cast<size_t>(rowIn) <= standard->rows.size()) answer(static_cast<size_t>(rowIn) - 1);
      return S_OK;
    }
    // The first row that fits wins, so when several share a diameter the order of the table
    // decides. A search without a match ends in S_OK with rowOut 0, so callers must look at
    // rowOut.
    for (size_t i = 0; i < standard->rows.size(); ++i)
      if (fits(standard->rows[i])) {
        answer(i);
        return S_OK;
      }
    return S_OK;
  }
  QARIQvoParm_var GetDescriptionParm() override { return threadParameterOf(Spec(), "Description"); }
  QARUnicodeString GetDescription() override {
    QARIQvoParm_var description = GetDescriptionParm();
    return description ? description->GetTextValue() : QARUnicodeString();
  }

 private:
  std::vector<QARSpecObject*> Tables() {
    std::vector<QARSpecObject*> tables;
    // Looks only at the direct children of the part, which is where CreateUserTable inserts
    // tables. A thread outside a part has none.
    if (QARSpecObject* part = Spec().GetPartObject())
      for (const auto& child : part->GetChildren())
        if (child->IsSubTypeOf(kTableType)) tables.push_back(child.get());
    return tables;
  }
};
QAR_IMPLEMENT_CLASS(ThreadFeatureStandardFacade, QARIPrtThreadStandard, TypeOfClass_CodeExtension, "Thread", "QARHost")
const QARFacadeRegistration<ThreadFeatureStandardFacade, QARIPrtThreadStandard> threadStandardRegistration;

class DesignTableFacade : public QARSpecFacade<QARIDesignTable> {
  QAR_DECLARE_CLASS(DesignTableFacade)
 public:
  QARUnicodeString GetTableName() override { return Spec().GetString("TableName"); }
  int GetRowCount() override {
    const QARThreadStandardTable* standard = standardOf(&Spec());
    return standard ? static_cast<int>(standard->rows.size()) : 0;
  }
  QARUnicodeString GetCell(int row, int column) override {
    const QARThreadStandardTable* standard = standardOf(&Spec());
    // Rows and columns count from 1, and anything outside the table gives an empty text instead of
    // an error. The range is tested before the row is turned into an index, since row 0 would wrap
    // to a huge one.
    if (!standard || row < 1 || row > static_cast<int>(standard->rows.size())) return QARUnicodeString();
    const QARThreadStandardRow& r = standard->rows[static_cast<size_t>(row - 1)];
    char text[64] = {};
    switch (column) {
      case 1:
        return QARUnicodeString(r.key.c_str());
      case 2:
        // The %g format drops trailing zeros, so a diameter of 10.0 reads "10mm" and a hole of 8.5
        // reads "8.5mm".
        std::snprintf(text, sizeof text, "%gmm", r.diameter);
        return QARUnicodeString(text);
      case 3:
        std::snprintf(text, sizeof text, "%gmm", r.HoleDiameter());
        return QARUnicodeString(text);
      case 4:
        std::snprintf(text, sizeof text, "%gmm", r.pitch);
        return QARUnicodeString(text);
      default:
        return QARUnicodeString();
    }
  }
};
QAR_IMPLEMENT_CLASS(DesignTableFacade, QARIDesignTable, TypeOfClass_CodeExtension, kTableType, "QARHost")
const QARFacadeRegistration<DesignTableFacade, QARIDesignTable> designTableRegistration;

class ThreadPreviewFacade : public QARSpecFacade<QARIPrtPreview> {
  QAR_DECLARE_CLASS(ThreadPreviewFacade)
 public:
  HRESULT ComputePreview() override {
    // No geometry is built here. The call succeeds and notes the event only if the faces give a
    // placement, and the bodies come from PrtThreadFacade.
    if (!placementOf(Spec()).valid) return E_FAIL;
    Spec().Host().editionEvents.push_back("ComputeThreadPreview");
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(ThreadPreviewFacade, QARIPrtPreview, TypeOfClass_CodeExtension, "Thread", "QARHost")
const QARFacadeRegistration<ThreadPreviewFacade, QARIPrtPreview> threadPreviewRegistration;

// Adds no member of its own beyond the class declaration. It is registered so that a Thread
// answers the OrvekThread interface.
class AutomationThread : public QARSpecFacade<OrvekThread> {
  QAR_DECLARE_CLASS(AutomationThread)
};
QAR_IMPLEMENT_CLASS(AutomationThread, OrvekThread, TypeOfClass_CodeExtension, "Thread", "QARHost")
const QARFacadeRegistration<AutomationThread, OrvekThread> automationThreadRegistration;

}  // namespace qar_thread_facades

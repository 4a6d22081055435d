// Shafts and grooves in the feature modeler: their late types, the facades of the revolution and of
// its sub-objects (axis, angular limits) that publish the model notifications, the revolution tests
// of sketches and planar faces, and the profile geometry the revolution's 3D objects read.
#include <cmath>

#include "SketchBasedFacade.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/revol.h"
#include "qar/features/shape.h"
#include "qar/sketch.h"

// Reads and edits revolutions through attributes on the feature and on the axis and limit objects
// it points to, so the facades hold no state of their own. Edits of the axis element, its reversal
// and the side write the attributes first and then dispatch a notification on the revolution. The
// axis line comes from the element the axis object designates, or from the axis of the profile's
// sketch when none is set. Validity tests and arrow placement work on the sketch's wire body or on
// the edges of a surface's faces.
QAR_IMPLEMENT_INTERFACE(QARIPrtAngularLimit, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtRevDirAxis, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIRevol, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtRevol, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtRevolSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtRevolMonoDimPlanarResult, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARISketchAxis, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtContour, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtRevolProfile, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIShaft, QARIShaft_MEMBERS, "Shaft")
QAR_IMPLEMENT_FACADE(QARIGroove, QARIGroove_MEMBERS, "Groove")

namespace {

// Declared before the facades below register for these late types.
[[maybe_unused]] const bool revolFamiliesDeclared = [] {
  // The base families must exist before Revol names ShapeFeature as its parent, and Revol must
  // exist before Shaft and Groove name it in turn.
  QAREnsureFeatureFamilies();
  // LimitsReady starts at 1, yet AreLimitsReady still fails until a FirstLimit object exists as
  // well.
  QARDeclareFeatureFamily("Revol", "ShapeFeature", "revol", {{"Side", 1}, {"UpToCapable", 1}, {"LimitsReady", 1}});
  QARDeclareFeatureFamily("Shaft", "Revol", "shaft");
  QARDeclareFeatureFamily("Groove", "Revol", "groove", {{"Polarity", PrtRemove}});
  QARDeclareFeatureFamily("AngularLimit", "Limit", "limit");
  QARDeclareFeatureFamily("RevolAxis", "SpecObject", "axis");
  return true;
}();

using qar_sketch_based::DispatchOn;
using qar_sketch_based::FirstProfileElement;
using qar_sketch_based::SpecOf;

// The straight line an element designates: a geometric line, a featurized straight edge (or a pick
// of one). False for anything else, and for a featurized edge whose support no longer gives it.
bool lineOf(QARBaseUnknown* element, QARMathLine& line) {
  // A geometric line answers directly; other elements go through the list of cells below.
  if (QARHandle<QARLine> geometric{element}) {
    line = geometric->GetMathLine();
    return true;
  }
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element}) {
    // An unavailable featurized element fails here, before its cells are asked for.
    if (FAILED(brep->IsAvailable())) return false;
    brep->GetBRepElements(cells);
  } else if (element) {
    // An element that is not featurized is put in the list itself, so that a picked edge goes
    // through the same loop. A null element leaves the list empty and the result is false.
    cells.Append(QARBaseUnknown_var(element));
  }
  for (int i = 1; i <= cells.Size(); ++i) {
    QARIBRepAccess_var access(cells[i].get());
    auto* edge = access ? dynamic_cast<QAREdge*>(access->GetCell()) : nullptr;
    // The first cell that is an edge on a straight curve wins; faces, vertices and curved edges
    // are passed over.
    if (auto* curve = edge ? dynamic_cast<QARLine*>(edge->GetCurve()) : nullptr) {
      line = curve->GetMathLine();
      return true;
    }
  }
  return false;
}

// The wire body a sketch draws, or null.
QARBody* wireOf(QARSpecObject* element) {
  return element && QARISketch_var(element) ? dynamic_cast<QARBody*>(element->GetObject("Body")) : nullptr;
}

// The axis the sketch of the profile carries, or null.
QARBaseUnknown* sketchAxisOf(QARSpecObject* revol) {
  // Looks at the first profile element alone: an axis carried by a later sketch is not found.
  QARSpecObject* first = FirstProfileElement(revol);
  return first && QARISketch_var(first) ? first->GetObject("Axis") : nullptr;
}

// A RevolValidity attribute on the element overrides the computed result in both directions: a
// sketch with edges that holds PrtRevolEmptyProfile is refused, and an empty one that holds
// PrtRevolValid is accepted.
int injectedRevolValidity(QARSpecObject& element, int otherwise) {
  return element.HasAttribute("RevolValidity") ? element.GetInteger("RevolValidity") : otherwise;
}

}  // namespace

namespace qar_revol_facades {

// ---------------------------------------------------------------------------------------------
// The angular limit
// ---------------------------------------------------------------------------------------------
class AngularLimitFacade : public QARSpecFacade<QARIPrtAngularLimit> {
  QAR_DECLARE_CLASS(AngularLimitFacade)
 public:
  HRESULT GetAngle(QARIQvoParm_var& angle) override { return Parameter("Angle", angle); }
  HRESULT GetOffset(QARIQvoParm_var& offset) override { return Parameter("Offset", offset); }
  int GetLimitType() override { return Spec().GetInteger("LimitType"); }

 private:
  // The output handle is overwritten even on failure, so a missing or unsuitable attribute leaves
  // it null along with E_FAIL.
  HRESULT Parameter(const char* key, QARIQvoParm_var& parameter) {
    parameter = QARIQvoParm_var(Spec().GetObject(key));
    return parameter ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(AngularLimitFacade, QARIPrtAngularLimit, TypeOfClass_CodeExtension, "AngularLimit", "QARHost")
const QARFacadeRegistration<AngularLimitFacade, QARIPrtAngularLimit> angularLimitRegistration;

// ---------------------------------------------------------------------------------------------
// The revolution
// ---------------------------------------------------------------------------------------------
class RevolFacade : public qar_sketch_based::Facade<QARIRevol> {
  QAR_DECLARE_CLASS(RevolFacade)
 public:
  int GetProfileMode() override { return Spec().GetInteger("ProfileMode"); }

  // Axis holds the revolution's own axis object, not the line the user designates. That line is
  // the Element of the axis object, which GetAxis returns.
  QARISpecObject_var GetAxisObject() override { return QARISpecObject_var(Spec().GetObject("Axis")); }
  QARISpecObject_var GetAxis() override {
    QARSpecObject* axis = SpecOf(GetAxisObject());
    return QARISpecObject_var(axis ? axis->GetObject("Element") : nullptr);
  }
  // A null element is accepted and clears the designation, after which the axis of the profile's
  // sketch takes over. Without an axis object nothing is changed and no notification is sent.
  HRESULT SetAxis(const QARISpecObject_var& element) override {
    QARSpecObject* axis = SpecOf(GetAxisObject());
    if (!axis) return E_FAIL;
    if (element)
      axis->SetAttribute("Element", QARBaseUnknown_var(element.get()));
    else
      axis->EraseAttribute("Element");
    // The reversal belonged to the previous element, so a newly set axis starts in its natural
    // direction.
    axis->EraseAttribute("Reversed");
    QARSpecObject* first = FirstProfileElement(&Spec());
    // The inputs are recorded again with the new element, before the notification, so that its
    // receivers read an axis and inputs that agree.
    RecordInputsWith(QARISpecObject_var(first), element);
    DispatchOn<QARPrtModifyAxisNotification>(&Spec());
    return S_OK;
  }
  // The designated element comes first, then the axis of the profile's sketch; this is the same
  // order UnorientedAxis follows to find the line. The handle is null when neither exists.
  QARISpecObject_var GetAxisToShow() override {
    if (QARISpecObject_var axis = GetAxis()) return axis;
    return QARISpecObject_var(sketchAxisOf(&Spec()));
  }

  HRESULT CreateLimits() override {
    // Existing limits are kept, so calling this again does not replace them or their angles.
    if (!GetFirstLimit()) QARCreateRevolLimits(&Spec());
    Spec().SetAttribute("LimitsReady", 1);
    return S_OK;
  }
  // A missing limit or parameter reads as 0.0, which a caller cannot tell from a real zero angle;
  // GetAngleParameter returns null in that case.
  double GetAngle(int limit) override {
    QARIQvoParm_var angle = GetAngleParameter(limit);
    return angle ? angle->GetRealValue() : 0.0;
  }
  HRESULT SetAngle(int limit, double degrees) override {
    QARIQvoParm_var angle = GetAngleParameter(limit);
    return angle ? angle->Valuate(degrees) : E_INVALIDARG;
  }
  // Limits are numbered from 1: 1 is the first, 2 the second, and any other number gives a null
  // handle. SetAngle turns that null into E_INVALIDARG.
  QARIQvoParm_var GetAngleParameter(int limit) override {
    QARIPrtAngularLimit_var l(limit == 1 ? GetFirstLimit() : limit == 2 ? GetSecondLimit() : QARISpecObject_var());
    QARIQvoParm_var angle;
    if (l) l->GetAngle(angle);
    return angle;
  }

  // Reduces the stored value to its sign, so -5 reads as -1 and 7 as 1. Zero stays 0 as a value of
  // its own, and a missing attribute counts as 1.
  int GetSide() override {
    const int side = Spec().GetInteger("Side", 1);
    return side < 0 ? -1 : side > 0 ? 1 : 0;
  }
  HRESULT SetSide(int side) override {
    Spec().SetAttribute("Side", side < 0 ? -1 : side > 0 ? 1 : 0);
    // Sent even when the side is the one already stored.
    DispatchOn<QARPrtModifySideNotification>(&Spec());
    return S_OK;
  }
  double GetRegisteredValue(const char* name) override { return name ? Spec().GetDouble(name) : 0.0; }
  HRESULT PrepareOldFeature() override {
    Spec().Host().editionEvents.push_back("PrepareOldFeature");
    return S_OK;
  }

 private:
  // The revolution builds on its profile's element and its axis.
  void RecordInputs(const QARISpecObject_var& profileElement) override { RecordInputsWith(profileElement, GetAxis()); }
  // Null handles are skipped, so the list holds the profile element, the axis, or both in that
  // order. With neither, the attribute is erased rather than left as an empty list. SetAxis passes
  // its new element directly, while RecordInputs takes the axis already stored.
  void RecordInputsWith(const QARISpecObject_var& profileElement, const QARISpecObject_var& axis) {
    QARSpecObjectList inputs;
    for (const QARISpecObject_var& input : {profileElement, axis})
      if (input) inputs.push_back(QARBaseUnknown_var(input.get()));
    if (inputs.empty())
      Spec().EraseAttribute("Inputs");
    else
      Spec().SetAttribute("Inputs", inputs);
  }
};
QAR_IMPLEMENT_CLASS(RevolFacade, QARIRevol, TypeOfClass_CodeExtension, "Revol", "QARHost")
const QARFacadeRegistration<RevolFacade, QARIRevol> revolRegistration;

// Flips the direction of the axis through a flag on the axis object. The element that gives the
// line is left untouched; GetAxisLine applies the flag when the line is read.
class RevDirAxisFacade : public QARSpecFacade<QARIPrtRevDirAxis> {
  QAR_DECLARE_CLASS(RevDirAxisFacade)
 public:
  HRESULT Reverse() override {
    QARSpecObject* axis = QARSpecObject::From(Spec().GetObject("Axis"));
    if (!axis) return E_FAIL;
    // An absent flag reads as not reversed, so the first call stores 1 and the second 0.
    axis->SetAttribute("Reversed", axis->GetInteger("Reversed") ? 0 : 1);
    DispatchOn<QARPrtModifyAxisNotification>(&Spec());
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(RevDirAxisFacade, QARIPrtRevDirAxis, TypeOfClass_CodeExtension, "Revol", "QARHost")
const QARFacadeRegistration<RevDirAxisFacade, QARIPrtRevDirAxis> revDirAxisRegistration;

// Answers the geometric questions about a revolution: its oriented axis, whether its limits are
// ready, and whether its profile is a surface. The edition methods change no attribute; they
// append their name to the host's edition events.
class PrtRevolFacade : public QARSpecFacade<QARIPrtRevol> {
  QAR_DECLARE_CLASS(PrtRevolFacade)
 public:
  // The reversal is ignored here because it cannot change whether a line exists.
  bool HasValidAxis() override {
    QARMathLine line;
    return UnorientedAxis(line);
  }
  HRESULT GetAxisLine(QARMathLine& line) override {
    if (!UnorientedAxis(line)) return E_FAIL;
    QARSpecObject* axis = QARSpecObject::From(Spec().GetObject("Axis"));
    // The origin is kept and only the direction is negated: an axis along (0, 0, 1) comes back
    // along (0, 0, -1) through the same point. This also applies when the line comes from the
    // sketch's axis, since the flag lies on the axis object.
    if (axis && axis->GetInteger("Reversed"))
      line = QARMathLine(line.GetOrigin(), QARMathDirection(-line.GetDirection()));
    return S_OK;
  }
  unsigned char IsUpToCapable(int) override { return Spec().GetInteger("UpToCapable") ? 1 : 0; }
  HRESULT AreLimitsReady() override {
    // The flag alone is not enough: the first limit must also exist, as it does once CreateLimits
    // has made it.
    return Spec().GetInteger("LimitsReady") && Spec().GetObject("FirstLimit") ? S_OK : E_FAIL;
  }
  // S_OK means that thin is excluded, which is the case for a surface profile; E_FAIL means it is
  // not.
  HRESULT IsThinExcluded() override { return SurfaceProfile() ? S_OK : E_FAIL; }
  HRESULT GetSurfaceElement(QARISpecObject_var& surface) override {
    surface = QARISpecObject_var(SurfaceProfile());
    return surface ? S_OK : E_FAIL;
  }
  int GetSurfaceProfileStatus() override { return SurfaceProfile() ? 0 : -1; }
  // Returns 0 for a plane that cannot serve as a limit and 1 otherwise. Without a surface profile
  // or a readable axis the plane is not tested and gets 1.
  int TestLimitPlane(const QARMathPlane& plane) override {
    QARMathLine line;
    if (!SurfaceProfile() || !UnorientedAxis(line)) return 1;
    // A plane holding the axis never stops the rotation.
    const double tolerance = 1e-9;
    // The axis lies in the plane when its direction is perpendicular to the normal and its origin
    // is on the plane. For the Z axis through the origin, the plane x = 0 meets both terms and
    // gives 0. The plane x = 5 is parallel to the axis but 5 away from its origin, so it gives 1.
    const bool holdsAxis = std::fabs(line.GetDirection() * plane.GetNormal()) <= tolerance &&
                           std::fabs((line.GetOrigin() - plane.GetOrigin()) * plane.GetNormal()) <= tolerance;
    return holdsAxis ? 0 : 1;
  }
  HRESULT InitRevol() override { return Record("InitRevol"); }
  HRESULT PrepareEdition() override { return Record("PrepareEdition"); }
  HRESULT EndProfileEdition() override { return Record("EndProfileEdition"); }
  HRESULT EndAxisEdition() override { return Record("EndAxisEdition"); }
  HRESULT EndLimitsEdition() override { return Record("EndLimitsEdition"); }

 private:
  // The axis element's line, else the line of the sketch's axis.
  bool UnorientedAxis(QARMathLine& line) {
    QARSpecObject* axis = QARSpecObject::From(Spec().GetObject("Axis"));
    QARBaseUnknown* element = axis ? axis->GetObject("Element") : nullptr;
    // A designated element that gives no line fails the whole lookup. The sketch's axis replaces a
    // missing element, not an unreadable one.
    if (element) return lineOf(element, line);
    QARBaseUnknown* sketchAxis = sketchAxisOf(&Spec());
    return sketchAxis && lineOf(sketchAxis, line);
  }
  // The profile's element when it is neither a sketch nor a planar element.
  QARSpecObject* SurfaceProfile() {
    QARSpecObject* first = FirstProfileElement(&Spec());
    return first && !QARISketch_var(first) && !QARIPrtMonoDimPlanarResult_var(first) ? first : nullptr;
  }
  HRESULT Record(const char* operation) {
    Spec().Host().editionEvents.push_back(operation);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtRevolFacade, QARIPrtRevol, TypeOfClass_CodeExtension, "Revol", "QARHost")
const QARFacadeRegistration<PrtRevolFacade, QARIPrtRevol> prtRevolRegistration;

// ---------------------------------------------------------------------------------------------
// Profile tests
// ---------------------------------------------------------------------------------------------
class RevolSketchFacade : public QARSpecFacade<QARIPrtRevolSketch> {
  QAR_DECLARE_CLASS(RevolSketchFacade)
 public:
  int CheckRevolution(int, int& errorId) override {
    QARBody* wire = wireOf(&Spec());
    // No wire and a wire without edges both count as an empty profile. The return value is 1 for
    // valid and 0 otherwise, with the reason in errorId.
    errorId = injectedRevolValidity(Spec(), !wire || wire->GetEdges().empty() ? PrtRevolEmptyProfile : PrtRevolValid);
    return errorId == PrtRevolValid ? 1 : 0;
  }
};
QAR_IMPLEMENT_CLASS(RevolSketchFacade, QARIPrtRevolSketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<RevolSketchFacade, QARIPrtRevolSketch> revolSketchRegistration;

class RevolPlanarResultFacade : public QARSpecFacade<QARIPrtRevolMonoDimPlanarResult> {
  QAR_DECLARE_CLASS(RevolPlanarResultFacade)
 public:
  // Limits the facade to extended objects that also answer as a planar result.
  static bool Accepts(QARBaseUnknown* extended) { return QARIPrtMonoDimPlanarResult_var(extended) != nullptr; }
  int CheckRevolution(int, int& errorId) override {
    // The geometry is not examined: the element is valid unless its RevolValidity attribute says
    // otherwise.
    errorId = injectedRevolValidity(Spec(), PrtRevolValid);
    return errorId == PrtRevolValid ? 1 : 0;
  }
};
QAR_IMPLEMENT_CLASS(RevolPlanarResultFacade, QARIPrtRevolMonoDimPlanarResult, TypeOfClass_CodeExtension, "MfRSur",
                    "QARHost")
const QARFacadeRegistration<RevolPlanarResultFacade, QARIPrtRevolMonoDimPlanarResult> revolPlanarRegistration;

class SketchAxisFacade : public QARSpecFacade<QARISketchAxis> {
  QAR_DECLARE_CLASS(SketchAxisFacade)
 public:
  HRESULT GetAxisElement(QARISpecObject_var& axis) override {
    axis = QARISpecObject_var(Spec().GetObject("Axis"));
    return axis ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(SketchAxisFacade, QARISketchAxis, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<SketchAxisFacade, QARISketchAxis> sketchAxisRegistration;

// ---------------------------------------------------------------------------------------------
// Profile geometry
// ---------------------------------------------------------------------------------------------
// The vertices of an element's geometry: a sketch's wire, a face's edges.
std::vector<QARMathPoint> pointsOf(QARSpecObject* element) {
  std::vector<QARMathPoint> points;
  // A drawn sketch is answered from its wire; everything else goes through its surfaces.
  if (QARBody* wire = wireOf(element)) {
    for (const auto& vertex : wire->GetVertices()) points.push_back(vertex->GetPoint());
    return points;
  }
  QARListPtrQARIRSur surfaces;
  QARIMfBRep_var brep(element);
  if (!brep || FAILED(brep->GetBRepSurfaces(surfaces))) return points;
  for (int i = 1; i <= surfaces.Size(); ++i) {
    QARListPtrQARFace faces;
    surfaces[i]->GetFaces(faces);
    for (int j = 1; j <= faces.Size(); ++j) {
      // Adds one point per edge of each face, so an edge listed by two faces counts twice in the
      // mean GetReferencePoint takes.
      for (QAREdge* edge : faces[j]->GetEdges()) points.push_back(edge->GetPoint());
      // The faces and surfaces are released once their points have been copied out, so no cell
      // pointer may be kept beyond this loop.
      faces[j]->Release();
    }
    surfaces[i]->Release();
  }
  return points;
}

class ContourFacade : public QARSpecFacade<QARIPrtContour> {
  QAR_DECLARE_CLASS(ContourFacade)
 public:
  bool IsClosed() override {
    QARBody* wire = wireOf(&Spec());
    // An element without a wire counts as closed, which matches GetEndPoints refusing to give ends
    // for it.
    return !wire || wire->IsAClosedWire();
  }
  HRESULT GetEndPoints(QARMathPoint& first, QARMathPoint& second) override {
    QARBody* wire = wireOf(&Spec());
    if (!wire || wire->IsAClosedWire()) return E_FAIL;
    // The ends of an open wire are its vertices with a single edge.
    std::vector<QARMathPoint> ends;
    // In a chain A-B-C-D, the inner vertices B and C have two edges each, while A and D have one
    // and are the ends.
    for (const auto& vertex : wire->GetVertices())
      if (vertex->GetEdges().size() == 1) ends.push_back(vertex->GetPoint());
    // A branched wire or one in several pieces can have more than two such vertices; it is refused
    // and both outputs stay unchanged. The ends come in the order of the body's vertices, which
    // need not follow the drawing direction.
    if (ends.size() != 2) return E_FAIL;
    first = ends[0];
    second = ends[1];
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(ContourFacade, QARIPrtContour, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<ContourFacade, QARIPrtContour> contourRegistration;

class RevolProfileFacade : public QARSpecFacade<QARIPrtRevolProfile> {
  QAR_DECLARE_CLASS(RevolProfileFacade)
 public:
  int GetContourCount() override {
    QARIPrtProfile_var profile(&Spec());
    return profile ? profile->GetElementCount() : 0;
  }
  QARISpecObject_var GetContour(int index) override {
    QARIPrtProfile_var profile(&Spec());
    return profile ? profile->GetElement(index) : QARISpecObject_var();
  }
  HRESULT GetPlane(QARMathPlane& plane) override {
    // Contours are counted from 1, and the first one gives the plane for the whole profile. An
    // empty profile falls through both tests to E_FAIL.
    QARSpecObject* first = SpecOf(GetContour(1));
    if (QARISketch_var sketch{first}) return sketch->GetPlane(plane);
    if (QARIPrtMonoDimPlanarResult_var planar{first}) return planar->GetPlane(plane);
    return E_FAIL;
  }
  // Takes the mean of the first contour's points, not its centre of area, so it leans towards
  // regions with many vertices. The corners (0, 0), (2, 0), (2, 2) and (0, 2) sum to (4, 4), and a
  // quarter of that gives (1, 1).
  HRESULT GetReferencePoint(QARMathPoint& point) override {
    const std::vector<QARMathPoint> points = pointsOf(SpecOf(GetContour(1)));
    if (points.empty()) return E_FAIL;
    QARMathVector sum;
    // Points are turned into vectors from the default point so that they can be summed; the same
    // point is added back below.
    for (const QARMathPoint& p : points) sum = sum + (p - QARMathPoint());
    point = QARMathPoint() + (1.0 / static_cast<double>(points.size())) * sum;
    return S_OK;
  }
  HRESULT ComputeArrow(const QARMathLine* axis, QARMathPoint& point, QARMathVector& direction, int& side) override {
    // Besides setting the arrow's start, this guarantees that the first contour has at least one
    // point, which the points.front() call below relies on.
    if (FAILED(GetReferencePoint(point))) return E_FAIL;
    side = 1;
    if (axis) {
      // The material goes away from the axis.
      direction = point - axis->Project(point);
    } else {
      // The outer side of a closed profile: from its middle towards its first point.
      const std::vector<QARMathPoint> points = pointsOf(SpecOf(GetContour(1)));
      direction = points.front() - point;
    }
    // A reference point on the axis, or one that coincides with the first point, gives no
    // direction. This must be caught before normalizing; point and side are already set by then.
    if (direction.Norm() <= 0.0) return E_FAIL;
    direction.Normalize();
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(RevolProfileFacade, QARIPrtRevolProfile, TypeOfClass_CodeExtension, "Profile", "QARHost")
const QARFacadeRegistration<RevolProfileFacade, QARIPrtRevolProfile> revolProfileRegistration;

}  // namespace qar_revol_facades

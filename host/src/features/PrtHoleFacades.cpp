// Holes in the feature modeler: their late types, the facades of the hole, of its limit and of its
// views by type that publish the model notifications, its consistency checks and standards, and the
// part's hole factory.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FactoryInsertion.h"
#include "SketchBasedFacade.h"
#include "qar/brep.h"
#include "qar/features/geometricelements.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/standards.h"
#include "qar/uiactivate.h"

// Creates the holes of a part or a functional body and serves them through facades whose values
// live as attributes and parameters on the hole or on its Limit child. Both factories gather their
// arguments in HoleInputs, insert a feature and let buildHole create the children and parameters
// that the facades later look up by key. The helpers write and setOption store a value first and
// notify afterwards. Tables of standards supply sizes from a named row, and a row typed in the
// thread description reaches the hole through a callback. Some calls also leave a trace, kept
// until the session is reset.
#define QAR_IMPLEMENT_HOLE_MODEL_NOTIFICATION(Name)                                                       \
  QAR_IMPLEMENT_CLASS(Name, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost") \
  Name::Name(QARBaseUnknown* object) : QARModelEntityNotification(object) {}
// The list macro applies the definition above to each name it holds, which gives each notification
// its class registration and a constructor that hands the object to the base.
QAR_HOLE_MODEL_NOTIFICATIONS(QAR_IMPLEMENT_HOLE_MODEL_NOTIFICATION)
#undef QAR_IMPLEMENT_HOLE_MODEL_NOTIFICATION

QAR_IMPLEMENT_CLASS(QARGraphicElementIntersection, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_INTERFACE(QARINewHole, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtHole, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIHoleLimit, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARITaperedHole, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARICounterBoredHole, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARICounterSunkHole, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARICounterDrilledHole, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtCDSHoleManagement, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtHoleManagement, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtThreadStandard, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtHoleFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIHoleGUI, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIParmRestore, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekHole, QARBaseUnknown)

namespace {

// After the prism's families (this file is linked after theirs): the hole's limit is one of them.
[[maybe_unused]] const bool holeFamiliesDeclared = [] {
  // This runs during static initialisation. The names have to match those used further down:
  // buildHole creates HoleLimit and HoleSketch by name, and the facades are attached to Hole,
  // HoleLimit, HoleSketch and FunctionalHole.
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Hole", "ShapeFeature", "hole", {{"VersionLevel", 120}});
  QARDeclareFeatureFamily("FunctionalHole", "ShapeFeature", "functionalHole");
  QARDeclareFeatureFamily("HoleLimit", "Limit", "limit");
  QARDeclareFeatureFamily("HoleSketch", "Sketch", "sketch", {{"Behavior", QARMfBehaviorWire}});
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIPrtVersionManagement, QARIPrtVersionManagement_MEMBERS, "Hole")
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalHole, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFactory, QARBaseUnknown)

namespace qar_hole_facades {

class AutomationHole : public QARSpecFacade<OrvekHole> {
  QAR_DECLARE_CLASS(AutomationHole)
};
QAR_IMPLEMENT_CLASS(AutomationHole, OrvekHole, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<AutomationHole, OrvekHole> automationHoleRegistration;

using qar_sketch_based::DispatchOn;

// The handle is empty when the key holds no parameter, so callers test it before they use it.
QARIQvoParm_var parameterOf(const QARSpecObject& spec, const char* key) { return QARIQvoParm_var(spec.GetObject(key)); }
// An absent parameter reads as 0.0, just like one whose value is zero. The checks below inherit
// this: a hole without a CSAngle fails its countersink check because 0.0 is not above 0.
double valueOf(const QARSpecObject& spec, const char* key) {
  QARIQvoParm_var parameter = parameterOf(spec, key);
  return parameter ? parameter->GetRealValue() : 0.0;
}
// The notification goes out on the object passed in, whatever Valuate returned, so a listener
// should read the value back and not assume that it changed. Without a parameter under the key
// nothing is sent and the result is E_FAIL.
HRESULT write(QARSpecObject& spec, const char* key, double value) {
  QARIQvoParm_var parameter = parameterOf(spec, key);
  if (!parameter) return E_FAIL;
  const HRESULT rc = parameter->Valuate(value);
  DispatchOn<QARPrtModifyAfterNotification>(&spec);
  return rc;
}
// The main depth is not stored on the hole itself: it is the Length of the child that buildHole
// keeps under Limit.
QARSpecObject* limitOf(const QARSpecObject& hole) { return QARSpecObject::From(hole.GetObject("Limit")); }
// Without a limit the depth is 0.0, so a counter depth of zero or more then fails the checks that
// want it below the main depth.
double depthOf(const QARSpecObject& hole) {
  QARSpecObject* limit = limitOf(hole);
  return limit ? valueOf(*limit, "Length") : 0.0;
}

// A point and the normal of the plane a thread's bottom element gives: a geometric plane, or a
// featurized planar face.
bool pointAndNormalOf(QARBaseUnknown* element, QARMathPoint& point, QARMathVector& normal) {
  if (QARHandle<QARPlane> plane{element}) {
    point = plane->GetMathPlane().GetOrigin();
    normal = plane->GetMathPlane().GetNormal();
    return true;
  }
  QARIMfBRep_var brep(element);
  if (!brep) return false;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  // These lists count from 1. Cells that are no faces, and faces on a surface other than a plane,
  // are passed over. The first planar face decides, even when the element has several.
  for (int i = 1; i <= cells.Size(); ++i) {
    QARIBRepAccess_var access(cells[i].get());
    auto* face = dynamic_cast<QARFace*>(access ? access->GetCell() : nullptr);
    if (!face || !dynamic_cast<QARPlane*>(face->GetSurface())) continue;
    point = face->GetPoint();
    normal = face->GetNormal(point);
    return true;
  }
  return false;
}

// An integer option of the hole: written, then its notification and the after-change one.
template <class Event>
HRESULT setOption(QARSpecObject& spec, const char* key, int value) {
  // The value is stored before either notification, so a listener that reads the option back finds
  // the new one. Both notifications are sent even when the value equals the one already stored.
  spec.SetAttribute(key, value);
  DispatchOn<Event>(&spec);
  DispatchOn<QARPrtModifyAfterNotification>(&spec);
  return S_OK;
}

// The plane of a support: a geometric plane's, a planar result's, else the XY plane.
QARMathPlane planeOfSupport(QARBaseUnknown* support) {
  if (QARHandle<QARPlane> plane{support}) return plane->GetMathPlane();
  // This default plane is what the caller gets when the support offers no planar result.
  QARMathPlane plane;
  if (QARIPrtMonoDimPlanarResult_var planar{support}) planar->GetPlane(plane);
  return plane;
}

// The general view of a hole, whatever its type. Integer options go through setOption with the
// notification of their kind, sizes go through write, and GetOrigin works out the placement from
// the stored attributes. PrtHoleFacade and the thread display functions at the end query this view
// for the placement, the limit and the threaded state.
class NewHoleFacade : public QARSpecFacade<QARINewHole> {
  QAR_DECLARE_CLASS(NewHoleFacade)
 public:
  int GetType() override { return Spec().GetInteger("HoleType"); }
  HRESULT SetType(int type) override { return setOption<QARPrtModifyTypeNotification>(Spec(), "HoleType", type); }
  int GetAnchorMode() override { return Spec().GetInteger("AnchorMode"); }
  HRESULT SetAnchorMode(int mode) override {
    return setOption<QARPrtModifyAnchorTypeNotification>(Spec(), "AnchorMode", mode);
  }
  int GetBottomType() override { return Spec().GetInteger("BottomType"); }
  HRESULT SetBottomType(int type) override {
    return setOption<QARPrtModifyBottomTypeNotification>(Spec(), "BottomType", type);
  }
  int IsThreaded() override { return Spec().GetInteger("Threaded"); }
  HRESULT SetThreaded(int threaded) override {
    // The argument is reduced to 0 or 1, so a caller that passes 5 reads 1 back from IsThreaded.
    return setOption<QARPrtModifyThreadingNotification>(Spec(), "Threaded", threaded ? 1 : 0);
  }
  int GetThreadSide() override { return Spec().GetInteger("ThreadSide"); }
  HRESULT SetThreadSide(int side) override {
    return setOption<QARPrtModifyThreadSideNotification>(Spec(), "ThreadSide", side);
  }
  int GetThreadBottomType() override { return Spec().GetInteger("ThreadBottomType"); }
  HRESULT SetThreadBottomType(int type) override {
    // Only the after-change notification follows this option; the other integer setters of this
    // class send one of their own kind before it.
    Spec().SetAttribute("ThreadBottomType", type);
    DispatchOn<QARPrtModifyAfterNotification>(&Spec());
    return S_OK;
  }
  QARISpecObject_var GetThreadBottomElement() override {
    return QARISpecObject_var(Spec().GetObject("ThreadBottomElement"));
  }
  HRESULT SetThreadBottomElement(const QARISpecObject_var& element) override {
    return qar_facade::Spec::Set(Spec(), "ThreadBottomElement", element);
  }

  QARIQvoParm_var GetDiameterParm() override { return parameterOf(Spec(), "Diameter"); }
  double GetDiameter() override { return valueOf(Spec(), "Diameter"); }
  HRESULT SetDiameter(double diameter) override { return write(Spec(), "Diameter", diameter); }
  QARIQvoParm_var GetThreadDiameterParm() override { return parameterOf(Spec(), "ThreadDiameter"); }
  double GetThreadDiameter() override { return valueOf(Spec(), "ThreadDiameter"); }
  HRESULT SetThreadDiameter(double diameter) override { return write(Spec(), "ThreadDiameter", diameter); }
  QARIQvoParm_var GetThreadDepthParm() override { return parameterOf(Spec(), "ThreadDepth"); }
  double GetThreadDepth() override { return valueOf(Spec(), "ThreadDepth"); }
  HRESULT SetThreadDepth(double depth) override { return write(Spec(), "ThreadDepth", depth); }
  QARIQvoParm_var GetThreadPitchParm() override { return parameterOf(Spec(), "ThreadPitch"); }

  QARISpecObject_var GetLimit() override { return QARISpecObject_var(limitOf(Spec())); }
  // Only the up-to-plane and up-to-surface kinds pass the element on. For another kind a null
  // handle takes its place, even if the caller gave an element, so the limit is not handed an
  // element that its kind has no use for. The kind is set before the element.
  HRESULT SetLimit(int kind, const QARISpecObject_var& element) override {
    QARIPrtLimit_var limit(GetLimit());
    if (!limit) return E_FAIL;
    limit->SetLimitType(kind);
    limit->SetLimitingElement(kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface ? element
                                                                                       : QARISpecObject_var());
    DispatchOn<QARPrtModifyAfterNotification>(&Spec());
    return S_OK;
  }
  int GetLimitRestriction() override { return Spec().GetInteger("LimitRestriction"); }
  int GetLimitListMode() override { return Spec().GetInteger("LimitListMode"); }

  QARISpecObject_var GetDirectionElement() override { return QARISpecObject_var(Spec().GetObject("DirectionElement")); }
  HRESULT SetDirectionElement(const QARISpecObject_var& element) override {
    qar_facade::Spec::Set(Spec(), "DirectionElement", element);
    DispatchOn<QARPrtModifyDirectionNotification>(&Spec());
    DispatchOn<QARPrtModifyAfterNotification>(&Spec());
    return S_OK;
  }
  HRESULT Reverse() override {
    // The flag is a toggle, so two calls bring the hole back to its first direction. The stored
    // Direction is not touched; GetOrigin applies the flag when it is asked.
    return setOption<QARPrtModifyRevNotification>(Spec(), "Reversed", Spec().GetInteger("Reversed") ? 0 : 1);
  }
  // The direction comes from the first source that has one: the DirectionElement, then the stored
  // Direction, then (0, 0, -1). Reversed is applied last, so it turns whichever source was used: a
  // stored (0, 0, -1) comes back as (0, 0, 1). An Origin that is not exactly three numbers gives
  // the default point, and the result is still S_OK.
  HRESULT GetOrigin(QARMathPoint& origin, QARMathVector& direction) override {
    const std::vector<double> o = Spec().GetDoubleList("Origin");
    origin = o.size() == 3 ? QARMathPoint(o[0], o[1], o[2]) : QARMathPoint();
    QARMathVector vector;
    if (QARBaseUnknown* element = Spec().GetObject("DirectionElement");
        !element || FAILED(QARGetElementDirection(element, vector))) {
      const std::vector<double> d = Spec().GetDoubleList("Direction");
      vector = d.size() == 3 ? QARMathVector(d[0], d[1], d[2]) : QARMathVector(0, 0, -1);
    }
    direction = Spec().GetInteger("Reversed") ? -1.0 * vector : vector;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(NewHoleFacade, QARINewHole, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<NewHoleFacade, QARINewHole> newHoleRegistration;

// The names of the traced calls of each hole, in the order they were made. The key is the hole's
// address and the map does not own the hole, so entries must not be used to reach the object.
std::map<const QARBaseUnknown*, std::vector<std::string>>& holeOperations() {
  static std::map<const QARBaseUnknown*, std::vector<std::string>> traced;
  // A static initialiser runs once, so the hook is added once however often the map is asked for.
  // The comma expression supplies the bool, and traced stands first so that it exists when the
  // hook is registered.
  static const bool hooked = (QARAddSessionResetHook([] { traced.clear(); }), true);
  (void)hooked;
  return traced;
}
void traceHoleOperation(const QARSpecObject* hole, const char* operation) {
  holeOperations()[hole].push_back(operation);
}

class ParmRestoreFacade : public QARSpecFacade<QARIParmRestore> {
  QAR_DECLARE_CLASS(ParmRestoreFacade)
 public:
  HRESULT RestoreParameters() override {
    traceHoleOperation(&Spec(), "RestoreParameters");
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(ParmRestoreFacade, QARIParmRestore, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<ParmRestoreFacade, QARIParmRestore> parmRestoreRegistration;

// The hole's consistency checks and the data computed from it. The four counterbore and
// countersink checks answer 0 when the sizes fit and -1 when they do not, whereas GetBottomWarning
// answers 1 for a warning and 0 for none. Sizes are read from the parameters at each call, so an
// answer holds only until the next change.
class PrtHoleFacade : public QARSpecFacade<QARIPrtHole> {
  QAR_DECLARE_CLASS(PrtHoleFacade)
 public:
  QARISpecObject_var GetPositioningSketch() override { return QARISpecObject_var(Spec().GetObject("Sketch")); }
  QARISpecObject_var GetHolePlane() override { return QARISpecObject_var(Spec().GetObject("HolePlane")); }
  QARISpecObject_var GetSupport() override { return QARISpecObject_var(Spec().GetObject("Support")); }
  QARBody* GetThreadBody() override {
    QARINewHole_var hole(&Spec());
    QARMathPoint origin;
    QARMathVector direction;
    // A hole that is not threaded gives null as well, so callers test the pointer before use.
    if (!hole || !hole->IsThreaded() || FAILED(hole->GetOrigin(origin, direction))) return nullptr;
    const QARMathDirection axis(direction);
    const double radius = hole->GetThreadDiameter() / 2.0;
    const QARMathPoint bottom = origin + QARMathVector(axis) * hole->GetThreadDepth();
    // A new body is made on each call and no pointer to it is kept here. With a ThreadDiameter of
    // 10, a ThreadDepth of 8, the origin (0, 0, 0) and the direction (0, 0, -1), it gets two
    // circles of radius 5, centred at z = 0 and z = -8.
    auto* body = new QARBody;
    body->AddCircle(origin, axis, radius, "ThreadStart");
    body->AddCircle(bottom, axis, radius, "ThreadEnd");
    return body;
  }
  int CheckCounterboreDiameter() override { return Above("CBDiameter", "Diameter"); }
  // The counterbore has to end before the hole does: a depth of 3 in a hole of 10 gives 0, while
  // 10 in a hole of 10 gives -1.
  int CheckCounterboreDepth() override { return valueOf(Spec(), "CBDepth") < depthOf(Spec()) ? 0 : -1; }
  int CheckCountersinkDiameter() override { return Above("CSDiameter", "Diameter"); }
  // Both ends of the angle's range are excluded. With a depth of 3 in a hole of 10, an angle of 90
  // gives 0, and 0 or 180 gives -1. Depth and angle share one answer, so the caller cannot tell
  // which of them failed.
  int CheckCountersinkDepthAndAngle() override {
    const double angle = valueOf(Spec(), "CSAngle");
    return valueOf(Spec(), "CSDepth") < depthOf(Spec()) && angle > 0.0 && angle < 180.0 ? 0 : -1;
  }
  bool ChecksOwnThread() override { return Spec().GetInteger("ThreadSelfChecked") != 0; }
  bool KeepsBottomOnLimitElement() override { return Spec().GetInteger("BottomOnElementKept") != 0; }
  // The answer is 1 only when all the conditions hold: the limit is up to a plane or a surface,
  // the thread checks itself, the bottom is not kept on the element and the bottom type is not the
  // trimmed one. A hole without a limit is treated as limited by a dimension and gives 0, as does
  // a new hole, whose limit buildHole sets to that kind.
  int GetBottomWarning() override {
    QARIHoleLimit_var limit(QARINewHole_var(&Spec())->GetLimit());
    const int kind = limit ? limit->GetLimitType() : PrtLimitDimension;
    const bool onElement = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface;
    return onElement && ChecksOwnThread() && !KeepsBottomOnLimitElement() &&
                   Spec().GetInteger("BottomType") != PrtHoleTrimmed
               ? 1
               : 0;
  }
  // Tests whether the hole's axis can meet the plane. The dot product vanishes when the axis runs
  // parallel to it: the normal (1, 0, 0) with the direction (0, 0, -1) gives 0 and E_FAIL, while
  // the normal (0, 0, 1) gives -1 and S_OK. The absolute value makes the side the normal points to
  // irrelevant.
  HRESULT CheckBottomPlane(QARBaseUnknown* plane) override {
    QARMathVector normal;
    if (!plane || FAILED(QARGetElementDirection(plane, normal))) return E_FAIL;
    QARMathPoint origin;
    QARMathVector direction;
    QARINewHole_var(&Spec())->GetOrigin(origin, direction);
    const double dot =
        normal.GetX() * direction.GetX() + normal.GetY() * direction.GetY() + normal.GetZ() * direction.GetZ();
    return std::abs(dot) > 1e-9 ? S_OK : E_FAIL;
  }
  // The position is kept twice and both copies have to agree: the sketch's point in plane
  // coordinates, and the hole's Origin in space, which GetOrigin reads. With a sketch plane at
  // (10, 20, 0) and axes along X and Y, the arguments (3, 4) give the Origin (13, 24, 0).
  HRESULT MovePositionPoint(double u, double v) override {
    if (!std::isfinite(u) || !std::isfinite(v)) return E_FAIL;
    QARISketch_var sketch(GetPositioningSketch());
    QARMathPlane plane;
    if (!sketch || FAILED(sketch->GetPlane(plane))) return E_FAIL;
    // The first 2D point of the sketch is the position; buildHole inserts one. The sketch, its
    // plane and the point are all tested before the first write, so a missing one leaves the hole
    // as it was.
    QARListValQARISpecObject_var points;
    if (QARIDescendants_var children{sketch.get()}) children->GetDirectChildren("QARI2DPoint", points);
    QARI2DPoint_var point(points.Size() > 0 ? points[1] : QARISpecObject_var());
    if (!point) return E_FAIL;
    const QARMathPoint p = plane.EvalPoint(u, v);
    Spec().SetAttribute("Origin", std::vector<double>{p.GetX(), p.GetY(), p.GetZ()});
    return point->SetCoordinates(u, v);
  }
  // The number is copied once and no link is made, so a later change of the main depth needs
  // another call.
  HRESULT ResynchronizeThreadDepth() override { return write(Spec(), "ThreadDepth", depthOf(Spec())); }
  // Intersects the hole's axis with the plane of the ThreadBottomElement and stores the distance
  // along the axis. From the origin (0, 0, 0) along (0, 0, -1) to a plane through (5, 0, -12) with
  // the normal (0, 0, 1), the dividend is -12 and across is -1, so the depth is 12. A normal
  // turned the other way changes both signs and gives 12 again.
  HRESULT ComputeThreadDepthFromBottomLimit() override {
    traceHoleOperation(&Spec(), "ComputeThreadDepthFromBottomLimit");
    QARMathPoint onPlane;
    QARMathVector normal;
    if (!pointAndNormalOf(Spec().GetObject("ThreadBottomElement"), onPlane, normal)) return E_FAIL;
    QARMathPoint origin;
    QARMathVector direction;
    if (FAILED(QARINewHole_var(&Spec())->GetOrigin(origin, direction))) return E_FAIL;
    const QARMathVector axis = QARMathDirection(direction);
    const double across = axis * normal;
    // An axis parallel to the plane does not cross it, and the division below would have a divisor
    // of nearly zero.
    if (std::abs(across) <= 1e-9) return E_FAIL;
    const double depth = (onPlane - origin) * normal / across;
    // Zero or less means that the plane passes through the origin or lies behind it along the
    // axis. ThreadDepth then keeps its former value.
    if (!std::isfinite(depth) || depth <= 0.0) return E_FAIL;
    return write(Spec(), "ThreadDepth", depth);
  }
  // Copies the diameter and the pitch of the stored ThreadRow into the thread's parameters. An
  // unknown standard, an empty row name or a row that the table lacks is no error: the result is
  // S_OK and the sizes stay, so a thread sized without a standard survives the call.
  HRESULT UpdateHoleThread() override {
    const QARThreadStandardTable* table = QARFindThreadStandard(std::string(Spec().GetString("ThreadStandard").str()));
    const std::string row = Spec().GetString("ThreadRow").str();
    if (!table || row.empty()) return S_OK;
    const int index = QARFindThreadStandardRow(*table, 0, row, 0.0);
    if (index < 0) return S_OK;
    write(Spec(), "ThreadDiameter", table->rows[index].diameter);
    return write(Spec(), "ThreadPitch", table->rows[index].pitch);
  }
  QARIQvoParm_var GetDepthFollowingParameter() override { return parameterOf(Spec(), "ThreadDepth"); }
  // The modeler keeps no record of the stamp: it only tells updates apart.
  HRESULT SetUpdateStamp(long) override { return S_OK; }
  HRESULT StartNewDefinition() override {
    traceHoleOperation(&Spec(), "StartNewDefinition");
    return S_OK;
  }
  HRESULT GetBottomOnLimitElement(short& trimmed, short& kept) override {
    traceHoleOperation(&Spec(), "GetBottomOnLimitElement");
    // The first output is the warning's 1 or 0, not the stored BottomType.
    trimmed = static_cast<short>(GetBottomWarning());
    kept = KeepsBottomOnLimitElement() ? 1 : 0;
    return S_OK;
  }
  // Finds the key under which the hole holds the parameter, then the object under that key with
  // Annotation added: the parameter held as Diameter leads to DiameterAnnotation. The output is
  // emptied first, so it carries no former object when the result is E_FAIL. The limit's
  // parameters, such as Length, are held by the limit and are not found here.
  HRESULT GetParameterAnnotation(QARIQvoParm* parameter, QARBaseUnknown_var& annotation) override {
    annotation = QARBaseUnknown_var();
    if (!parameter) return E_FAIL;
    // The attributes hold the object behind the interface, so that object is compared and not the
    // interface pointer.
    QARBaseUnknown* held = parameter->GetImpl();
    for (const auto& [key, value] : Spec().GetOwnAttributes()) {
      const auto* object = std::get_if<QARBaseUnknown_var>(&value);
      if (!object || object->get() != held) continue;
      if (QARBaseUnknown* found = Spec().GetObject(key + "Annotation")) annotation = QARBaseUnknown_var(found);
      break;
    }
    return annotation ? S_OK : E_FAIL;
  }
  // Answers 0 when tying the thread depth to length would close a loop, because an active relation
  // that drives length already takes the thread depth as an input. If a formula computes length as
  // the thread depth plus 2, the answer is 0; once that formula is deactivated it is 1. With a
  // null parameter there is nothing to compare and the answer is 1.
  int CanBindThreadDepth(QARIQvoParm* length, QARIQvoParm* threadDepth) override {
    if (!length || !threadDepth) return 1;
    // The unique_ptr deletes the list that ListRelations hands over. The list may be null, which
    // the loop's condition tests before it asks for the size.
    const std::unique_ptr<QARListValQARBaseUnknown_var> relations(length->ListRelations(kQARRelationsDrivingIt));
    for (int i = 1; relations && i <= relations->Size(); ++i)
      if (QARIQvoRelation_var relation{(*relations)[i]}; relation && relation->IsActivated()) {
        const QARListValQARIQvoParm_var inputs = relation->GetInputParameters();
        for (int j = 1; j <= inputs.Size(); ++j)
          if (inputs[j] && inputs[j]->GetImpl() == threadDepth->GetImpl()) return 0;
      }
    return 1;
  }
  // Adds to the set a path that leads from the hole to the parameter, so the element keeps its
  // context. A hole with an update error is refused, and so is a parameter that is not among the
  // hole's own attributes.
  HRESULT FillParameterGeometry(QARIQvoParm* parameter, QARSO* set) override {
    if (!parameter || !set || Spec().GetUpdateError()) return E_FAIL;
    QARBaseUnknown* held = parameter->GetImpl();
    for (const auto& [key, value] : Spec().GetOwnAttributes())
      if (const auto* object = std::get_if<QARBaseUnknown_var>(&value); object && object->get() == held) {
        auto path = QARHandle<QARPathElement>::Adopt(new QARPathElement(Spec().GetImpl()));
        path->AddChildElement(held);
        set->AddElement(path.get());
        return S_OK;
      }
    return E_FAIL;
  }

 private:
  // Equal values fail: 20 over 10 gives 0, but 10 over 10 gives -1.
  int Above(const char* counter, const char* main) { return valueOf(Spec(), counter) > valueOf(Spec(), main) ? 0 : -1; }
};
QAR_IMPLEMENT_CLASS(PrtHoleFacade, QARIPrtHole, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<PrtHoleFacade, QARIPrtHole> prtHoleRegistration;

// Here Spec() is the limit and not the hole, so the keys are read from the child that buildHole
// created. There are no setters in this view: the kind and the element are changed through
// SetLimit of the hole, and the length through SetMainDepth.
class HoleLimitFacade : public QARSpecFacade<QARIHoleLimit> {
  QAR_DECLARE_CLASS(HoleLimitFacade)
 public:
  int GetLimitType() override { return Spec().GetInteger("LimitType"); }
  QARIQvoParm_var GetLength() override { return parameterOf(Spec(), "Length"); }
  double GetLengthValue() override { return valueOf(Spec(), "Length"); }
  QARIQvoParm_var GetBottomAngle() override { return parameterOf(Spec(), "BottomAngle"); }
  QARISpecObject_var GetLimitingElement() override { return QARISpecObject_var(Spec().GetObject("LimitingElement")); }
};
QAR_IMPLEMENT_CLASS(HoleLimitFacade, QARIHoleLimit, TypeOfClass_CodeExtension, "HoleLimit", "QARHost")
const QARFacadeRegistration<HoleLimitFacade, QARIHoleLimit> holeLimitRegistration;

// The views by type: made only for a hole of that type.
template <int Type>
struct OfType {
  // A null object, or one that is no spec, is refused. The type is read when the question is
  // asked, so the answer follows the latest SetType.
  static bool Accepts(QARBaseUnknown* extended) {
    QARSpecObject* spec = QARSpecObject::From(extended);
    return spec && spec->GetInteger("HoleType") == Type;
  }
};

class TaperedFacade : public QARSpecFacade<QARITaperedHole>, public OfType<PrtHoleTapered> {
  QAR_DECLARE_CLASS(TaperedFacade)
 public:
  QARIQvoParm_var GetAngle() override { return parameterOf(Spec(), "TaperAngle"); }
};
QAR_IMPLEMENT_CLASS(TaperedFacade, QARITaperedHole, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<TaperedFacade, QARITaperedHole> taperedRegistration;

class CounterBoredFacade : public QARSpecFacade<QARICounterBoredHole>, public OfType<PrtHoleCounterbored> {
  QAR_DECLARE_CLASS(CounterBoredFacade)
 public:
  QARIQvoParm_var GetDiameter() override { return parameterOf(Spec(), "CBDiameter"); }
  QARIQvoParm_var GetDepth() override { return parameterOf(Spec(), "CBDepth"); }
};
QAR_IMPLEMENT_CLASS(CounterBoredFacade, QARICounterBoredHole, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<CounterBoredFacade, QARICounterBoredHole> counterBoredRegistration;

class CounterSunkFacade : public QARSpecFacade<QARICounterSunkHole>, public OfType<PrtHoleCountersunk> {
  QAR_DECLARE_CLASS(CounterSunkFacade)
 public:
  QARIQvoParm_var GetDiameter() override { return parameterOf(Spec(), "CSDiameter"); }
  QARIQvoParm_var GetDepth() override { return parameterOf(Spec(), "CSDepth"); }
  QARIQvoParm_var GetAngle() override { return parameterOf(Spec(), "CSAngle"); }
  int GetMode() override { return Spec().GetInteger("CSMode"); }
  // For a countersunk hole SetGeometricStandard can replace this mode with the one its table
  // fixes.
  HRESULT SetMode(int mode) override { return setOption<QARPrtModifyCSModeNotification>(Spec(), "CSMode", mode); }
};
QAR_IMPLEMENT_CLASS(CounterSunkFacade, QARICounterSunkHole, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<CounterSunkFacade, QARICounterSunkHole> counterSunkRegistration;

class CounterDrilledFacade : public QARSpecFacade<QARICounterDrilledHole>, public OfType<PrtHoleCounterdrilled> {
  QAR_DECLARE_CLASS(CounterDrilledFacade)
 public:
  QARIQvoParm_var GetDiameter() override { return parameterOf(Spec(), "CDDiameter"); }
  QARIQvoParm_var GetDepth() override { return parameterOf(Spec(), "CDDepth"); }
  QARIQvoParm_var GetAngle() override { return parameterOf(Spec(), "CDAngle"); }
};
QAR_IMPLEMENT_CLASS(CounterDrilledFacade, QARICounterDrilledHole, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<CounterDrilledFacade, QARICounterDrilledHole> counterDrilledRegistration;

// A second view of the counterdrilled type, beside CounterDrilledFacade, for the mode and the sunk
// diameter. That diameter takes part in CheckSunkDiameter only while CDMode is 1.
class CDSManagementFacade : public QARSpecFacade<QARIPrtCDSHoleManagement>, public OfType<PrtHoleCounterdrilled> {
  QAR_DECLARE_CLASS(CDSManagementFacade)
 public:
  int GetMode() override { return Spec().GetInteger("CDMode"); }
  HRESULT SetMode(int mode) override { return setOption<QARPrtModifyCDModeNotification>(Spec(), "CDMode", mode); }
  QARIQvoParm_var GetSunkDiameter() override { return parameterOf(Spec(), "CDSDiameter"); }
};
QAR_IMPLEMENT_CLASS(CDSManagementFacade, QARIPrtCDSHoleManagement, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<CDSManagementFacade, QARIPrtCDSHoleManagement> cdsRegistration;

// Ties a hole to a geometric standard and to one description of that standard. The standard has to
// be set first, because setting it replaces the description and RowOf searches only the table of
// the current standard; SetDescription then copies the sizes of the row. The counterdrill checks
// are here too, with flags that tell which comparison failed.
class HoleManagementFacade : public QARSpecFacade<QARIPrtHoleManagement> {
  QAR_DECLARE_CLASS(HoleManagementFacade)
 public:
  QARIQvoParm_var GetMainDepthParm() override {
    QARSpecObject* limit = limitOf(Spec());
    return limit ? parameterOf(*limit, "Length") : QARIQvoParm_var();
  }
  double GetMainDepth() override { return depthOf(Spec()); }
  // The Length belongs to the limit, so the notification that write sends goes out on the limit
  // and not on the hole. Without a limit nothing is written.
  HRESULT SetMainDepth(double depth) override {
    QARSpecObject* limit = limitOf(Spec());
    return limit ? write(*limit, "Length", depth) : E_FAIL;
  }
  QARUnicodeString GetGeometricStandard() override { return Spec().GetString("GeometricStandard"); }
  HRESULT SetGeometricStandard(const QARUnicodeString& name) override {
    Spec().SetAttribute("GeometricStandard", name);
    // The former description named a row of the former standard, so it is dropped here. A caller
    // who sets both has to give the standard first and the description after it.
    ShowDescription(QARUnicodeString());
    // The part keeps a copy of the table of a standard the session knows; a depth the table fixes
    // is the standard's only.
    const QARHoleStandardTable* table = QARFindHoleStandard(std::string(name.ConvertToChar()));
    if (table) Spec().SetAttribute("StoredStandard", name);
    // A countersunk hole works in the mode its standard fixes.
    if (table && table->countersinkMode >= 0 && Spec().GetInteger("HoleType") == 3)
      Spec().SetAttribute("CSMode", table->countersinkMode);
    // The flag is set both ways: going from a standard that fixes the depth to one that does not,
    // or to a name the session does not know, makes the depth writable again.
    if (QARIQvoParm_var depth = GetMainDepthParm())
      depth->SetReadOnly(table && table->fixesDepth ? QARQvo::True : QARQvo::False);
    return S_OK;
  }
  QARUnicodeString GetDescription() override { return Spec().GetString("Description"); }
  // A description that the current standard lacks is refused before anything changes. The sizes
  // are taken before the description is shown, so whoever the description's change reaches finds
  // them in place.
  HRESULT SetDescription(const QARUnicodeString& description) override {
    const QARHoleStandardRow* row = RowOf(description);
    if (!row) return E_FAIL;
    TakeValues(*row);
    ShowDescription(description);
    return S_OK;
  }
  // Unlike in SetDescription, a missing row is no error here: the sizes stay and the result is
  // S_OK.
  HRESULT UpdateFromGeometricStandard() override {
    if (const QARHoleStandardRow* row = RowOf(GetDescription())) TakeValues(*row);
    return S_OK;
  }
  std::vector<std::string> GetDescriptions() override {
    QARIQvoParm_var parameter = GetDescriptionParm();
    return parameter ? parameter->GetAllowedTexts() : std::vector<std::string>();
  }
  // The texts are kept by the description's parameter, so it is created first if need be.
  // GetDescriptions gives an empty list for a hole without that parameter.
  HRESULT SetDescriptions(const std::vector<std::string>& descriptions) override {
    CreateDescriptionParm();
    return GetDescriptionParm()->SetAllowedTexts(descriptions);
  }
  QARIQvoParm_var GetDescriptionParm() override { return parameterOf(Spec(), "DescriptionParm"); }
  // An existing parameter is left alone, so the call can be repeated. A new one starts with the
  // description stored on the hole, which is why buildHole chooses the description before it calls
  // this.
  HRESULT CreateDescriptionParm() override {
    if (!GetDescriptionParm())
      Spec().SetAttribute("DescriptionParm",
                          QARBaseUnknown_var::Adopt(QARCreateTextParameter("Description", GetDescription())));
    return S_OK;
  }
  int CheckMainDiameterAgainstCounterdrill(bool& a, bool& b) override { return CheckCounterdrillDiameter(a, b); }
  // Both flags are cleared before the comparison, so they are false on success. With a main
  // diameter of 10, a counterdrill of 20 gives 0, one of 8 sets a, and one of exactly 10 sets b;
  // the last two give -1. CheckMainDiameterAgainstCounterdrill is the same test.
  int CheckCounterdrillDiameter(bool& a, bool& b) override {
    const double main = valueOf(Spec(), "Diameter");
    const double counter = valueOf(Spec(), "CDDiameter");
    a = b = false;
    if (counter > main) return 0;
    (main > counter ? a : b) = true;
    return -1;
  }
  int CheckCounterdrillDepth(bool& f) override {
    f = false;
    return valueOf(Spec(), "CDDepth") < depthOf(Spec()) ? 0 : -1;
  }
  HRESULT CheckCounterdrillAngle() override {
    const double angle = valueOf(Spec(), "CDAngle");
    return angle > 0.0 && angle < 180.0 ? S_OK : E_FAIL;
  }
  // Outside CDMode 1 the sunk diameter is not looked at and the answer is 0. In that mode it has
  // to lie between the main and the counterdrill diameter, both ends allowed: between 10 and 20, a
  // value of 15 gives 0, 8 sets a and 22 sets b, the last two with -1.
  int CheckSunkDiameter(bool& a, bool& b) override {
    a = b = false;
    if (Spec().GetInteger("CDMode") != 1) return 0;
    const double sunk = valueOf(Spec(), "CDSDiameter");
    a = sunk < valueOf(Spec(), "Diameter");
    b = sunk > valueOf(Spec(), "CDDiameter");
    return a || b ? -1 : 0;
  }

 private:
  // The row of the hole's geometric standard of that description, or null.
  const QARHoleStandardRow* RowOf(const QARUnicodeString& description) {
    // The pointer returned leads into the table itself and is no copy, so it must not outlive the
    // table. The text has to match exactly.
    const QARHoleStandardTable* table = QARFindHoleStandard(std::string(GetGeometricStandard().ConvertToChar()));
    if (!table) return nullptr;
    for (const QARHoleStandardRow& row : table->rows)
      if (row.description == description.ConvertToChar()) return &row;
    return nullptr;
  }
  void TakeValues(const QARHoleStandardRow& row) {
    write(Spec(), "Diameter", row.diameter);
    // A depth the standard fixes is read-only to the user, not to the standard.
    if (QARIQvoParm_var depth = GetMainDepthParm()) {
      // The flag is lifted for this one write and then put back to what it was, so a fixed depth
      // stays fixed and a free one stays free.
      const QARQvo::Boolean fixed = depth->IsReadOnly();
      depth->SetReadOnly(QARQvo::False);
      SetMainDepth(row.depth);
      depth->SetReadOnly(fixed);
    }
    // The index is the HoleType: 2, 3 and 4 give the prefix of the keys to write, and the two null
    // places keep index and type equal. The range test on type has to stay in front of each use,
    // because a std::string must not be built from null. For type 2 and a counterDiameter of 18,
    // CBDiameter becomes 18.
    const char* counter[] = {nullptr, nullptr, "CB", "CS", "CD"};
    const int type = Spec().GetInteger("HoleType");
    if (type >= 2 && type <= 4 && row.counterDiameter > 0.0)
      write(Spec(), (std::string(counter[type]) + "Diameter").c_str(), row.counterDiameter);
    // Diameter and depth are tested apart, so a row may give one of them and leave the other as
    // the hole has it. A value of 0 in the row is not written.
    if (type >= 2 && type <= 4 && row.counterDepth > 0.0)
      write(Spec(), (std::string(counter[type]) + "Depth").c_str(), row.counterDepth);
  }
  // The description is stored before its parameter follows, so that whoever the parameter's change
  // reaches reads the new description from the hole.
  void ShowDescription(const QARUnicodeString& description) {
    Spec().SetAttribute("Description", description);
    if (QARIQvoParm_var parameter = GetDescriptionParm()) parameter->ValuateText(description);
  }
};
QAR_IMPLEMENT_CLASS(HoleManagementFacade, QARIPrtHoleManagement, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<HoleManagementFacade, QARIPrtHoleManagement> holeManagementRegistration;

// A row of its thread standard typed in a hole's thread description is the row the thread
// follows, whose diameter and pitch it takes, and it sizes the hole the thread is cut in (unless
// the hole's diameter is not the user's); another text leaves the thread as it was. The thread is
// set first, so that whoever the diameter's change reaches reads the new thread.
void followTypedRow(QARNotification* change) {
  // The function serves as a plain callback, so the hole has to be found from the change: from the
  // notification to the parameter, and from there to its owner. If a step fails, the change is
  // ignored.
  auto* modified = dynamic_cast<QARModelEntityNotification*>(change);
  auto* parameter = modified ? dynamic_cast<QARQvoParm*>(modified->GetObject()) : nullptr;
  QARSpecObject* hole = parameter ? parameter->GetOwner() : nullptr;
  if (!hole) return;
  const QARUnicodeString row = parameter->GetTextValue();
  // This ends the echo of the hole's own writes. SetThreadRow stores the row before it sets the
  // parameter, so that change arrives with a text equal to ThreadRow and stops here, while a typed
  // text differs and goes on.
  if (row.IsNull() || row == hole->GetString("ThreadRow")) return;
  const QARThreadStandardTable* table = QARFindThreadStandard(hole->GetString("ThreadStandard").str());
  if (!table || QARFindThreadStandardRow(*table, 0, row.str(), 0.0) < 0) return;
  hole->SetAttribute("ThreadRow", row);
  // UpdateHoleThread finds the row through the stored ThreadRow, so the attribute has to be
  // written before this call.
  QARIPrtHole_var(hole)->UpdateHoleThread();
  QARIQvoParm_var diameter = parameterOf(*hole, "Diameter");
  if (diameter && diameter->IsReadOnly() != QARQvo::True)
    write(*hole, "Diameter", table->rows[QARFindThreadStandardRow(*table, 0, row.str(), 0.0)].HoleDiameter());
}

// The row's name is kept twice: as ThreadRow and as the text of ThreadDescriptionParm.
// SetThreadRow passes it from the attribute to the parameter and leaves the thread's sizes alone,
// so UpdateHoleThread has to follow when they should change. A text typed in the parameter goes
// the other way, through followTypedRow, which updates the sizes as well.
class ThreadStandardFacade : public QARSpecFacade<QARIPrtThreadStandard> {
  QAR_DECLARE_CLASS(ThreadStandardFacade)
 public:
  QARUnicodeString GetThreadRow() override { return Spec().GetString("ThreadRow"); }
  // The row is stored before its parameter follows, so that whoever the parameter's change reaches
  // reads the new row from the hole.
  HRESULT SetThreadRow(const QARUnicodeString& row) override {
    Spec().SetAttribute("ThreadRow", row);
    return RefreshFromStandard();
  }
  QARIQvoParm_var GetThreadDescriptionParm() override { return parameterOf(Spec(), "ThreadDescriptionParm"); }
  HRESULT CreateThreadDescriptionParm() override {
    if (GetThreadDescriptionParm()) return S_OK;
    QARQvoParm* parameter = QARCreateTextParameter("ThreadDescription", GetThreadRow());
    // The callback is added after the parameter has received its first text, so the starting row
    // does not count as a typed one. The early return above keeps a repeated call from adding it
    // twice.
    parameter->GetDispatcher()->AddCallback(followTypedRow);
    Spec().SetAttribute("ThreadDescriptionParm", QARBaseUnknown_var::Adopt(parameter));
    return S_OK;
  }
  HRESULT RefreshFromStandard() override {
    QARIQvoParm_var parameter = GetThreadDescriptionParm();
    // Without a parameter the row is merely stored. CreateThreadDescriptionParm picks it up as the
    // first text later on.
    return parameter ? parameter->ValuateText(GetThreadRow()) : S_OK;
  }
  std::vector<std::string> GetAllowedRows() override {
    QARIQvoParm_var parameter = GetThreadDescriptionParm();
    return parameter ? parameter->GetAllowedTexts() : std::vector<std::string>();
  }
  // The parameter is created first if need be, so rows can be offered on a hole that has had no
  // description parameter until now.
  HRESULT SetAllowedRows(const std::vector<std::string>& rows) override {
    CreateThreadDescriptionParm();
    return GetThreadDescriptionParm()->SetAllowedTexts(rows);
  }
  // For a hole that is not threaded both outputs keep what the caller put in them, so the result
  // has to be tested before they are read.
  HRESULT GetThreadAnalysisValues(double& diameter, int& kind) override {
    if (!Spec().GetInteger("Threaded")) return E_FAIL;
    diameter = valueOf(Spec(), "ThreadDiameter");
    kind = 1;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(ThreadStandardFacade, QARIPrtThreadStandard, TypeOfClass_CodeExtension, "Hole", "QARHost")
const QARFacadeRegistration<ThreadStandardFacade, QARIPrtThreadStandard> threadStandardRegistration;

// ---------------------------------------------------------------------------------------------
// The factory
// ---------------------------------------------------------------------------------------------
void addParameter(QARSpecObject* owner, const char* key, double value, QARParmMagnitude magnitude = QARParmLength) {
  owner->SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, magnitude, value)));
}

// The father refers to the new object as its child and under the key. The handle stored under the
// key keeps the object alive after the local one is gone, so the raw pointer returned stays good
// while the father holds it.
QARSpecObject* addSubObject(QARSpecObject* father, const char* key, const char* lateType, const char* name) {
  QARSpecObject_var object = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
  father->InsertChild(object.get());
  father->SetAttribute(key, QARBaseUnknown_var(object.get()));
  return object.get();
}

// What one of the ten creations was given.
struct HoleInputs {
  // The numbers 1 to 10 tell the creations apart and end up in CreationOperation. The functional
  // factory uses 6 to 9 for the forms it shares with the part's factory.
  int operation = 0;
  // Points to the by-value argument of the creation call, so it is good only until Make returns
  // and must not be stored. Null means that no position was given.
  const QARMathPoint* position = nullptr;
  QARISpecObject_var point, support, line, edge1, edge2;
  const QARISpecObject* extra = nullptr;
};

// A new hole's thread follows the thread standard set for new holes, from its row as wide as the
// thread, whose values the thread takes once the hole is shown for its creation.
// A new hole follows the geometric standard set for new holes when that standard is of its type,
// from its description as wide as the hole (else its first), whose values the hole takes once it is
// shown for its creation.
void startUnderGeometricStandard(QARSpecObject& hole) {
  const QARHoleStandardTable* table = QARFindHoleStandard(QARGetNewHoleGeometricStandard());
  // The comparison needs HoleType on the hole already. buildHole starts it at 0, so during a
  // creation only a table for that type is taken.
  if (!table || table->rows.empty() || table->holeType != hole.GetInteger("HoleType")) return;
  const double diameter = valueOf(hole, "Diameter");
  // The first row that is wide enough wins, so the order of the table matters. For a diameter of
  // 10, the rows 6, 8, 12 and 16 give 12; with only 6 and 8 no row is wide enough and the first
  // one, 6, is used.
  const auto row = std::find_if(table->rows.begin(), table->rows.end(),
                                [&](const QARHoleStandardRow& r) { return r.diameter >= diameter; });
  // The standard has to be set before the description, which SetGeometricStandard would otherwise
  // replace. The description then goes straight to the attribute, without its sizes, and the
  // parameter created later starts from it.
  QARIPrtHoleManagement_var(&hole)->SetGeometricStandard(QARUnicodeString(table->name.c_str()));
  hole.SetAttribute("Description",
                    QARUnicodeString((row != table->rows.end() ? *row : table->rows.front()).description.c_str()));
}

void startUnderThreadStandard(QARSpecObject& hole) {
  const std::string& name = QARGetNewHoleThreadStandard();
  // The name is stored even when the session has no table for it; ThreadRow is then not written.
  hole.SetAttribute("ThreadStandard", QARUnicodeString(name.c_str()));
  const QARThreadStandardTable* table = QARFindThreadStandard(name);
  // Here the row is looked up with the thread's diameter, whereas UpdateHoleThread passes a row
  // name and 0.0. ThreadDiameter therefore has to exist before this function is called.
  const int row = table ? QARFindThreadStandardRow(*table, 0, "", valueOf(hole, "ThreadDiameter")) : -1;
  if (row >= 0) hole.SetAttribute("ThreadRow", QARUnicodeString(table->rows[row].key.c_str()));
}

void buildHole(QARSpecObject& made, QARSpecObject& part, const HoleInputs& in);

// The ten creations differ only in what they put into HoleInputs, and their unnamed arguments are
// not used. Operations 1 to 5 take an extra object, and 6 to 10 repeat the same five forms without
// it. The insertion into the part comes first, then buildHole fills the hole.
class PrtHoleFactoryFacade : public QARSpecFacade<QARIPrtHoleFactory> {
  QAR_DECLARE_CLASS(PrtHoleFactoryFacade)
 public:
  QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& edge1, const QARISpecObject_var& edge2,
                                const QARISpecObject_var& support, const QARISpecObject_var&,
                                const QARISpecObject* extra) override {
    return Make({1, &position, {}, support, {}, edge1, edge2, extra});
  }
  QARISpecObject_var CreateHole(const QARISpecObject_var& point, const QARISpecObject_var& support,
                                const QARISpecObject_var& line, int, const QARISpecObject* extra) override {
    return Make({2, nullptr, point, support, line, {}, {}, extra});
  }
  QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& support,
                                const QARISpecObject_var& line, int, const QARISpecObject* extra) override {
    return Make({3, &position, {}, support, line, {}, {}, extra});
  }
  QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var&,
                                const QARISpecObject* extra) override {
    return Make({4, nullptr, {}, support, {}, {}, {}, extra});
  }
  QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var& line,
                                const QARISpecObject_var&, const QARISpecObject* extra) override {
    return Make({5, nullptr, {}, support, line, {}, {}, extra});
  }
  QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& edge1, const QARISpecObject_var& edge2,
                                const QARISpecObject_var& support, const QARISpecObject_var&) override {
    return Make({6, &position, {}, support, {}, edge1, edge2, nullptr});
  }
  QARISpecObject_var CreateHole(const QARISpecObject_var& point, const QARISpecObject_var& support,
                                const QARISpecObject_var& line, int) override {
    return Make({7, nullptr, point, support, line, {}, {}, nullptr});
  }
  QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& support,
                                const QARISpecObject_var& line, int) override {
    return Make({8, &position, {}, support, line, {}, {}, nullptr});
  }
  QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var&) override {
    return Make({9, nullptr, {}, support, {}, {}, {}, nullptr});
  }
  QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var& line,
                                const QARISpecObject_var&) override {
    return Make({10, nullptr, {}, support, line, {}, {}, nullptr});
  }

 private:
  QARISpecObject_var Make(const HoleInputs& in) {
    // The plane, the origin and the direction all derive from the support. Testing it before the
    // insertion keeps a refused call from leaving an unfinished hole in the part.
    if (!in.support) return QARISpecObject_var();
    QARSpecObject* hole = QARInsertFactoryFeature(Spec(), "Hole");
    if (!hole) return QARISpecObject_var();
    buildHole(*hole, Spec(), in);
    return QARISpecObject_var(hole);
  }
};

// The hole's options, elements, limit, positioning sketch and parameters, in part.
void buildHole(QARSpecObject& made, QARSpecObject& part, const HoleInputs& in) {
  // The order of the steps below matters. The hole has to be in its place already for the search
  // of the previous shape. The options, the limit and the parameters come before the two
  // standards, which read the hole type and the diameters and set whether the limit's Length is
  // read-only.
  QARSpecObject* hole = &made;
  hole->SetAttribute("CreationOperation", in.operation);
  for (const char* option :
       {"HoleType", "AnchorMode", "BottomType", "Threaded", "ThreadSide", "ThreadBottomType", "CSMode", "CDMode"})
    hole->SetAttribute(option, 0);
  hole->SetAttribute("Support", QARBaseUnknown_var(in.support.get()));
  // The hole cuts the shape of the body before it: its input shape.
  if (QARIShapeFeatureBody_var body{hole})
    if (QARISpecObject_var before = body->GetPreviousShape())
      hole->SetAttribute("ResultIN", QARBaseUnknown_var(before.get()));
  // An input that was not given leaves its key unset. Without a DirectionElement, for example,
  // GetOrigin falls back on the Direction stored below.
  for (const auto& [key, element] :
       {std::pair{"Point", in.point}, {"DirectionElement", in.line}, {"Edge1", in.edge1}, {"Edge2", in.edge2}})
    if (element) hole->SetAttribute(key, QARBaseUnknown_var(element.get()));
  // An attribute holds a handle to a non-const object, hence the const_cast.
  if (in.extra) hole->SetAttribute("SupportFace", QARBaseUnknown_var(const_cast<QARISpecObject*>(in.extra)));
  const QARMathPlane plane = planeOfSupport(in.support.get());
  // A given position is projected onto the support's plane: over the XY plane, (5, 7, 3) becomes
  // (5, 7, 0).
  QARMathPoint origin = in.position ? plane.Projection(*in.position) : plane.GetOrigin();
  // The point counts only when no position was given, and only if it has three Coordinates.
  // Otherwise the hole starts at the plane's own origin.
  if (!in.position && in.point) {
    const std::vector<double> p = QARSpecObject::From(in.point.get())->GetDoubleList("Coordinates");
    if (p.size() == 3) origin = plane.Projection(QARMathPoint(p[0], p[1], p[2]));
  }
  hole->SetAttribute("Origin", std::vector<double>{origin.GetX(), origin.GetY(), origin.GetZ()});
  const QARMathDirection normal = plane.GetNormal();
  // The hole runs against the support's normal: the normal (0, 0, 1) stores the direction (0, 0,
  // -1).
  hole->SetAttribute("Direction", std::vector<double>{-normal.GetX(), -normal.GetY(), -normal.GetZ()});
  QARSpecObject* limit = addSubObject(hole, "Limit", "HoleLimit", "Limit");
  limit->SetAttribute("LimitType", static_cast<int>(PrtLimitDimension));
  addParameter(limit, "Length", 10.0);
  addParameter(limit, "Offset", 0.0);
  addParameter(limit, "BottomAngle", 120.0, QARParmAngle);
  // Named after the part's sketches, as the user sees them in the tree.
  const std::string sketchName = "Sketch." + std::to_string(part.CountDescendantsOfType("Sketch") + 1);
  // The sketches were counted before this one was created, so in a part that counts two of them it
  // is named Sketch.3.
  QARSpecObject* sketch = addSubObject(hole, "Sketch", "HoleSketch", sketchName.c_str());
  double u = 0.0, v = 0.0;
  plane.GetParams(origin, u, v);
  // The sketch plane takes its axes from the support but its origin from the hole. The position
  // point therefore starts at (0, 0), and the u and v of MovePositionPoint are offsets from the
  // place where the hole was made.
  const QARMathPlane sketchPlane(origin, plane.GetFirstDirection(), plane.GetSecondDirection());
  QARISketch_var(sketch)->SetPlane(sketchPlane);
  QARSpecObject_var holePlane = QARSpecObject_var::Adopt(QARCreateGeometricPlane("Hole plane", sketchPlane));
  hole->InsertChild(holePlane.get());
  hole->SetAttribute("HolePlane", QARBaseUnknown_var(holePlane.get()));
  // The user sees the sketch and its plane only while editing the sketch.
  for (QARSpecObject* shown : {sketch, holePlane.get()}) QARIGraphicProperties_var(shown)->SetShowAttr(QARNoShow);
  QARSpecObject_var point = QARSpecObject_var::Adopt(QARSpecObject::Create("2DPoint", "Point"));
  sketch->InsertChild(point.get());
  QARI2DPoint_var(point.get())->SetCoordinates(0.0, 0.0);
  // The sizes of the tapered, counterbored, countersunk and counterdrilled types are all created
  // now, so a later change of HoleType finds its parameters. Together with the limit's Length of
  // 10 they agree with the checks: counter diameters of 20 exceed 10, depths of 3 stay below 10,
  // and the sunk diameter of 15 lies between 10 and 20.
  const struct {
    const char* key;
    double value;
    QARParmMagnitude magnitude;
  } parameters[] = {{"Diameter", 10.0, QARParmLength},    {"ThreadDiameter", 10.0, QARParmLength},
                    {"ThreadDepth", 8.0, QARParmLength},  {"TaperAngle", 6.0, QARParmAngle},
                    {"CBDiameter", 20.0, QARParmLength},  {"CBDepth", 3.0, QARParmLength},
                    {"CSDiameter", 20.0, QARParmLength},  {"CSDepth", 3.0, QARParmLength},
                    {"CSAngle", 90.0, QARParmAngle},      {"CDDiameter", 20.0, QARParmLength},
                    {"CDDepth", 3.0, QARParmLength},      {"CDAngle", 90.0, QARParmAngle},
                    {"CDSDiameter", 15.0, QARParmLength}, {"ThreadPitch", 1.5, QARParmLength}};
  for (const auto& p : parameters) addParameter(hole, p.key, p.value, p.magnitude);
  startUnderThreadStandard(*hole);
  startUnderGeometricStandard(*hole);
  // The two text parameters come last so that they start with the description and the row just
  // chosen, which the two functions above write only as attributes.
  QARIPrtHoleManagement_var(hole)->CreateDescriptionParm();
  QARIPrtThreadStandard_var(hole)->CreateThreadDescriptionParm();
}
// The positioning sketch of a hole is edited in the sketcher: the editor can make it UI-active.
class HoleSketchUIActivateFacade : public QARSpecFacade<QARIUIActivate> {
  QAR_DECLARE_CLASS(HoleSketchUIActivateFacade)
};
QAR_IMPLEMENT_CLASS(HoleSketchUIActivateFacade, QARIUIActivate, TypeOfClass_CodeExtension, "HoleSketch", "QARHost")
const QARFacadeRegistration<HoleSketchUIActivateFacade, QARIUIActivate> holeSketchUIActivateRegistration;

QAR_IMPLEMENT_CLASS(PrtHoleFactoryFacade, QARIPrtHoleFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<PrtHoleFactoryFacade, QARIPrtHoleFactory> holeFactoryRegistration;

class FunctionalHoleFacade : public QARSpecFacade<QARIPrtFunctionalHole> {
  QAR_DECLARE_CLASS(FunctionalHoleFacade)
 public:
  QARISpecObject_var GetHole() override { return QARISpecObject_var(Spec().GetObject("Hole")); }
  HRESULT SetHole(const QARISpecObject_var& hole) override { return qar_facade::Spec::Set(Spec(), "Hole", hole); }
  HRESULT EmptyCFS() override {
    // The list alone would not show whether it was emptied or had not been filled yet; the flag
    // written after it records that this call was made.
    qar_facade::List::Set(Spec(), "CFS", QARListValQARBaseUnknown_var());
    Spec().SetAttribute("CFSEmptied", 1);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(FunctionalHoleFacade, QARIPrtFunctionalHole, TypeOfClass_CodeExtension, "FunctionalHole", "QARHost")
const QARFacadeRegistration<FunctionalHoleFacade, QARIPrtFunctionalHole> functionalHoleRegistration;

// A functional body's factory: each functional hole holds, as its child, the hole it makes.
class FunctionalFactoryFacade : public QARSpecFacade<QARIPrtFunctionalFactory> {
  QAR_DECLARE_CLASS(FunctionalFactoryFacade)
 public:
  QARISpecObject_var CreateFunctionalHole(const QARISpecObject_var& point, const QARISpecObject_var& support,
                                          const QARISpecObject_var& line, int) override {
    return Make({7, nullptr, point, support, line, {}, {}, nullptr});
  }
  QARISpecObject_var CreateFunctionalHole(QARMathPoint position, const QARISpecObject_var& support,
                                          const QARISpecObject_var& line, int) override {
    return Make({8, &position, {}, support, line, {}, {}, nullptr});
  }
  QARISpecObject_var CreateFunctionalHole(QARMathPoint position, const QARISpecObject_var& edge1,
                                          const QARISpecObject_var& edge2, const QARISpecObject_var& support,
                                          const QARISpecObject_var&) override {
    return Make({6, &position, {}, support, {}, edge1, edge2, nullptr});
  }
  QARISpecObject_var CreateFunctionalHole(const QARISpecObject_var& support, const QARISpecObject_var&) override {
    return Make({9, nullptr, {}, support, {}, {}, {}, nullptr});
  }

 private:
  // Returns the functional hole; the hole it makes is reached through GetHole. The part is needed
  // too, because buildHole counts its sketches to name the new one. Both the support and the part
  // are tested before anything is inserted.
  QARISpecObject_var Make(const HoleInputs& in) {
    QARSpecObject* part = Spec().GetPartObject();
    if (!in.support || !part) return QARISpecObject_var();
    QARSpecObject* functional = QARInsertFunctionalFeature(Spec(), "FunctionalHole");
    if (!functional) return QARISpecObject_var();
    QARSpecObject_var hole = QARNewCountedFeature(*functional, "Hole");
    // The hole takes its place under the functional one before buildHole fills it, since the
    // filling asks the hole for the shape that precedes it.
    functional->InsertChild(hole.get());
    functional->SetAttribute("Hole", QARBaseUnknown_var(hole.get()));
    buildHole(*hole, *part, in);
    return QARISpecObject_var(functional);
  }
};
QAR_IMPLEMENT_CLASS(FunctionalFactoryFacade, QARIPrtFunctionalFactory, TypeOfClass_CodeExtension, "FunctionalBody",
                    "QARHost")
const QARFacadeRegistration<FunctionalFactoryFacade, QARIPrtFunctionalFactory> functionalFactoryRegistration;

}  // namespace qar_hole_facades

// The reference leads into the trace itself, or to one static empty list for a hole without a
// trace. A session reset clears the map, so the reference must not be kept across one. The
// argument goes through QARSpecObject::From to obtain the address that was used as the key.
const std::vector<std::string>& QARGetHoleOperations(QARBaseUnknown* hole) {
  static const std::vector<std::string> none;
  const auto& traced = qar_hole_facades::holeOperations();
  const auto found = traced.find(QARSpecObject::From(hole));
  return found == traced.end() ? none : found->second;
}

int QARPrtThreadTapVisu::RetrieveThreadTapVisuOption() { return prt_thread_symbolic_view != 0 ? 1 : 0; }

// Only marks the hole with an attribute, which HasThreadTapTextureEffect reads back. An object
// that is no hole, or a hole that is not threaded, is refused.
HRESULT QARPrtThreadTapVisu::ComputeThreadTapTextureEffect(QARBaseUnknown* hole) {
  QARINewHole_var threaded(hole);
  if (!threaded || !threaded->IsThreaded()) return E_FAIL;
  QARSpecObject::From(hole)->SetAttribute("_ThreadTapTexture", 1);
  return S_OK;
}

// There is no test for a thread here, so a hole that was marked and has since lost its thread can
// still be reset. A hole without the mark gives S_OK too.
HRESULT QARPrtThreadTapVisu::ResetThreadTapTextureEffect(QARBaseUnknown* hole) {
  QARSpecObject* spec = QARINewHole_var(hole) ? QARSpecObject::From(hole) : nullptr;
  if (!spec) return E_FAIL;
  if (spec->HasAttribute("_ThreadTapTexture")) spec->RemoveAttribute("_ThreadTapTexture");
  return S_OK;
}

// An object that is no hole gives 0, the same as a hole without the mark.
int QARPrtThreadTapVisu::HasThreadTapTextureEffect(QARBaseUnknown* hole) {
  QARSpecObject* spec = QARINewHole_var(hole) ? QARSpecObject::From(hole) : nullptr;
  return spec && spec->GetInteger("_ThreadTapTexture") != 0 ? 1 : 0;
}

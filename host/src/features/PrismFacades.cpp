// Pads and pockets in the feature modeler: their late types, the facades of the prism and of its
// sub-objects (profile, direction, limits) that publish the model notifications, the profile tests
// of sketches and planar faces, the part's feature factory and the update's cycle finder.
#include <cmath>
#include <set>

#include "FactoryInsertion.h"
#include "FeatureInsertion.h"
#include "RemoveFaceInsertion.h"
#include "ScalingInsertion.h"
#include "ShellInsertion.h"
#include "SketchBasedFacade.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/closesurface.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/prismpreview.h"
#include "qar/features/replaceface.h"
#include "qar/features/revol.h"
#include "qar/features/sewing.h"
#include "qar/features/shape.h"
#include "qar/features/split.h"
#include "qar/features/thicksurface.h"
#include "qar/sketch.h"

// The list macro below applies this to the notification names it holds, so one definition gives a
// notification its class registration and a constructor that hands the notifying object to the
// base.
#define QAR_IMPLEMENT_PRISM_MODEL_NOTIFICATION(Name)                                                      \
  QAR_IMPLEMENT_CLASS(Name, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost") \
  Name::Name(QARBaseUnknown* object) : QARModelEntityNotification(object) {}
QAR_PRISM_MODEL_NOTIFICATIONS(QAR_IMPLEMENT_PRISM_MODEL_NOTIFICATION)
#undef QAR_IMPLEMENT_PRISM_MODEL_NOTIFICATION

QAR_IMPLEMENT_INTERFACE(QARIPrtLimit, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtAxis1, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrism, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPrism, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPrismSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtMonoDimPlanarResult, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPrismMonoDimPlanarResult, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPad, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPocket, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARI3DSketchedGeometry, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfLine, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfPlane, QARBaseUnknown)

namespace {

// Runs while the globals of this file are initialized. QAREnsureFeatureFamilies comes first
// because the families declared here name parents, such as ShapeFeature and SpecObject, that this
// block does not declare. Draft is likewise declared before ZVNDraft, which has it as parent.
const bool prismFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Prism", "ShapeFeature", "prism", {{"Side", 1}});
  QARDeclareFeatureFamily("PadDF", "Pad", "pad");
  QARDeclareFeatureFamily("PocketDF", "Pocket", "pocket");
  // The default gives a limit a type from its creation: CreatePrism adds limits without setting
  // one, so they start as dimension limits.
  QARDeclareFeatureFamily("Limit", "SpecObject", "limit", {{"LimitType", static_cast<int>(PrtLimitDimension)}});
  QARDeclareFeatureFamily("PrismDirection", "SpecObject", "direction");
  QARDeclareFeatureFamily("Draft", "ShapeFeature", "draft",
                          {{"Mode1", -1}, {"NeutralPropagation", 1}, {"PartingAsNeutral", 1}});
  QARDeclareFeatureFamily("ConstRadEdgeFillet", "ShapeFeature", "constRadEdgeFillet");
  // The drafts of the other design contexts, which the draft's extensions serve too.
  QARDeclareFeatureFamily("ZVNDraft", "Draft", "draft");
  QARDeclareFeatureFamily("FunctionalDraft", "ShapeFeature", "functionalDraft");
  return true;
}();

// Threshold under which a dot product counts as zero. Between unit vectors, 1e-9 means they are
// within about a billionth of a radian of perpendicular.
constexpr double kTolerance = 1e-9;

using qar_sketch_based::DispatchOn;
using qar_sketch_based::FirstProfileElement;
using qar_sketch_based::kLimitLateType;
using qar_sketch_based::LengthValueOf;
using qar_sketch_based::LimitTypeOf;
using qar_sketch_based::SpecOf;

// The plane of a featurized face when all its faces are planar (the first one's), else false.
bool planeOfFace(QARSpecObject* element, QARMathPlane& plane) {
  QARIMfBRep_var brep(element);
  QARListPtrQARIRSur surfaces;
  if (!brep || FAILED(brep->GetBRepSurfaces(surfaces)) || surfaces.Size() == 0) return false;
  QARListPtrQARFace faces;
  // The lists here are indexed from 1, so this is the first surface; its faces are the ones
  // tested, and any further surface is merely released below.
  surfaces[1]->GetFaces(faces);
  // A surface without faces starts as not planar. The plane is written as soon as the first face
  // proves planar, so if a later face is curved the function returns false with the plane already
  // changed: callers may use it only on true.
  bool planar = faces.Size() > 0;
  for (int i = 1; i <= faces.Size(); ++i) {
    auto* face = faces[i];
    auto* planeSurface = dynamic_cast<QARPlane*>(face->GetSurface());
    if (!planeSurface)
      planar = false;
    else if (i == 1)
      plane = planeSurface->GetMathPlane();
  }
  // The lists hold raw pointers, so the references are given back by hand. This comes after the
  // plane was copied out, and the loop above has no early exit that would skip it.
  for (int i = 1; i <= faces.Size(); ++i) faces[i]->Release();
  for (int i = 1; i <= surfaces.Size(); ++i) surfaces[i]->Release();
  return planar;
}

// The plane of an element a prism can take as a planar profile: a sketch or a planar face.
bool planeOfProfileElement(QARSpecObject* element, QARMathPlane& plane) {
  // Null is accepted so that callers can pass the result of FirstProfileElement directly, which is
  // null for a feature without a profile.
  if (!element) return false;
  // A sketch is decided here alone: if it cannot give its plane the answer is false, and it is not
  // tried as a face.
  if (QARISketch_var sketch{element}) return SUCCEEDED(sketch->GetPlane(plane));
  return element->GetLateTypeMeta()->IsAKindOf("MfRSur") && planeOfFace(element, plane);
}

}  // namespace

namespace qar_prism_facades {

// ---------------------------------------------------------------------------------------------
// The limit
// ---------------------------------------------------------------------------------------------
class PrtLimitFacade : public QARSpecFacade<QARIPrtLimit> {
  QAR_DECLARE_CLASS(PrtLimitFacade)
 public:
  int GetLimitType() override { return LimitTypeOf(Spec()); }
  HRESULT SetLimitType(int kind) override {
    // The range test relies on the limit kinds being consecutive values between these two. A
    // refused kind leaves the stored type as it was and sends no notification.
    if (kind < PrtLimitDimension || kind > PrtLimitUpToNextPocket) return E_INVALIDARG;
    Spec().SetAttribute("LimitType", kind);
    // Sent after the attribute is written, so that a listener reading the limit back finds the new
    // type. The other setters that notify keep the same order.
    DispatchOn<QARPrtModifyTypeNotification>(&Spec());
    return S_OK;
  }
  // The length is held as a parameter object and not as a plain number, so the handle is empty
  // when the limit has none; SetLengthValue then returns E_FAIL instead of creating one.
  QARIQvoParm_var GetLength() override { return QARIQvoParm_var(Spec().GetObject("Length")); }
  QARIQvoParm_var GetOffset() override { return QARIQvoParm_var(Spec().GetObject("Offset")); }
  double GetLengthValue() override { return LengthValueOf(Spec()); }
  HRESULT SetLengthValue(double value) override {
    QARIQvoParm_var length = GetLength();
    return length ? length->Valuate(value) : E_FAIL;
  }
  QARISpecObject_var GetLimitingElement() override { return QARISpecObject_var(Spec().GetObject("LimitingElement")); }
  HRESULT SetLimitingElement(const QARISpecObject_var& element) override {
    // An empty handle removes the attribute instead of storing an empty reference, so the limit is
    // left with no limiting element. Listeners are notified in both cases.
    if (element)
      Spec().SetAttribute("LimitingElement", QARBaseUnknown_var(element.get()));
    else
      Spec().EraseAttribute("LimitingElement");
    DispatchOn<QARPrtModifyInitNotification>(&Spec());
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtLimitFacade, QARIPrtLimit, TypeOfClass_CodeExtension, kLimitLateType, "QARHost")
const QARFacadeRegistration<PrtLimitFacade, QARIPrtLimit> limitRegistration;

}  // namespace qar_prism_facades

QAR_IMPLEMENT_FACADE(QARIPrtSimpleLimit, QARIPrtSimpleLimit_MEMBERS, "Limit")

namespace qar_prism_facades {

// ---------------------------------------------------------------------------------------------
// The direction
// ---------------------------------------------------------------------------------------------
class PrtAxis1Facade : public QARSpecFacade<QARIPrtAxis1> {
  QAR_DECLARE_CLASS(PrtAxis1Facade)
 public:
  // The sources are tried in order: the element, the stored vector, the normal of the father's
  // planar profile. The Reversed flag applies to the first and the last, not to the stored vector,
  // which comes back as written and not normalized. For example, an element along (1,0,0) with
  // Reversed set gives (-1,0,0), while a stored (0,0,2) gives (0,0,2).
  QARMathVector GetDirection() override {
    const double sign = Spec().GetInteger("Reversed") ? -1.0 : 1.0;
    QARMathVector vector;
    if (ElementVector(vector)) return sign * vector;
    const std::vector<double> stored = Spec().GetDoubleList("Vector");
    if (stored.size() == 3) return QARMathVector(stored[0], stored[1], stored[2]);
    QARMathPlane plane;
    // The direction is a child of its prism, so its father leads to the profile. This is how a new
    // prism, with neither element nor vector, extrudes along its sketch's normal.
    if (planeOfProfileElement(FirstProfileElement(Spec().GetFatherObject()), plane)) return sign * plane.GetNormal();
    // Thrown by pointer, so whoever catches it must release it, as CurrentVector does.
    throw new QARPrtPrismInputError(0x20011, "PrtPrismInp11", "QARPrtErrorMsg");
  }
  HRESULT SetDirection(const QARMathVector& vector) override {
    Spec().SetAttribute("Vector", std::vector<double>{vector.GetX(), vector.GetY(), vector.GetZ()});
    DispatchOn<QARPrtModifyDirectionNotification>(&Spec());
    return S_OK;
  }
  QARISpecObject_var GetElement() override { return QARISpecObject_var(Spec().GetObject("Element")); }
  HRESULT SetElement(const QARISpecObject_var& element) override {
    // A new element resets the orientation; the element the direction already has keeps it (a
    // journal writes the orientation before the element).
    const bool sameElement = GetElement().get() == element.get();
    if (element)
      Spec().SetAttribute("Element", QARBaseUnknown_var(element.get()));
    else
      Spec().EraseAttribute("Element");
    // The stored vector goes even when the element is being removed. With neither left,
    // GetDirection falls back to the profile's normal, which is what SetNormalToProfile counts on
    // when it passes an empty handle.
    Spec().EraseAttribute("Vector");
    if (!sameElement) Spec().EraseAttribute("Reversed");
    DispatchOn<QARPrtModifyDirectionNotification>(&Spec());
    return S_OK;
  }
  HRESULT Reverse() override {
    // A stored vector must be negated itself, because GetDirection ignores the Reversed flag for
    // it: (0,0,1) becomes (0,0,-1). With an element, or with the profile's normal, the flag is
    // toggled instead, so the direction keeps following its source.
    const std::vector<double> stored = Spec().GetDoubleList("Vector");
    if (stored.size() == 3 && !GetElement())
      Spec().SetAttribute("Vector", std::vector<double>{-stored[0], -stored[1], -stored[2]});
    else
      Spec().SetAttribute("Reversed", Spec().GetInteger("Reversed") ? 0 : 1);
    DispatchOn<QARPrtModifyRevNotification>(&Spec());
    return S_OK;
  }

 private:
  bool ElementVector(QARMathVector& vector) {
    // False covers both a missing element and one that has no direction of its own; in either case
    // GetDirection goes on to its next source.
    QARBaseUnknown* element = Spec().GetObject("Element");
    return element && SUCCEEDED(QARGetElementDirection(element, vector));
  }
};
QAR_IMPLEMENT_CLASS(PrtAxis1Facade, QARIPrtAxis1, TypeOfClass_CodeExtension, "PrismDirection", "QARHost")
const QARFacadeRegistration<PrtAxis1Facade, QARIPrtAxis1> axisRegistration;

// ---------------------------------------------------------------------------------------------
// The prism
// ---------------------------------------------------------------------------------------------
class PrismFacade : public qar_sketch_based::WithDirectionAxis<qar_sketch_based::Facade<QARIPrism>> {
  QAR_DECLARE_CLASS(PrismFacade)
 public:
  QARMathVector GetDirectionVector() override {
    QARIPrtAxis1_var axis(GetDirection());
    // The method returns the vector itself and has no status to fail with, so a missing axis
    // raises the same error GetDirection raises when no source gives a direction. The setter below
    // reports E_FAIL instead.
    if (!axis) throw new QARPrtPrismInputError(0x20011, "PrtPrismInp11", "QARPrtErrorMsg");
    return axis->GetDirection();
  }
  HRESULT SetDirectionVector(const QARMathVector& vector) override {
    QARIPrtAxis1_var axis(GetDirection());
    return axis ? axis->SetDirection(vector) : E_FAIL;
  }

  double GetLength(int limit) override {
    // When the host's own limit is at hand its length is read straight from the spec, without
    // going through the limit's interface. Other limits are asked through it, and a missing limit
    // counts as length 0.
    if (QARSpecObject* own = HostLimit(limit)) return LengthValueOf(*own);
    QARIPrtLimit_var l = Limit(limit);
    return l ? l->GetLengthValue() : 0.0;
  }
  // Writing goes through the limit's interface in all cases. E_INVALIDARG means there is no such
  // limit, while E_FAIL from SetLengthValue means the limit has no length parameter.
  HRESULT SetLength(int limit, double length) override {
    QARIPrtLimit_var l = Limit(limit);
    return l ? l->SetLengthValue(length) : E_INVALIDARG;
  }

  int IsSymmetric() override { return Spec().GetInteger("Symmetric"); }
  HRESULT SetSymmetric(int symmetric) override {
    Spec().SetAttribute("Symmetric", symmetric ? 1 : 0);
    DispatchOn<QARPrtModifySymNotification>(&Spec());
    return S_OK;
  }
  int GetSide() override {
    // Side is 1 when the attribute is absent, and whatever number is stored is reduced to its
    // sign: 5 reads as 1, -3 as -1, and 0 stays 0.
    const int side = Spec().GetInteger("Side", 1);
    return side < 0 ? -1 : side > 0 ? 1 : 0;
  }
  HRESULT ReverseSide() override {
    // A side of 0 stays 0 when reversed, though the notification is still sent.
    Spec().SetAttribute("Side", -GetSide());
    DispatchOn<QARPrtModifySideNotification>(&Spec());
    return S_OK;
  }
  // Accepts -1, 0 and 1 only. Unlike ReverseSide it sends no notification of its own.
  HRESULT SetSide(int side) override {
    if (side < -1 || side > 1) return E_INVALIDARG;
    Spec().SetAttribute("Side", side);
    return S_OK;
  }
  int GetProfileMode() override { return Spec().GetInteger("ProfileMode"); }
  double GetMinimumLength() override {
    // A value stored on the prism wins; otherwise the minimum is the modelling tolerance, read in
    // the context of this prism.
    if (Spec().HasAttribute("MinimumLength")) return Spec().GetDouble("MinimumLength");
    QARToleranceServices tolerances;
    tolerances.SetContext(&Spec());
    return tolerances.GetTolerance();
  }
};
QAR_IMPLEMENT_CLASS(PrismFacade, QARIPrism, TypeOfClass_CodeExtension, "Prism", "QARHost")
const QARFacadeRegistration<PrismFacade, QARIPrism> prismRegistration;

// Answers what a prism's editor needs to know before accepting an input: whether the profile is
// planar, and whether a direction or a limit plane suits it. It keeps no state and works the
// answers out from the spec at each call.
class PrtPrismFacade : public QARSpecFacade<QARIPrtPrism> {
  QAR_DECLARE_CLASS(PrtPrismFacade)
 public:
  int IsNonPlanarProfile() override {
    // A prism without a profile also answers 0, so 0 does not prove that there is a plane. Code
    // that needs the plane must check the result of GetProfileNormal.
    QARSpecObject* first = FirstProfileElement(&Spec());
    QARMathPlane plane;
    return first && !planeOfProfileElement(first, plane) ? 1 : 0;
  }
  QARISpecObject_var GetSurfaceElement() override {
    return IsNonPlanarProfile() ? QARISpecObject_var(FirstProfileElement(&Spec())) : QARISpecObject_var();
  }
  HRESULT GetProfileNormal(QARMathVector& normal) override {
    QARMathPlane plane;
    // Fails both for a missing profile and for a non-planar one, and leaves the normal untouched
    // then.
    if (!planeOfProfileElement(FirstProfileElement(&Spec()), plane)) return E_FAIL;
    normal = plane.GetNormal();
    return S_OK;
  }
  int IsNormalToProfile() override {
    QARIPrism_var prism(&Spec());
    return prism && !prism->GetDirectionElement() && !IsNonPlanarProfile() ? 1 : 0;
  }
  HRESULT SetNormalToProfile() override {
    QARIPrism_var prism(&Spec());
    QARSpecObject* direction = prism ? SpecOf(prism->GetDirection()) : nullptr;
    if (!direction) return E_FAIL;
    // Keeps the side the prism extrudes to.
    int reverse = 0;
    QARMathVector normal;
    // The current vector has to be read before SetElement changes it. With a normal of (0,0,1) and
    // a prism directed by an element along (0,0,-1), the product is -1, so reverse becomes 1 and
    // the prism goes on extruding downward.
    if (SUCCEEDED(GetProfileNormal(normal))) reverse = CurrentVector() * normal < 0.0 ? 1 : 0;
    QARIPrtAxis1_var(direction)->SetElement(QARISpecObject_var());
    // Written after SetElement, which erases Reversed when it takes an element away; set earlier,
    // the flag would be lost.
    if (reverse) direction->SetAttribute("Reversed", 1);
    return S_OK;
  }
  HRESULT TestDirection(const QARMathVector& direction, int& reverse) override {
    reverse = 0;
    QARMathVector normal;
    // Without a planar profile there is no normal to compare with, so the direction is accepted
    // with reverse left at 0.
    if (FAILED(GetProfileNormal(normal))) return S_OK;
    const double norm = direction.Norm();
    // Refuses a null direction and one lying in the profile's plane, which would sweep no volume.
    // Scaling by the norm makes the test independent of the vector's length: against a normal of
    // (0,0,1), (3,0,0) gives 0 and fails, while (0,0,5) gives 5 and passes.
    if (norm <= kTolerance || std::fabs(direction * normal) <= kTolerance * norm) return E_FAIL;
    // The comparison is with the way the prism extrudes now, not with the normal: a prism going
    // along (0,0,-1) that is offered (0,0,1) gets reverse 1, telling the caller that the new
    // direction points the other way.
    reverse = CurrentVector() * direction < 0.0 ? 1 : 0;
    return S_OK;
  }
  HRESULT TestLimitPlane(const QARMathPlane& plane) override {
    const QARMathVector direction = CurrentVector();
    // A plane parallel to the direction cannot stop the extrusion. Along (0,0,1), a plane with
    // normal (1,0,0) gives 0 and is refused; one with normal (0,0,1) gives 1 and is accepted.
    return std::fabs(direction * plane.GetNormal()) <= kTolerance ? E_FAIL : S_OK;
  }
  // A profile element is the one condition. QARPrtPrismRefusesPreview repeats this test without
  // building the facade, so the two must change together.
  int CanBePreviewed() override { return FirstProfileElement(&Spec()) ? 1 : 0; }
  // This and the other edition steps change nothing in the prism: each appends its name to the
  // host's editionEvents, whose order then shows the order of the calls.
  HRESULT InitProfile() override { return Record("InitProfile"); }
  HRESULT InitDirection() override { return Record("InitDirection"); }
  HRESULT InitLimits() override { return Record("InitLimits"); }
  HRESULT PrepareEdition() override { return Record("PrepareEdition"); }
  HRESULT EndProfileEdition() override { return Record("EndProfileEdition"); }
  HRESULT EndDirectionEdition() override { return Record("EndDirectionEdition"); }
  HRESULT EndLimitsEdition() override { return Record("EndLimitsEdition"); }

 private:
  QARMathVector CurrentVector() {
    // Turns a missing axis, or the error GetDirection throws when no source gives a direction,
    // into a default vector, so the tests above can return a status instead of throwing.
    QARIPrtAxis1_var axis(QARIPrism_var(&Spec()) ? QARIPrism_var(&Spec())->GetDirection() : QARISpecObject_var());
    if (!axis) return QARMathVector();
    try {
      return axis->GetDirection();
    } catch (QARError* error) {
      // The error was thrown by pointer, so the reference is released here once it has been
      // handled.
      error->Release();
      return QARMathVector();
    }
  }
  HRESULT Record(const char* operation) {
    Spec().Host().editionEvents.push_back(operation);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtPrismFacade, QARIPrtPrism, TypeOfClass_CodeExtension, "Prism", "QARHost")
const QARFacadeRegistration<PrtPrismFacade, QARIPrtPrism> prtPrismRegistration;

// These facades add no method to the interface. What matters is that the query succeeds: obtaining
// QARIPad from a spec tells the caller that its late type is served as a pad.
#define QAR_PRISM_KIND_FACADE(Interface, LateType)                                                  \
  class Interface##Facade : public QARSpecFacade<Interface> {                                       \
    QAR_DECLARE_CLASS(Interface##Facade)                                                            \
  };                                                                                                \
  QAR_IMPLEMENT_CLASS(Interface##Facade, Interface, TypeOfClass_CodeExtension, LateType, "QARHost") \
  const QARFacadeRegistration<Interface##Facade, Interface> Interface##Registration;
QAR_PRISM_KIND_FACADE(QARIPad, "Pad")
QAR_PRISM_KIND_FACADE(QARIPocket, "Pocket")
QAR_PRISM_KIND_FACADE(QARI3DSketchedGeometry, "Sketch")
#undef QAR_PRISM_KIND_FACADE

// The designations of a picked cell: only the cells that have the geometry answer them.
template <class Cell, class Geometry, auto GeometryOf>
bool cellHas(QARBaseUnknown* extended) {
  // Succeeds when the picked object gives access to a cell, the cell is of the asked class, and
  // the geometry that GeometryOf returns is of the asked kind. A null at any of these steps ends
  // in false.
  QARIBRepAccess_var access(extended);
  auto* cell = access ? dynamic_cast<Cell*>(access->GetCell()) : nullptr;
  return cell && dynamic_cast<Geometry*>((cell->*GeometryOf)());
}

// Carries no data: being obtainable is the answer. An edge lying on a circle is refused by
// Accepts, so a selection filter asking for QARIMfLine does not match it.
class LineDesignation : public QARIMfLine {
  QAR_DECLARE_CLASS(LineDesignation)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return cellHas<QAREdge, QARLine, &QAREdge::GetCurve>(extended); }
};
QAR_IMPLEMENT_CLASS(LineDesignation, QARIMfLine, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<LineDesignation, QARIMfLine> lineDesignationRegistration;

// The counterpart for faces, accepted when the surface is a plane; a cylindrical face does not get
// this interface.
class PlaneDesignation : public QARIMfPlane {
  QAR_DECLARE_CLASS(PlaneDesignation)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return cellHas<QARFace, QARPlane, &QARFace::GetSurface>(extended); }
};
QAR_IMPLEMENT_CLASS(PlaneDesignation, QARIMfPlane, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<PlaneDesignation, QARIMfPlane> planeDesignationRegistration;

// ---------------------------------------------------------------------------------------------
// Profile tests
// ---------------------------------------------------------------------------------------------
int injectedValidity(QARSpecObject& element, int otherwise) {
  // A ProfileValidity attribute on the element overrides the result the tests compute, for
  // sketches and for planar faces alike.
  return element.HasAttribute("ProfileValidity") ? element.GetInteger("ProfileValidity") : otherwise;
}

class PrtPrismSketchFacade : public QARSpecFacade<QARIPrtPrismSketch> {
  QAR_DECLARE_CLASS(PrtPrismSketchFacade)
 public:
  HRESULT CheckValidity(int, int& code) override {
    auto* wire = dynamic_cast<QARBody*>(Spec().GetObject("Body"));
    // The order of the tests matters: the wire is checked for null and for having edges before it
    // is asked whether it closes. Four edges forming a square give PrtProfileValid; without one of
    // them the result is PrtProfileOpen, and an inactive sketch is invalid whatever its wire.
    const int computed = Spec().GetInteger("Inactive") != 0  ? PrtProfileInvalid
                         : !wire || wire->GetEdges().empty() ? PrtProfileEmpty
                         : wire->IsAClosedWire()             ? PrtProfileValid
                                                             : PrtProfileOpen;
    code = injectedValidity(Spec(), computed);
    // The code is filled in on failure too. An open or empty profile returns E_FAIL, and the
    // caller reads the code to learn which it was and whether it can go on.
    return code == PrtProfileValid ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(PrtPrismSketchFacade, QARIPrtPrismSketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<PrtPrismSketchFacade, QARIPrtPrismSketch> prismSketchRegistration;

class PlanarResultFacade : public QARSpecFacade<QARIPrtMonoDimPlanarResult> {
  QAR_DECLARE_CLASS(PlanarResultFacade)
 public:
  // The interface is refused for a face that is not planar, so holding it already implies a plane.
  // GetPlane still works the plane out again and reports a failure if there is none by then.
  static bool Accepts(QARBaseUnknown* extended) {
    QARMathPlane plane;
    return planeOfFace(QARSpecObject::From(extended), plane);
  }
  HRESULT GetPlane(QARMathPlane& plane) override { return planeOfFace(&Spec(), plane) ? S_OK : E_FAIL; }
};
QAR_IMPLEMENT_CLASS(PlanarResultFacade, QARIPrtMonoDimPlanarResult, TypeOfClass_CodeExtension, "MfRSur", "QARHost")
const QARFacadeRegistration<PlanarResultFacade, QARIPrtMonoDimPlanarResult> planarResultRegistration;

class PrismPlanarResultFacade : public QARSpecFacade<QARIPrtPrismMonoDimPlanarResult> {
  QAR_DECLARE_CLASS(PrismPlanarResultFacade)
 public:
  // Delegates to PlanarResultFacade so that both interfaces are offered on the same faces.
  // Planarity being settled here, Check finds the face valid unless a code is stored on it.
  static bool Accepts(QARBaseUnknown* extended) { return PlanarResultFacade::Accepts(extended); }
  HRESULT Check(int, int& code) override {
    code = injectedValidity(Spec(), PrtProfileValid);
    return code == PrtProfileValid ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(PrismPlanarResultFacade, QARIPrtPrismMonoDimPlanarResult, TypeOfClass_CodeExtension, "MfRSur",
                    "QARHost")
const QARFacadeRegistration<PrismPlanarResultFacade, QARIPrtPrismMonoDimPlanarResult> prismPlanarResultRegistration;

// ---------------------------------------------------------------------------------------------
// The factory
// ---------------------------------------------------------------------------------------------
int& refusedCreations() {
  // The three settings live in function statics, so they are initialized at first use, even by
  // code running before this file's globals are set up. Here 0 refuses nothing, a positive number
  // refuses that many creations, and a negative one refuses until it is changed.
  static int refused = 0;
  return refused;
}
bool& factoryAbsent() {
  static bool absent = false;
  return absent;
}
int& creationsAskingInsertion() {
  static int asking = 0;
  return asking;
}
// Puts the three settings back to their defaults when the session is reset, so that one session's
// refusals do not carry over into the next.
const bool factoryResetHooked = (QARAddSessionResetHook([] {
                                   refusedCreations() = 0;
                                   factoryAbsent() = false;
                                   creationsAskingInsertion() = 0;
                                 }),
                                 true);

bool refuseThisCreation() {
  (void)factoryResetHooked;
  // With a count of 2, two creations are refused, the count reaches 0 and the third goes through.
  // With -1 the count is not lowered, so refusal lasts.
  int& refused = refusedCreations();
  if (refused == 0) return false;
  if (refused > 0) --refused;
  return true;
}

QARSpecObject* addSubObject(QARSpecObject* father, const char* key, const char* lateType, const char* name) {
  QARSpecObject_var object = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
  // The object is linked twice: as a child, so that it can find its father (GetDirection needs
  // this to reach the profile), and as an attribute, so that it is found by its key. The attribute
  // also keeps it alive once the local handle is gone, which makes the returned raw pointer
  // usable.
  father->InsertChild(object.get());
  father->SetAttribute(key, QARBaseUnknown_var(object.get()));
  return object.get();
}

void addParameter(QARSpecObject* owner, const char* key, double value, QARParmMagnitude magnitude = QARParmLength) {
  // Adopt takes over the reference that comes with the new parameter, so nothing is left to
  // release. The key serves both as the parameter's name and as the attribute it is read from.
  owner->SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, magnitude, value)));
}

void setUpChamfer(QARSpecObject* chamfer, int contextCode) {
  chamfer->SetAttribute("ContextType", contextCode);
  // Codes 1 and 4 make the chamfer a surface. The codes are not read alike everywhere: setUpDraft
  // turns 4 into a volume.
  if (contextCode == 1 || contextCode == 4) chamfer->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
  for (const char* key : {"Length1", "Length2", "ChordalLength", "Height"}) addParameter(chamfer, key, 1.0);
  addParameter(chamfer, "Angle", 45.0, QARParmAngle);
}

void setUpDraft(QARSpecObject* draft, QARSpecObject* input, int contextCode) {
  draft->SetAttribute("ContextCode", contextCode);
  // A draft made in the volume context is a volume.
  if (contextCode == 4) draft->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  // ResultIN is set only when the preceding feature has a body; otherwise the draft is created
  // without it.
  if (input && input->GetObject("Body")) draft->SetAttribute("ResultIN", input);
  addParameter(draft, "FittedParameter", 0.0, QARParmReal);
  // The draft holds its pulling direction from the start (upward until a direction is given), so
  // that reversing it twice, as the both-sides preview does, gives the draft back as it was.
  draft->SetAttribute("PullingDirection", std::vector<double>{0.0, 0.0, 1.0});
}

}  // namespace qar_prism_facades

// The revolution's limits: a first angle of 360 degrees and a second of 0, no offset.
void QARCreateRevolLimits(QARSpecObject* revol) {
  using namespace qar_prism_facades;
  for (const char* key : {"FirstLimit", "SecondLimit"}) {
    // The key also names the limit, and its first letter tells the two apart below: F selects the
    // full turn, anything else 0 degrees.
    QARSpecObject* limit = addSubObject(revol, key, "AngularLimit", key);
    addParameter(limit, "Angle", key[0] == 'F' ? 360.0 : 0.0, QARParmAngle);
    addParameter(limit, "Offset", 0.0);
  }
}

namespace qar_prism_facades {

// Creates features in the part it extends. The creations that go through Insert place the feature
// after the current one and make it current, so successive calls build on each other. They return
// an empty handle when Insert gives nothing, and a caller has to check for that.
class PrtFactoryFacade : public QARSpecFacade<QARIPrtFactory> {
  QAR_DECLARE_CLASS(PrtFactoryFacade)
 public:
  // While the factory is set absent the part does not offer this interface at all, so the query
  // for it fails rather than the creations.
  static bool Accepts(QARBaseUnknown*) { return !factoryAbsent(); }
  QARISpecObject_var CreatePad(const QARISpecObject_var& profile) override { return CreatePrism("Pad", profile); }
  QARISpecObject_var CreatePocket(const QARISpecObject_var& profile) override { return CreatePrism("Pocket", profile); }
  QARISpecObject_var CreateShaft(const QARISpecObject_var& profile) override { return CreateRevol("Shaft", profile); }
  QARISpecObject_var CreateGroove(const QARISpecObject_var& profile) override { return CreateRevol("Groove", profile); }
  QARISpecObject_var CreateDraft() override { return CreateDraft(0); }
  // A draft builds on the result of the feature it follows (its "ResultIN").
  QARISpecObject_var CreateDraft(int contextCode) override {
    const QARIPrtPart_var part(&Spec());
    // Read before Insert, which makes the new draft the current feature. Taken afterwards, the
    // input would be the draft itself, and the draft would depend on its own result.
    QARSpecObject* input = part ? QARSpecObject::From(part->GetCurrentFeature().get()) : nullptr;
    QARSpecObject* draft = Insert("Draft");
    if (!draft) return QARISpecObject_var();
    setUpDraft(draft, input, contextCode);
    return QARISpecObject_var(draft);
  }
  QARISpecObject_var CreateEdgeFillet(int) override { return QARISpecObject_var(Insert("ConstRadEdgeFillet")); }
  QARISpecObject_var CreateChamfer(int contextCode) override {
    QARSpecObject* chamfer = Insert("Chamfer");
    if (!chamfer) return QARISpecObject_var();
    setUpChamfer(chamfer, contextCode);
    return QARISpecObject_var(chamfer);
  }
  QARISpecObject_var CreateShell(const QARListValQARISpecObject_var& faces, double inside, double outside) override {
    return QARInsertShell(Spec(), nullptr, false, faces, inside, outside);
  }
  QARISpecObject_var CreateVolumeShell(const QARISpecObject_var& volume, const QARListValQARISpecObject_var& faces,
                                       double inside, double outside) override {
    return QARInsertShell(Spec(), volume, true, faces, inside, outside);
  }
  QARISpecObject_var CreateThickness(const QARListValQARISpecObject_var& faces, double thickness) override {
    return QARInsertThickness(Spec(), nullptr, false, faces, thickness);
  }
  QARISpecObject_var CreateVolumeThickness(const QARListValQARISpecObject_var& faces, double thickness,
                                           const QARISpecObject_var& volume) override {
    return QARInsertThickness(Spec(), volume, true, faces, thickness);
  }
  QARISpecObject_var CreateRemoveFace(const QARListValQARISpecObject_var& facesToRemove,
                                      const QARListValQARISpecObject_var& facesToKeep,
                                      const QARISpecObject_var& support, int context) override {
    return QARInsertRemoveFace(Spec(), facesToRemove, facesToKeep, support, context);
  }
  QARISpecObject_var CreateThread() override {
    QARSpecObject* thread = Insert("Thread");
    if (!thread) return QARISpecObject_var();
    setUpThread(thread);
    return QARISpecObject_var(thread);
  }
  QARISpecObject_var CreateScaling(const QARISpecObject_var& reference, double ratio) override {
    return QARInsertScaling(Spec(), reference, ratio);
  }
  QARISpecObject_var CreateSplit(const QARISpecObject_var& element, int side, bool) override {
    return QARInsertSplit(Spec(), element, side, false);
  }
  QARISpecObject_var CreateVolumeSplit(const QARISpecObject_var& element, int side, bool) override {
    return QARInsertSplit(Spec(), element, side, true);
  }
  QARISpecObject_var CreateThickSurface(const QARISpecObject_var& object, int, double first, double second,
                                        int context) override {
    return QARInsertThickSurface(Spec(), object, first, second, context);
  }
  QARISpecObject_var CreateReplaceFace(const QARISpecObject_var& surface, int side) override {
    return QARInsertReplaceFace(Spec(), surface, side, false);
  }
  QARISpecObject_var CreateVolumeReplaceFace(const QARISpecObject_var& object, int side) override {
    return QARInsertReplaceFace(Spec(), object, side, true);
  }
  QARISpecObject_var CreateSewSurface(const QARISpecObject_var& surface, int) override {
    return QARInsertSewSurface(Spec(), surface, QARSewingOnBody, QARISpecObject_var());
  }
  QARISpecObject_var CreateVolumeSewSurface(int& kind, const QARISpecObject_var& support,
                                            const QARISpecObject_var& surface, int) override {
    // The kind is an output, written before the insertion, so the caller receives it even when no
    // feature comes back.
    kind = QARSewingOnVolume;
    return QARInsertSewSurface(Spec(), surface, kind, support);
  }
  QARISpecObject_var CreateSurfacicSewSurface(int& kind, const QARISpecObject_var& support,
                                              const QARISpecObject_var& surface, int) override {
    kind = QARSewingOnSurface;
    return QARInsertSewSurface(Spec(), surface, kind, support);
  }
  QARISpecObject_var CreateCloseSurface(const QARISpecObject_var& surface) override {
    return QARInsertCloseSurface(Spec(), surface, false);
  }
  QARISpecObject_var CreateVolumeCloseSurface(const QARISpecObject_var& surface, int) override {
    return QARInsertCloseSurface(Spec(), surface, true);
  }
  QARISpecObject_var CreatePatternGenerTool() override {
    // The tool is not inserted in the part and does not become the current feature. It bypasses
    // Insert, hence the refusal count as well, and the returned handle is what keeps it alive.
    QARSpecObject_var tool = QARSpecObject_var::Adopt(QARSpecObject::Create("PatternGenerTool", "GenerTool"));
    return QARISpecObject_var(tool.get());
  }

 private:
  QARISpecObject_var CreatePrism(const char* lateType, const QARISpecObject_var& profileElement) {
    QARSpecObject* prism = Insert(lateType);
    if (!prism) return QARISpecObject_var();
    addSubObject(prism, "Profile", "Profile", "Profile");
    addSubObject(prism, "Direction", "PrismDirection", "Direction");
    for (const char* key : {"FirstLimit", "SecondLimit"}) {
      QARSpecObject* limit = addSubObject(prism, key, "Limit", key);
      // FirstLimit gets 20 and SecondLimit 0, so a new prism extends 20 on one side of its profile
      // and nothing on the other.
      addParameter(limit, "Length", key[0] == 'F' ? 20.0 : 0.0);
      addParameter(limit, "Offset", 0.0);
    }
    addParameter(prism, "ThinThickness1", 1.0);
    addParameter(prism, "ThinThickness2", 0.0);
    // The sub-objects and limits are in place before the profile element is set, so whatever
    // reacts to the profile finds a complete prism.
    if (profileElement) QARIPrism_var(prism)->SetProfileElement(profileElement);
    return QARISpecObject_var(prism);
  }

  // Angles in degrees (qar/features/revol.h).
  QARISpecObject_var CreateRevol(const char* lateType, const QARISpecObject_var& profileElement) {
    QARSpecObject* revol = Insert(lateType);
    if (!revol) return QARISpecObject_var();
    addSubObject(revol, "Profile", "Profile", "Profile");
    addSubObject(revol, "Axis", "RevolAxis", "Axis");
    // Shared with code outside the factory, so that limits made elsewhere start with the same
    // angles and offsets.
    QARCreateRevolLimits(revol);
    addParameter(revol, "ThinThickness1", 1.0);
    addParameter(revol, "ThinThickness2", 0.0);
    if (profileElement) QARIRevol_var(revol)->SetProfileElement(profileElement);
    return QARISpecObject_var(revol);
  }

  QARSpecObject* Insert(const char* lateType) { return QARInsertFactoryFeature(Spec(), lateType); }
};
QAR_IMPLEMENT_CLASS(PrtFactoryFacade, QARIPrtFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<PrtFactoryFacade, QARIPrtFactory> factoryRegistration;

// ---------------------------------------------------------------------------------------------
// The cycle finder
// ---------------------------------------------------------------------------------------------
bool reaches(QARSpecObject* from, const QARSpecObject* target, std::set<const QARSpecObject*>& visited) {
  // An object already visited is not explored again. This ends the search on loops that do not
  // pass through the target, and keeps an object shared by many features from being walked
  // repeatedly.
  if (!visited.insert(from).second) return false;
  auto follow = [&](const QARBaseUnknown_var& value) {
    QARSpecObject* next = QARSpecObject::From(value.get());
    // The target is compared when a reference leads to it, not on entry. A search started from the
    // target itself therefore succeeds only if a chain of references comes back to it.
    return next && (next == target || reaches(next, target, visited));
  };
  for (const auto& [key, value] : from->GetOwnAttributes()) {
    if (key.starts_with("_")) continue;  // the host's bookkeeping, not the model's dependencies
    // Single references and lists of references are followed, and other values are skipped.
    // Sub-objects such as limits and profiles are covered because addSubObject stores them as
    // attributes too.
    if (const auto* object = std::get_if<QARBaseUnknown_var>(&value); object && follow(*object)) return true;
    if (const auto* list = std::get_if<QARSpecObjectList>(&value))
      for (const auto& item : *list)
        if (follow(item)) return true;
  }
  return false;
}

}  // namespace qar_prism_facades

namespace {

// Numbered after the features of its kind in the part, counted by the tree's index.
QARSpecObject_var countedIn(const QARSpecObject& partObject, const char* lateType) {
  // Counted before the feature is inserted, so it does not count itself: in a part with two pads
  // the next one is named Pad.3.
  const std::string name =
      std::string(lateType) + "." + std::to_string(partObject.CountDescendantsOfType(lateType) + 1);
  return QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name.c_str()));
}

// A new feature into a tool of the part, after the part's current feature when it lies there,
// made current.
QARSpecObject* insertAfterCurrent(QARSpecObject& partObject, QARSpecObject& into, const char* lateType) {
  // The handle is used without a check, so callers must have made sure that the object is a part,
  // as both callers below do.
  QARIPrtPart_var part(&partObject);
  QARSpecObject_var feature = countedIn(partObject, lateType);
  QARSpecObject* current = QARSpecObject::From(part->GetCurrentFeature().get());
  // Positions count from 1, and 0 stands for a current feature that is missing or lies in another
  // tool. A current feature at position 2 puts the new one at 3, ahead of those that followed it.
  const int position = current ? into.GetChildPosition(current) : 0;
  into.InsertChild(feature.get(), position > 0 ? position + 1 : 0);
  part->SetCurrentFeature(QARISpecObject_var(feature.get()));
  return feature.get();
}

}  // namespace

QARSpecObject* QARInsertFactoryFeature(QARSpecObject& partObject, const char* lateType) {
  // Tested before anything is created, so a refused creation leaves the part as it was. It uses up
  // one refusal even if the part has no current tool.
  if (qar_prism_facades::refuseThisCreation()) return nullptr;
  QARIPrtPart_var part(&partObject);
  QARSpecObject* tool = part ? QARSpecObject::From(part->GetCurrentTool().get()) : nullptr;
  if (!tool) return nullptr;
  QARSpecObject* feature = insertAfterCurrent(partObject, *tool, lateType);
  // Consulted once the feature exists, so a creation that failed does not use up a request. As
  // with refusals, a positive count runs down and a negative one stays in force.
  if (int& asking = qar_prism_facades::creationsAskingInsertion(); asking != 0) {
    if (asking > 0) --asking;
    feature->SetAttribute("InsertMode", 1);
  }
  return feature;
}

QARSpecObject* QARInsertFunctionalFeature(QARSpecObject& body, const char* lateType) {
  QARSpecObject* partObject = body.GetPartObject();
  // The feature goes into the given body instead of the part's current tool, and neither the
  // refusals nor the insertion requests apply here. Null is returned when the body belongs to no
  // part.
  if (!partObject || !QARIPrtPart_var(partObject)) return nullptr;
  return insertAfterCurrent(*partObject, body, lateType);
}

QARSpecObject_var QARNewCountedFeature(const QARSpecObject& within, const char* lateType) {
  const QARSpecObject* partObject = within.GetPartObject();
  // The feature is created but not inserted, so the returned handle owns it. Outside a part there
  // is nothing to count, and the number is 1.
  return partObject ? countedIn(*partObject, lateType)
                    : QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, (std::string(lateType) + ".1").c_str()));
}

// Takes the count described at refusedCreations, replacing what was left of an earlier one; 0
// lifts the refusal.
void QARPrtFactoryControl::RefuseNextCreations(int count) { qar_prism_facades::refusedCreations() = count; }
void QARPrtFactoryControl::SetFactoryAbsent(bool absent) { qar_prism_facades::factoryAbsent() = absent; }
void QARPrtFactoryControl::AskInsertionOfNextCreations(int count) {
  qar_prism_facades::creationsAskingInsertion() = count;
}

HRESULT QARGetElementDirection(QARBaseUnknown* element, QARMathVector& direction) {
  // A geometric line or plane is its own direction: the line's, the plane's normal.
  if (QARHandle<QARLine> line{element}) {
    direction = line->GetMathLine().GetDirection();
    return S_OK;
  }
  if (QARHandle<QARPlane> plane{element}) {
    direction = plane->GetMathPlane().GetNormal();
    return S_OK;
  }
  // Anything else must have cells. They are searched in order, and the first face or straight edge
  // decides; curved edges and other cells are passed over. If none fits, E_FAIL is returned and
  // the direction is left unchanged.
  QARIMfBRep_var brep(element);
  if (!brep) return E_FAIL;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i) {
    QARIBRepAccess_var access(cells[i].get());
    QARCell* cell = access ? access->GetCell() : nullptr;
    if (auto* face = dynamic_cast<QARFace*>(cell)) {
      // The normal is taken at the point the face supplies, so on a curved face it holds for that
      // point and not for the face as a whole.
      direction = face->GetNormal(face->GetPoint());
      return S_OK;
    }
    auto* edge = dynamic_cast<QAREdge*>(cell);
    if (auto* line = edge ? dynamic_cast<QARLine*>(edge->GetCurve()) : nullptr) {
      direction = line->GetMathLine().GetDirection();
      return S_OK;
    }
  }
  return E_FAIL;
}

int QARUpdateFindCycle(QARBaseUnknown* feature, QARBaseUnknown* candidate) {
  (void)prismFamiliesDeclared;
  using qar_prism_facades::reaches;
  QARSpecObject* spec = QARSpecObject::From(feature);
  if (!spec) return 0;
  std::set<const QARSpecObject*> visited;
  // A loop already running through the feature is reported whatever the candidate is.
  if (reaches(spec, spec, visited)) return 1;
  QARSpecObject* added = QARSpecObject::From(candidate);
  visited.clear();
  // The candidate would close a loop if it is the feature itself or already depends on it. A draft
  // whose ResultIN is a pad, proposed as an input of that pad, gives 1; no candidate gives 0.
  return added && (added == spec || reaches(added, spec, visited)) ? 1 : 0;
}

bool QARPrtPrismRefusesPreview(QARBaseUnknown* feature) {
  // When the host's own facade would answer, its profile test is applied directly and no facade is
  // built. The cast relies on that facade extending spec objects.
  if (QARHostFacadeAnswers(feature, qar_prism_facades::PrtPrismFacade::MetaObject()->GetLateType()))
    return !qar_sketch_based::FirstProfileElement(static_cast<QARSpecObject*>(feature));
  const QARIPrtPrism_var prism(feature);
  // Another implementation decides through its own CanBePreviewed. A feature that is not a prism
  // gives an empty handle and is not refused.
  return prism && prism->CanBePreviewed() == 0;
}

// Fillets and their limiting elements: their late types, the facades over their attributes, the
// part's creation of fillets, the sharpness test and the fillets' automation objects (the fillet's
// performs what a replayed "put_FilletTrimSupport" asks).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FactoryInsertion.h"
#include "FeatureInsertion.h"
#include "SameElement.h"
#include "qar/brep.h"
#include "qar/commandheader.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_INTERFACE(OrvekFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFilletFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSetBack, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalFilletMaker, QARBaseUnknown)

namespace {

// Declared before the facades of this file are registered for them.
const bool filletFamiliesDeclared = [] {
  // Objects at namespace scope in one source file are initialized in the order they are written,
  // so this lambda runs before the registrations further down as long as it stands above them. The
  // bool it returns has no reader; it exists to give the calls a place to run.
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Blend", "SpecObject", "blend");
  QARDeclareFeatureFamily("SetBack", "SpecObject", "setBack");
  // FilletDefinitionFacades.cpp declares this family too. The language fixes no order between the
  // globals of two source files, so each file declares the family ahead of its own registrations
  // instead of counting on the other.
  QARDeclareFeatureFamily("LimitingElement", "SpecObject", "limitingElement");
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIFillet, QARIFillet_MEMBERS, "Fillet")
QAR_IMPLEMENT_FACADE(QARIPrtLimitingElement, QARIPrtLimitingElement_MEMBERS, "LimitingElement")
QAR_IMPLEMENT_FACADE(QARIFilletBoundary, QARIFilletBoundary_MEMBERS, "Fillet")
QAR_IMPLEMENT_FACADE(QARIPrtFunctionalFillet, QARIPrtFunctionalFillet_MEMBERS, "FunctionalEdgeFillet")
QAR_IMPLEMENT_FACADE(QARIPrtFunctionalFaceFillet, QARIPrtFunctionalFaceFillet_MEMBERS, "FunctionalFaceFillet")
QAR_IMPLEMENT_FACADE(QARIPrtFunctionalTritangentFillet, QARIPrtFunctionalTritangentFillet_MEMBERS,
                     "FunctionalTritangentFillet")
QAR_IMPLEMENT_INTERFACE(QARIPrtFaceFillet, QARBaseUnknown)

class PrtFaceFilletFacade : public QARSpecFacade<QARIPrtFaceFillet> {
  // The facade has no fields of its own: each getter reads an attribute of the fillet's spec
  // object and each setter writes one, so two facades on the same fillet see the same values.
  QAR_DECLARE_CLASS(PrtFaceFilletFacade)
 public:
  int GetConic() override { return Spec().GetInteger("Conic"); }
  HRESULT SetConic(int on) override { return qar_facade::Int::Set(Spec(), "Conic", on); }
  QARIQvoParm_var GetConicParameter() override { return QARIQvoParm_var(Spec().GetObject("ConicParameter")); }
  QARIQvoParm_var GetRadiusParameter() override { return QARIQvoParm_var(Spec().GetObject("Radius")); }
  QARListValQARISpecObject_var GetKeepEdges() override {
    // The list is built anew for each call. Appending to it leaves the fillet as it was; a change
    // goes through AddKeepEdges or WithdrawKeepEdges, which write the attribute back.
    QARListValQARISpecObject_var edges;
    for (const auto& edge : Spec().GetObjectList("KeepEdges")) edges.Append(QARISpecObject_var(edge.get()));
    return edges;
  }
  QARISpecObject_var GetHoldCurve() override { return qar_facade::Spec::Get(Spec(), "HoldCurve"); }
  QARISpecObject_var GetSpine() override { return qar_facade::Spec::Get(Spec(), "Spine"); }
  QARISpecObject_var GetNearPoint() override { return qar_facade::Spec::Get(Spec(), "NearPoint"); }
  HRESULT SetHoldCurve(const QARISpecObject_var& curve) override {
    return qar_facade::Spec::Set(Spec(), "HoldCurve", curve);
  }
  HRESULT SetSpine(const QARISpecObject_var& spine) override { return qar_facade::Spec::Set(Spec(), "Spine", spine); }
  HRESULT SetNearPoint(const QARISpecObject_var& point) override {
    return qar_facade::Spec::Set(Spec(), "NearPoint", point);
  }
  HRESULT AddKeepEdges(const QARListValQARISpecObject_var& edges) override {
    // The held list is read, extended and written back whole. Null entries are skipped, and so is
    // an edge object already held: with A and B kept, adding B and C leaves A, B, C. The test here
    // is on the object itself, while WithdrawKeepEdges compares with SameElement.
    QARListValQARBaseUnknown_var kept = qar_facade::List::Get(Spec(), "KeepEdges");
    for (int i = 1; i <= edges.Size(); ++i)
      if (edges[i] && !kept.Locate(QARBaseUnknown_var(edges[i].get()))) kept.Append(QARBaseUnknown_var(edges[i].get()));
    return qar_facade::List::Set(Spec(), "KeepEdges", kept);
  }
  // A replay featurizes the edge it withdraws anew: the kept edge on the same cells leaves too.
  HRESULT WithdrawKeepEdges(const QARListValQARISpecObject_var& edges) override {
    // Positions count from 1 and are walked from the last down, because a removal shifts the later
    // entries. With four kept edges, removing the third moves the fourth to position 3, which has
    // been examined already; an upward walk would skip it. The walk goes on after a match, so
    // several kept edges matching one withdrawn edge leave together. A withdrawn edge that matches
    // nothing is no error.
    QARListValQARBaseUnknown_var kept = qar_facade::List::Get(Spec(), "KeepEdges");
    for (int i = 1; i <= edges.Size(); ++i)
      for (int at = kept.Size(); at >= 1; --at)
        if (SameElement(kept[at].get(), edges[i].get())) kept.RemovePosition(at);
    return qar_facade::List::Set(Spec(), "KeepEdges", kept);
  }
};
QAR_IMPLEMENT_CLASS(PrtFaceFilletFacade, QARIPrtFaceFillet, TypeOfClass_CodeExtension, "FaceFillet", "QARHost")
const QARFacadeRegistration<PrtFaceFilletFacade, QARIPrtFaceFillet> prtFaceFilletRegistration;

QARISpecObject_var QARAddFilletLimitingElement(const QARISpecObject_var& fillet, const QARISpecObject_var& element) {
  // The same fillet is needed in two views: the facade for its list of limiting elements, the spec
  // object to take the new child.
  QARIFillet_var limited(fillet);
  QARSpecObject* spec = QARSpecObject::From(fillet.get());
  if (!limited || !spec || !element) return nullptr;
  QARListValQARBaseUnknown_var limits = limited->GetLimitingElements();
  // The rank is the number of limits held plus one: a fillet with two gets "Limiting element.3".
  const std::string name = "Limiting element." + std::to_string(limits.Size() + 1);
  auto limit = QARSpecObject_var::Adopt(QARSpecObject::Create("LimitingElement", name.c_str()));
  // The limit becomes a child before it is listed, so a refused insertion returns null with the
  // fillet's list still as it was.
  if (FAILED(spec->InsertChild(limit.get()))) return nullptr;
  QARIPrtLimitingElement_var(limit.get())->SetElement(element);
  QARIPrtLimitingSide_var(limit.get())->SetSide(0);
  // Appending changes the local list; the fillet holds the new limit in its list once
  // SetLimitingElements has written it back.
  limits.Append(QARBaseUnknown_var(limit.get()));
  limited->SetLimitingElements(limits);
  return QARISpecObject_var(limit.get());
}

namespace {
// The cells an element designates in its support's result, with that support.
std::vector<const void*> DesignatedCells(const QARISpecObject_var& element) {
  // The result is a key to compare by address. It is empty for an element without a BRep view,
  // holds the support alone when no access is found, and otherwise the support followed by the
  // cells in access order. Two elements with the same cells in a different order give different
  // keys.
  std::vector<const void*> cells;
  QARIMfBRep_var brep(element.get());
  if (!brep) return cells;
  cells.push_back(brep->GetSupport().get());
  QARListValQARBaseUnknown_var accesses;
  brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access = QARIBRepAccess_var(accesses[i].get())) cells.push_back(access->GetCell());
  return cells;
}
}  // namespace

HRESULT IsLimitingElementValid(const QARISpecObject_var& fillet, const QARISpecObject_var& element) {
  // Both handles are brought back to their spec object before comparing, since two interfaces of
  // one object need not have the same address. S_FALSE is a success code: a caller has to compare
  // the result with S_OK, as SUCCEEDED would also let a refused element through.
  if (!fillet || !element || QARSpecObject::From(fillet.get()) == QARSpecObject::From(element.get())) return S_FALSE;
  QARIFaceFillet_var faces(fillet);
  if (!faces) return S_OK;
  const std::vector<const void*> cells = DesignatedCells(element);
  // The support takes the first place, so fewer than two entries means that no cell is designated.
  // Such an element cannot be one of the fillet's faces and is accepted without comparing.
  if (cells.size() < 2) return S_OK;
  // An element is refused when its support and its cells match those of either face being
  // filleted. The same cell under another support is a different key and passes.
  for (const QARISpecObject_var& face : {faces->GetFirstFace(), faces->GetSecondFace()})
    if (face && DesignatedCells(face) == cells) return S_FALSE;
  return S_OK;
}

QAR_IMPLEMENT_INTERFACE(QARIFilletInputTest, QARBaseUnknown)

namespace {
// The feature whose result holds the picked cell: the nearest father of the leaf with a 3D
// behaviour.
QARSpecObject* OwnerOf(QARPathElement* picked) {
  // The leaf sits at index GetSize() - 1 and is the picked cell itself, so the search starts one
  // above it and climbs to the root. In a path of three it looks at index 1, then 0; a path
  // holding just the leaf gives null.
  if (!picked) return nullptr;
  for (int i = picked->GetSize() - 2; i >= 0; --i)
    if (QARIMf3DBehavior_var((*picked)[i])) return QARSpecObject::From((*picked)[i]);
  return nullptr;
}

// The body (a mechanical tool) feature lies in; null for none.
QARSpecObject* bodyOfFeature(QARSpecObject* feature) {
  // The climb starts at the father, so a body passed in is not its own answer: the result is the
  // body around it, if there is one. LiesInBody relies on this to move outward.
  for (QARSpecObject* father = feature ? feature->GetFatherObject() : nullptr; father;
       father = father->GetFatherObject())
    if (QARIMechanicalTool_var(father)) return father;
  return nullptr;
}

// Whether owner lies in body, or in a body the boolean operations bring into it.
bool LiesInBody(QARSpecObject* owner, const QARSpecObject* body) {
  constexpr int kDeepestNesting = 64;  // a cycle of operated bodies ends the climb
  // Suppose owner lies in body B and an operation in body A brings B in. The first turn compares B
  // with A and fails, takes the operation that uses B, and finds A as the body of that operation;
  // the second turn matches. A body that no operation uses ends the loop with false, as does an
  // owner outside any body.
  QARSpecObject* at = bodyOfFeature(owner);
  for (int depth = 0; at && depth < kDeepestNesting; ++depth) {
    if (at == body) return true;
    const QARISpecObject_var operation = QARIMechanicalTool_var(at)->GetBooleanOperationOfSolidTool();
    at = operation ? bodyOfFeature(QARSpecObject::From(operation.get())) : nullptr;
  }
  return false;
}

// A surface, or a feature of a geometrical set, gives surface inputs; any other feature solid ones.
bool GivesSurfaceInputs(QARSpecObject* feature) {
  // The handle is used without a test, so feature must be non-null and have a 3D behaviour. What
  // OwnerOf returns meets this once null is ruled out, which BehavesAsFillet does before calling.
  if (QARIMf3DBehavior_var(feature)->IsASurface() == S_OK) return true;
  // The immediate father alone is looked at, so a feature counts as lying in a geometrical set
  // when it is a direct child of one.
  QARSpecObject* father = QARSpecObject::From(feature->GetFather().get());
  return father && father->IsSubTypeOf("GeometricalSet");
}
}  // namespace

class FilletInputTestFacade : public QARSpecFacade<QARIFilletInputTest> {
  QAR_DECLARE_CLASS(FilletInputTestFacade)
 public:
  // A fillet of a body takes the solids of its body's shape only, not those of another body.
  bool AcceptsInput(QARPathElement* picked) override {
    // This has to come first: it refuses a pick with no owner, and the lines below hand the owner
    // to GivesSurfaceInputs, which dereferences it.
    if (!BehavesAsFillet(picked)) return false;
    const QARSpecObject* body = bodyOfFeature(&Spec());
    QARSpecObject* owner = OwnerOf(picked);
    // The body matters for solid inputs alone. A fillet outside any body, or one picking a surface
    // input, takes the pick wherever it lies.
    return !body || GivesSurfaceInputs(owner) || LiesInBody(owner, body);
  }
  // The test on the kind of input is applied here without the one on the body. A solid of an
  // unrelated body therefore gets S_OK from this method and false from AcceptsInput.
  HRESULT TestInputStatus(QARPathElement* picked) override { return BehavesAsFillet(picked) ? S_OK : E_FAIL; }

 private:
  bool BehavesAsFillet(QARPathElement* picked) {
    QARSpecObject* owner = OwnerOf(picked);
    const QARIMf3DBehavior_var fillet(&Spec());
    if (!owner || !fillet) return false;
    // Both sides are booleans, so a surface fillet goes with surface inputs and a solid fillet
    // with solid ones; a mixed pair is refused either way.
    return GivesSurfaceInputs(owner) == (fillet->IsASurface() == S_OK);
  }
};
QAR_IMPLEMENT_CLASS(FilletInputTestFacade, QARIFilletInputTest, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<FilletInputTestFacade, QARIFilletInputTest> filletInputTestRegistration;

QAR_IMPLEMENT_FACADE(QARIMfIntersectionEdge, QARIMfIntersectionEdge_MEMBERS, "MfIntersectionEdge")
QAR_IMPLEMENT_FACADE(QARIPrtEdgeFilletOptions, QARIPrtEdgeFilletOptions_MEMBERS, "EdgeFillet")
QAR_IMPLEMENT_FACADE(QARIFaceFillet, QARIFaceFillet_MEMBERS, "FaceFillet")
QAR_IMPLEMENT_FACADE(QARITritangentFillet, QARITritangentFillet_MEMBERS, "TritangentFillet")

namespace {

// A face whose normals at the edge's middle differ from the other's by more than this angle
// (radians) meets it sharply.
constexpr double kSmoothAngle = 1e-6;

bool isSharpEdge(const QAREdge& edge) {
  const std::vector<QARFace*>& faces = edge.GetFaces();
  // An edge with a single face, such as the border of an open surface, has no second normal to
  // compare and counts as not sharp. Where more than two faces meet, the first two decide.
  if (faces.size() < 2) return false;
  const QARMathPoint middle = edge.GetPoint();
  const QARMathDirection first = faces[0]->GetNormal(middle);
  const QARMathDirection second = faces[1]->GetNormal(middle);
  const double cosine = first * second;
  // Rounding can push the cosine of two unit vectors slightly past 1 or -1, where acos gives NaN.
  // NaN compares false with the limit, so without the clamp two opposite normals could pass for
  // smooth. Perpendicular normals give cosine 0 and an angle of about 1.57, which is sharp. A
  // cosine one rounding step below 1 gives about 1.5e-8, still under the limit.
  return std::acos(std::clamp(cosine, -1.0, 1.0)) > kSmoothAngle;
}

}  // namespace

namespace {
// The spec objects of the list attribute key.
QARListValQARISpecObject_var SpecObjectsOf(QARSpecObject& spec, const char* key) {
  QARListValQARISpecObject_var objects;
  const QARListValQARBaseUnknown_var held = qar_facade::List::Get(spec, key);
  for (int i = 1; i <= held.Size(); ++i) objects.Append(QARISpecObject_var(held[i]));
  return objects;
}
}  // namespace

HRESULT QARBlendSetBacks(QARSpecObject& feature, int index, QARListValQARISpecObject_var& setbacks, int& kind) {
  const QARListValQARBaseUnknown_var blends = qar_facade::List::Get(feature, "Blends");
  // The index counts from 1, like the list. On a refusal neither setbacks nor kind has been
  // touched.
  if (index < 1 || index > blends.Size()) return E_INVALIDARG;
  QARSpecObject* blend = QARSpecObject::From(blends[index].get());
  if (!blend) return E_INVALIDARG;
  kind = blend->GetInteger("Kind");
  // The setbacks are appended to what the caller's list already holds, so a caller who wants those
  // of this blend alone passes an empty list. They are the objects that MakeBlend stores under
  // "SetBacks".
  setbacks.Append(SpecObjectsOf(*blend, "SetBacks"));
  return S_OK;
}

// Returns 1 for a sharp edge between two faces, 2 for an edge with any other number of faces, and
// 0 for a smooth edge or a cell that is no edge. A null cell also gives 0, since dynamic_cast
// passes null through.
int QARFilletEdgeCheck(const QARCell* cell) {
  const auto* edge = dynamic_cast<const QAREdge*>(cell);
  if (!edge) return 0;
  // The face count is tested before the angle, so a border edge is reported as 2 here, whereas
  // QARIsBrepSharp just answers false for it.
  if (edge->GetFaces().size() != 2) return 2;
  return isSharpEdge(*edge) ? 1 : 0;
}

// One sharp edge is enough to make a face sharp. A vertex, any other cell or null is not.
bool QARIsBrepSharp(const QARCell* cell) {
  if (const auto* edge = dynamic_cast<const QAREdge*>(cell)) return isSharpEdge(*edge);
  if (const auto* face = dynamic_cast<const QARFace*>(cell)) {
    for (const QAREdge* edge : face->GetEdges())
      if (isSharpEdge(*edge)) return true;
  }
  return false;
}

namespace qar_facades {

class QARAutomationFillet : public QARSpecFacade<OrvekFillet> {
  QAR_DECLARE_CLASS(QARAutomationFillet)
 public:
  HRESULT put_FilletTrimSupport(int mode) override {
    // The call goes through the QARIFillet facade of the same object, so a replayed mode is stored
    // by the same setter as one set through that interface.
    QARIFillet_var fillet(&Spec());
    return fillet ? fillet->SetTrimSupport(mode) : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationFillet, OrvekFillet, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<QARAutomationFillet, OrvekFillet> filletAutomationRegistration;

class QARPrtFilletPoints : public QARSpecFacade<QARIPrtFillet> {
  QAR_DECLARE_CLASS(QARPrtFilletPoints)
 public:
  QARListValQARISpecObject_var GetLimitingPoints() override { return SpecObjectsOf(Spec(), kKey); }
  HRESULT AddLimitingPoint(const QARISpecObject_var& point) override {
    // There is no test for a point already held: adding it twice lists it twice, and
    // RemoveLimitingPoint then takes both entries out.
    QARListValQARBaseUnknown_var held = qar_facade::List::Get(Spec(), kKey);
    held.Append(QARBaseUnknown_var(point.get()));
    return qar_facade::List::Set(Spec(), kKey, held);
  }
  HRESULT RemoveLimitingPoint(const QARISpecObject_var& point) override {
    const QARListValQARBaseUnknown_var held = qar_facade::List::Get(Spec(), kKey);
    // The entries to keep are gathered in a second list, and nothing is written until both lists
    // are known. A point found in neither then leaves the fillet unchanged.
    QARListValQARBaseUnknown_var kept;
    for (int i = 1; i <= held.Size(); ++i)
      if (QARSpecObject::From(held[i].get()) != QARSpecObject::From(point.get())) kept.Append(held[i]);
    // The limiting elements that designate the point go with it: the point no longer limits.
    const QARListValQARBaseUnknown_var limits = qar_facade::List::Get(Spec(), kLimitsKey);
    QARListValQARBaseUnknown_var keptLimits;
    for (int i = 1; i <= limits.Size(); ++i) {
      QARIPrtLimitingElement_var limit(limits[i].get());
      // A limit that designates no element, or an entry that is no limiting element, is kept: it
      // cannot refer to the point being removed.
      const QARISpecObject_var element = limit ? limit->GetElement() : nullptr;
      if (!element || QARSpecObject::From(element.get()) != QARSpecObject::From(point.get()))
        keptLimits.Append(limits[i]);
    }
    // Equal sizes mean that nothing was dropped. The removal fails when the point is in neither
    // list; a point that a limiting element designates without being among the limiting points is
    // still a success.
    if (kept.Size() == held.Size() && keptLimits.Size() == limits.Size()) return E_FAIL;
    if (keptLimits.Size() != limits.Size()) qar_facade::List::Set(Spec(), kLimitsKey, keptLimits);
    return qar_facade::List::Set(Spec(), kKey, kept);
  }

 private:
  static constexpr const char* kKey = "LimitingPoints";
  static constexpr const char* kLimitsKey = "LimitingElements";
};
QAR_IMPLEMENT_CLASS(QARPrtFilletPoints, QARIPrtFillet, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<QARPrtFilletPoints, QARIPrtFillet> filletPointsRegistration;

class QARPrtSetBackFacade : public QARSpecFacade<QARIPrtSetBack> {
  QAR_DECLARE_CLASS(QARPrtSetBackFacade)
 public:
  // S_OK does not tell whether the setback has a point and a distance, so a caller tests both
  // handles. They are the "Point" and "Distance" attributes MakeBlend fills in.
  HRESULT GetSetBack(QARISpecObject_var& point, QARIQvoParm_var& distance) override {
    point = QARISpecObject_var(Spec().GetObject("Point"));
    distance = QARIQvoParm_var(Spec().GetObject("Distance"));
    return S_OK;
  }
  HRESULT SetSetBack(double& value, int mode, int option) override {
    QARIQvoParm_var distance(Spec().GetObject("Distance"));
    if (!distance || mode != 1 || option != 0) return E_FAIL;
    // The existing parameter is given a new value and not replaced: MakeBlend hands this same
    // parameter to the setback and to its PointOnEdge, and a new one set here would reach the
    // setback alone.
    return distance->Valuate(value);
  }
};
QAR_IMPLEMENT_CLASS(QARPrtSetBackFacade, QARIPrtSetBack, TypeOfClass_CodeExtension, "SetBack", "QARHost")
const QARFacadeRegistration<QARPrtSetBackFacade, QARIPrtSetBack> setBackRegistration;

// What every fillet made by a factory or a functional body's maker starts with: the context it is
// made in (a surface in the shape and volume contexts), the feature whose result it is built on,
// the datum mode the user asked for, and, for an edge fillet, the implicit cliff edges allowed (a
// new fillet runs over the edges of its faces; only an older one may not).
static QARISpecObject_var SetUpFillet(QARSpecObject* fillet, int contextCode, const QARISpecObject_var& feature) {
  // A null fillet is passed on as a null handle, so the factory can hand over the result of the
  // insertion untested. The With... helpers below then find no facade on it and return it as it
  // came.
  if (!fillet) return QARISpecObject_var();
  fillet->SetAttribute("ContextCode", contextCode);
  if (fillet->IsSubTypeOf("ConstRadEdgeFillet") || fillet->IsSubTypeOf("VarRadEdgeFillet"))
    fillet->SetAttribute("ImplicitMode", 1);
  if (contextCode == 1 || contextCode == 4) fillet->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
  // With no feature given, "ResultIN" is left unset; the context-only creations of the factory
  // take this way.
  if (feature) fillet->SetAttribute("ResultIN", QARSpecObject::From(feature.get()));
  if (const QARCommandHeader* mode = QARCommandHeader::GetHeaderFromList("QARFormvaneDatumMode", 1);
      mode && mode->IsChecked())
    fillet->SetAttribute("DatumMode", 1);
  return QARISpecObject_var(fillet);
}

// The fillet comes back in every case, so the helper can wrap the creation in one expression. When
// the handle has no face fillet facade, the faces and radius are left aside.
static QARISpecObject_var WithFaces(const QARISpecObject_var& fillet, const QARISpecObject_var& first,
                                    const QARISpecObject_var& second, double radius) {
  if (QARIFaceFillet_var faces = QARIFaceFillet_var(fillet)) {
    faces->SetFirstFace(first);
    faces->SetSecondFace(second);
    faces->SetRadius(radius);
  }
  return fillet;
}

static QARISpecObject_var WithSupports(const QARISpecObject_var& fillet, const QARISpecObject_var& first,
                                       const QARISpecObject_var& second, const QARISpecObject_var& toRemove) {
  if (QARITritangentFillet_var faces = QARITritangentFillet_var(fillet)) {
    faces->SetFirstSupport(first);
    faces->SetSecondSupport(second);
    faces->SetFaceToRemove(toRemove);
  }
  return fillet;
}

static QARISpecObject_var WithRadius(const QARISpecObject_var& fillet, double radius) {
  if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(fillet)) edge->SetRadius(radius);
  return fillet;
}

class QARFilletFactory : public QARSpecFacade<QARIPrtFilletFactory> {
  QAR_DECLARE_CLASS(QARFilletFactory)
 public:
  QARISpecObject_var CreateConstRadEdgeFillet(int contextCode) override {
    return Made("ConstRadEdgeFillet", contextCode);
  }
  // The two unnamed arguments are not used: the fillet gets its radius and the feature it builds
  // on, and its edges have to be set afterwards by the caller.
  QARISpecObject_var CreateShapeConstRadEdgeFillet(const QARISpecObject_var&, const QARISpecObject_var&, double radius,
                                                   const QARISpecObject_var& feature) override {
    return WithRadius(Made("ConstRadEdgeFillet", kShape, feature), radius);
  }
  QARISpecObject_var CreateVarRadEdgeFillet(int contextCode) override { return Made("VarRadEdgeFillet", contextCode); }
  // As above, the unnamed arguments have no effect, the integer included; no radius is set either.
  QARISpecObject_var CreateShapeVarRadEdgeFillet(const QARISpecObject_var&, const QARISpecObject_var&, int,
                                                 const QARISpecObject_var& feature) override {
    return Made("VarRadEdgeFillet", kShape, feature);
  }
  // The solid and surface variants differ in the context code alone: 0 leaves "Behavior" unset in
  // SetUpFillet, while kShape makes it a surface.
  QARISpecObject_var CreateSolidFaceFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                           double radius, const QARISpecObject_var& feature) override {
    return WithFaces(Made("FaceFillet", 0, feature), first, second, radius);
  }
  QARISpecObject_var CreateSurfaceFaceFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                             double radius, const QARISpecObject_var& feature) override {
    return WithFaces(Made("FaceFillet", kShape, feature), first, second, radius);
  }
  QARISpecObject_var CreateSolidTritangentFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                 const QARISpecObject_var& toRemove,
                                                 const QARISpecObject_var& feature) override {
    return WithSupports(Made("TritangentFillet", 0, feature), first, second, toRemove);
  }
  QARISpecObject_var CreateSurfaceTritangentFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                   const QARISpecObject_var& toRemove,
                                                   const QARISpecObject_var& feature) override {
    return WithSupports(Made("TritangentFillet", kShape, feature), first, second, toRemove);
  }

 private:
  static constexpr int kShape = 1;

  // The fillet of lateType in the context given, built on feature's result when given.
  QARISpecObject_var Made(const char* lateType, int contextCode, const QARISpecObject_var& feature = {}) {
    return SetUpFillet(QARInsertFactoryFeature(Spec(), lateType), contextCode, feature);
  }
};
QAR_IMPLEMENT_CLASS(QARFilletFactory, QARIPrtFilletFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARFilletFactory, QARIPrtFilletFactory> filletFactoryRegistration;

// A functional body's maker: each functional fillet holds, as its child, the fillet it makes.
class QARFunctionalFilletMaker : public QARSpecFacade<QARIPrtFunctionalFilletMaker> {
  QAR_DECLARE_CLASS(QARFunctionalFilletMaker)
 public:
  QARISpecObject_var CreateFunctionalFillet(int contextCode) override {
    // The lambda captures by reference, contextCode included. That holds because Made calls it
    // before returning and does not keep it.
    return Made("FunctionalEdgeFillet",
                [&](QARSpecObject* functional) { return Held(functional, "ConstRadEdgeFillet", contextCode); });
  }
  QARISpecObject_var CreateFunctionalVarFillet(int contextCode) override {
    return Made("FunctionalEdgeFillet",
                [&](QARSpecObject* functional) { return Held(functional, "VarRadEdgeFillet", contextCode); });
  }
  QARISpecObject_var CreateFunctionalFaceFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                double radius, const QARISpecObject_var& feature,
                                                int contextCode) override {
    return Made("FunctionalFaceFillet", [&](QARSpecObject* functional) {
      return WithFaces(Held(functional, "FaceFillet", contextCode, feature), first, second, radius);
    });
  }
  QARISpecObject_var CreateFunctionalTritangentFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                      const QARISpecObject_var& toRemove,
                                                      const QARISpecObject_var& feature, int contextCode) override {
    return Made("FunctionalTritangentFillet", [&](QARSpecObject* functional) {
      return WithSupports(Held(functional, "TritangentFillet", contextCode, feature), first, second, toRemove);
    });
  }
  // The functional chamfer holds its chamfer as its child, under its own key.
  QARISpecObject_var CreateFunctionalChamfer(int contextCode) override {
    // The functional feature is inserted first because the chamfer is counted in it and becomes
    // its child. If the insertion gives null, nothing else is made.
    QARSpecObject* functional = QARInsertFunctionalFeature(Spec(), "FunctionalChamfer");
    if (!functional) return QARISpecObject_var();
    QARSpecObject_var chamfer = QARNewCountedFeature(*functional, "Chamfer");
    functional->InsertChild(chamfer.get());
    qar_prism_facades::setUpChamfer(chamfer.get(), contextCode);
    functional->SetAttribute("Chamfer", chamfer.get());
    return QARISpecObject_var(functional);
  }
  // The functional draft holds its draft as its child, under its own key; the draft builds on the
  // feature that was current before the functional draft was put in.
  QARISpecObject_var CreateFunctionalDraft(int contextCode) override {
    const QARIPrtPart_var part(Spec().GetPartObject());
    // The input has to be read ahead of the insertion on the next line; read after it, the current
    // feature could be the functional draft itself, which would then build on its own result.
    QARSpecObject* input = part ? QARSpecObject::From(part->GetCurrentFeature().get()) : nullptr;
    QARSpecObject* functional = QARInsertFunctionalFeature(Spec(), "FunctionalDraft");
    if (!functional) return QARISpecObject_var();
    QARSpecObject_var draft = QARNewCountedFeature(*functional, "Draft");
    functional->InsertChild(draft.get());
    qar_prism_facades::setUpDraft(draft.get(), input, contextCode);
    functional->SetAttribute("Draft", draft.get());
    return QARISpecObject_var(functional);
  }

 private:
  // The functional fillet of lateType in the body, holding the fillet hold makes in it.
  QARISpecObject_var Made(const char* lateType, const std::function<QARISpecObject_var(QARSpecObject*)>& hold) {
    QARSpecObject* functional = QARInsertFunctionalFeature(Spec(), lateType);
    if (!functional) return QARISpecObject_var();
    // The functional feature must exist before hold runs, since hold puts the fillet inside it.
    // The caller gets the functional feature back and reaches the inner fillet through this
    // attribute.
    functional->SetAttribute("Fillet", QARSpecObject::From(hold(functional).get()));
    return QARISpecObject_var(functional);
  }
  static QARISpecObject_var Held(QARSpecObject* functional, const char* lateType, int contextCode,
                                 const QARISpecObject_var& feature = {}) {
    QARSpecObject_var fillet = QARNewCountedFeature(*functional, lateType);
    functional->InsertChild(fillet.get());
    // The same set-up serves QARFilletFactory, so a fillet held by a functional feature starts
    // with the same attributes as one made directly in the part.
    return SetUpFillet(fillet.get(), contextCode, feature);
  }
};
QAR_IMPLEMENT_CLASS(QARFunctionalFilletMaker, QARIPrtFunctionalFilletMaker, TypeOfClass_CodeExtension, "FunctionalBody",
                    "QARHost")
const QARFacadeRegistration<QARFunctionalFilletMaker, QARIPrtFunctionalFilletMaker> functionalFilletMakerRegistration;

}  // namespace qar_facades

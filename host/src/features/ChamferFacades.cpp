// Chamfers: their late types, the modeler's and the part design's views of a chamfer with its
// ribbons, corners and kept values, the functional chamfer, the chamfer's automation object and
// the modes offered by level.
#include <algorithm>

#include "SameElement.h"
#include "qar/automation.h"
#include "qar/features/chamfer.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"

QAR_IMPLEMENT_INTERFACE(QARIChamfer, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtChamfer, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekChamfer, QARBaseUnknown)

namespace {

// Declared before the facades of this file are registered for them.
const bool chamferFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  // A new chamfer starts in mode 1 with its corner cap on.
  QARDeclareFeatureFamily("Chamfer", "ShapeFeature", "chamfer", {{"Mode", 1}, {"CornerCap", 1}});
  QARDeclareFeatureFamily("FunctionalChamfer", "ShapeFeature", "functionalChamfer");
  QARDeclareFeatureFamily("ChamferRibbon", "SpecObject", "chamferRibbon");
  return true;
}();

// The values the next chamfer starts from, for the session.
struct KeptChamferValues {
  // Mode 1 works with Length1 and Angle, so the first chamfer of a session is offered 1.0 and
  // 45.0.
  int mode = 1;
  double length1 = 1.0;
  double length2 = 1.0;
  double angle = 45.0;
  double chordal = 1.0;
  double height = 1.0;
};
// One set for the whole session, built on first use and shared by the chamfers that read or write
// it.
KeptChamferValues& keptValues() {
  static KeptChamferValues kept;
  return kept;
}
// A session reset puts the initial values back by assigning a fresh structure.
const bool keptValuesResetHooked = (QARAddSessionResetHook([] { keptValues() = KeptChamferValues(); }), true);

// Valid modes run from 0 to 5; both the chamfer's own mode and the kept mode are checked against
// this.
constexpr int kModeCount = 6;
constexpr int kPropagationCount = 3;
// The same distance decides whether an edge ends at a corner and whether two corners coincide, and
// is what GetLengthTolerance reports.
constexpr double kLengthTolerance = 1e-3;

QARSpecObject* specOfObject(QARBaseUnknown* object) { return object ? QARSpecObject::From(object) : nullptr; }

// Compares with SameElement and not by pointer, so an element given through another object still
// counts as held.
bool holds(const QARSpecObjectList& list, QARBaseUnknown* object) {
  return std::any_of(list.begin(), list.end(), [object](const auto& held) { return SameElement(held.get(), object); });
}

QARListValQARISpecObject_var chamferSpecsOf(const QARSpecObjectList& list) {
  QARListValQARISpecObject_var specs;
  for (const auto& object : list) specs.Append(QARISpecObject_var(object.get()));
  return specs;
}

// The parameter key of the chamfer's first and second values in a mode.
const char* firstValueKey(int mode) {
  // Mode 2 uses the chordal length and mode 3 the height; the remaining modes, 0, 1, 4 and 5, use
  // the first length.
  if (mode == 2) return "ChordalLength";
  return mode == 3 ? "Height" : "Length1";
}
// Modes 0 and 5 take two lengths; modes 1 to 4 take an angle. In mode 3 the pair is therefore
// Height and Angle.
const char* secondValueKey(int mode) { return mode == 0 || mode == 5 ? "Length2" : "Angle"; }

// The edge a setback sets back along ends at point.
bool endsAt(const QARISpecObject_var& element, const QARMathPoint& point, double tolerance) {
  for (const QARCell* cell : CellsOf(element)) {
    // Cells that are not edges are skipped, so an element made of faces alone never matches.
    const auto* edge = dynamic_cast<const QAREdge*>(cell);
    if (!edge) continue;
    // Either end may match, since the edge's direction does not matter here. With a tolerance of
    // 0.001, an end 0.0005 away counts as being at the point.
    for (const QARVertex* end : {edge->GetStartVertex(), edge->GetEndVertex()})
      if (end && (end->GetPoint() - point).Norm() <= tolerance) return true;
  }
  return false;
}

}  // namespace

QAR_IMPLEMENT_FACADE(QARIPrtChamferRibbon, QARIPrtChamferRibbon_MEMBERS, "ChamferRibbon")
QAR_IMPLEMENT_FACADE(QARIPrtFunctionalChamfer, QARIPrtFunctionalChamfer_MEMBERS, "FunctionalChamfer")

namespace qar_facades {

// Presents a chamfer to the modeler. It keeps two lists on the feature, the elements and their
// ribbons; each element added gets a ribbon of its own, which carries its orientation. Code that
// changes one list must change the other.
class QARChamferFacade : public QARSpecFacade<QARIChamfer> {
  QAR_DECLARE_CLASS(QARChamferFacade)
 public:
  int GetMode() override { return Spec().GetInteger("Mode"); }
  HRESULT SetMode(int mode) override {
    // A mode outside the range is refused before it is stored, as the value accessors choose their
    // parameter from it.
    if (mode < 0 || mode >= kModeCount) return E_INVALIDARG;
    return qar_facade::Int::Set(Spec(), "Mode", mode);
  }
  int GetPropagation() override { return Spec().GetInteger("Propagation"); }
  HRESULT SetPropagation(int propagation) override {
    if (propagation < 0 || propagation >= kPropagationCount) return E_INVALIDARG;
    return qar_facade::Int::Set(Spec(), "Propagation", propagation);
  }
  int GetOrientation() override { return Spec().GetInteger("Orientation"); }
  HRESULT SetOrientation(int orientation) override {
    // Overrides the orientation of each existing ribbon; the value stored on the chamfer then
    // serves the ribbons added later.
    for (const auto& ribbon : Ribbons()) QARIPrtChamferRibbon_var(ribbon.get())->SetOrientation(orientation);
    return qar_facade::Int::Set(Spec(), "Orientation", orientation);
  }
  HRESULT SetRibbonOrientation(int orientation, const QARISpecObject_var& ribbon) override {
    // No ribbon means the whole chamfer; a ribbon that is not in this chamfer's list is refused.
    if (!ribbon) return SetOrientation(orientation);
    if (!holds(Ribbons(), ribbon.get())) return E_INVALIDARG;
    return QARIPrtChamferRibbon_var(ribbon)->SetOrientation(orientation);
  }
  // Which parameter this reads depends on the current mode: the same call gives Length1 in mode 1
  // and Height in mode 3. Set the mode before the values, or they go to the parameter of the old
  // mode.
  double GetFirstValue() override { return ValueOf(firstValueKey(GetMode())); }
  HRESULT SetFirstValue(double value) override { return Valuate(firstValueKey(GetMode()), value); }
  double GetSecondValue() override { return ValueOf(secondValueKey(GetMode())); }
  HRESULT SetSecondValue(double value) override { return Valuate(secondValueKey(GetMode()), value); }
  QARIQvoParm_var GetLength1Parameter() override { return Parameter("Length1"); }
  QARIQvoParm_var GetLength2Parameter() override { return Parameter("Length2"); }
  QARIQvoParm_var GetAngleParameter() override { return Parameter("Angle"); }
  QARIQvoParm_var GetChordalLengthParameter() override { return Parameter("ChordalLength"); }
  QARIQvoParm_var GetHeightParameter() override { return Parameter("Height"); }

  // Searches the elements each ribbon lists and returns the first ribbon that holds this one, or
  // null.
  QARISpecObject_var GetRibbonOf(const QARISpecObject_var& element) override {
    for (const auto& ribbon : Ribbons())
      if (holds(QARSpecObject::From(ribbon.get())->GetObjectList("Elements"), element.get()))
        return QARISpecObject_var(ribbon.get());
    return QARISpecObject_var();
  }
  QARListValQARISpecObject_var GetElementsToChamfer() override { return chamferSpecsOf(Elements()); }
  HRESULT GetElementsAndOrientations(QARListValQARISpecObject_var& elements, std::vector<int>& orientations) override {
    // Ribbons are read once for the loop. The results are appended to what the caller's lists
    // already contain, one orientation for each element in the same order.
    const QARSpecObjectList ribbons = Ribbons();
    for (const auto& element : Elements()) {
      elements.Append(QARISpecObject_var(element.get()));
      orientations.push_back(OrientationOf(ribbons, element.get()));
    }
    return S_OK;
  }
  HRESULT AddElementsToChamfer(const QARListValQARISpecObject_var& added) override {
    QARSpecObjectList elements = Elements();
    QARSpecObjectList ribbons = Ribbons();
    const size_t before = elements.size();
    for (int i = 1; i <= added.Size(); ++i) {
      // Null entries and elements already held are passed over. As the local list grows in this
      // loop, an element given twice in one call is also added once only.
      if (!added[i] || holds(elements, added[i].get())) continue;
      elements.push_back(QARBaseUnknown_var(added[i]->GetImpl()));
      // Appended in step with the element, with that element alone in its list.
      ribbons.push_back(NewRibbon(added[i]));
    }
    // Fails only when nothing new came in, and then neither list is written. Of three elements
    // with two already held, one is added and the call succeeds.
    if (elements.size() == before) return E_FAIL;
    Spec().SetAttribute("ElementsToChamfer", elements);
    Spec().SetAttribute(RibbonKey(), ribbons);
    return S_OK;
  }
  HRESULT WithdrawElementsToChamfer(const QARListValQARISpecObject_var& withdrawn) override {
    QARSpecObjectList elements = Elements();
    QARSpecObjectList ribbons = Ribbons();
    const size_t before = elements.size();
    for (int i = 1; i <= withdrawn.Size(); ++i) {
      QARBaseUnknown* element = withdrawn[i].get();
      if (!element) continue;
      // Removes each held entry that is the same element, even when the caller passes a different
      // object for it.
      std::erase_if(elements, [element](const auto& held) { return SameElement(held.get(), element); });
      // A ribbon goes as soon as it lists the withdrawn element, so that no ribbon refers to an
      // element the chamfer has given up.
      std::erase_if(ribbons, [element](const auto& ribbon) {
        return holds(QARSpecObject::From(ribbon.get())->GetObjectList("Elements"), element);
      });
    }
    // Success is judged by the elements alone; when none was held, the stored lists are left as
    // they were.
    if (elements.size() == before) return E_FAIL;
    Spec().SetAttribute("ElementsToChamfer", elements);
    Spec().SetAttribute(RibbonKey(), ribbons);
    return S_OK;
  }
  QARListValQARISpecObject_var GetHoldCurves() override { return chamferSpecsOf(Spec().GetObjectList("HoldCurves")); }
  HRESULT AddHoldCurve(const QARISpecObject_var& curve) override {
    QARSpecObjectList curves = Spec().GetObjectList("HoldCurves");
    // A curve is listed once: a missing one, or one that is the same element as a listed curve, is
    // refused.
    if (!curve || holds(curves, curve.get())) return E_FAIL;
    curves.push_back(QARBaseUnknown_var(curve->GetImpl()));
    Spec().SetAttribute("HoldCurves", curves);
    return S_OK;
  }
  HRESULT RemoveHoldCurve(const QARISpecObject_var& curve) override {
    QARSpecObjectList curves = Spec().GetObjectList("HoldCurves");
    // Checked first so that withdrawing an unlisted curve reports a failure and does not rewrite
    // the list.
    if (!curve || !holds(curves, curve.get())) return E_FAIL;
    std::erase_if(curves, [&curve](const auto& held) { return SameElement(held.get(), curve.get()); });
    Spec().SetAttribute("HoldCurves", curves);
    return S_OK;
  }

  QARISpecObject_var GetSupport() override { return qar_facade::Spec::Get(Spec(), "Support"); }
  HRESULT SetSupport(const QARISpecObject_var& support) override {
    return qar_facade::Spec::Set(Spec(), "Support", support);
  }
  int GetContextType() override { return Spec().GetInteger("ContextType"); }
  HRESULT SetContextType(int type) override { return qar_facade::Int::Set(Spec(), "ContextType", type); }
  int GetTrimSupport() override { return Spec().GetInteger("TrimSupport"); }
  HRESULT SetTrimSupport(int mode) override { return qar_facade::Int::Set(Spec(), "TrimSupport", mode); }
  int GetExtremities() override { return Spec().GetInteger("Extremities"); }
  HRESULT SetExtremities(int extremities) override { return qar_facade::Int::Set(Spec(), "Extremities", extremities); }
  int GetSymmetricExtent() override { return Spec().GetInteger("SymmetricExtent"); }
  HRESULT SetSymmetricExtent(int on) override { return qar_facade::Int::Set(Spec(), "SymmetricExtent", on); }
  int GetCornerCap() override { return Spec().GetInteger("CornerCap"); }
  HRESULT SetCornerCap(int on) override { return qar_facade::Int::Set(Spec(), "CornerCap", on); }

  int IsAccepted(QARIBRepAccess* picked) override {
    QARCell* cell = picked ? picked->GetCell() : nullptr;
    // Geometry that belongs to the chamfer itself cannot be one of its elements.
    if (!cell || specOfObject(picked->GetSpecObject().get()) == &Spec()) return 0;
    if (dynamic_cast<QARFace*>(cell)) return 1;
    // Faces were accepted above; an edge must also be sharp, and other cells such as vertices give
    // 0.
    return dynamic_cast<QAREdge*>(cell) && QARIsBrepSharp(cell) ? 1 : 0;
  }
  HRESULT IsOnSupport(QARIBRepAccess* picked) override {
    const QARISpecObject_var support = GetSupport();
    if (!picked || !picked->GetBody() || !support) return E_FAIL;
    const QARIShapeInOutAccess_var result(support);
    // The support's result body answers at once. If it is another body or there is none, the
    // bodies of the support's cells are tried.
    if (result && result->GetResultBody().get() == picked->GetBody()) return S_OK;
    const std::vector<QARCell*> cells = CellsOf(support);
    const bool onSupport = std::any_of(cells.begin(), cells.end(),
                                       [picked](const QARCell* cell) { return cell->GetBody() == picked->GetBody(); });
    return onSupport ? S_OK : E_FAIL;
  }
  double GetLengthTolerance() override { return kLengthTolerance; }

 private:
  static const char* RibbonKey() { return "ChamferRibbonList"; }
  QARSpecObjectList Elements() const { return Spec().GetObjectList("ElementsToChamfer"); }
  QARSpecObjectList Ribbons() const { return Spec().GetObjectList(RibbonKey()); }
  QARIQvoParm_var Parameter(const char* key) const { return QARIQvoParm_var(Spec().GetObject(key)); }
  // A missing parameter reads as 0.0, which cannot be told from a real zero; the setter below
  // reports the missing one with E_FAIL.
  double ValueOf(const char* key) const {
    const QARIQvoParm_var parameter = Parameter(key);
    return parameter ? parameter->GetRealValue() : 0.0;
  }
  HRESULT Valuate(const char* key, double value) const {
    const QARIQvoParm_var parameter = Parameter(key);
    return parameter ? parameter->Valuate(value) : E_FAIL;
  }
  // An element found in no ribbon takes the chamfer's own orientation.
  int OrientationOf(const QARSpecObjectList& ribbons, QARBaseUnknown* element) {
    for (const auto& ribbon : ribbons)
      if (holds(QARSpecObject::From(ribbon.get())->GetObjectList("Elements"), element))
        return QARSpecObject::From(ribbon.get())->GetInteger("Orientation");
    return GetOrientation();
  }
  QARBaseUnknown_var NewRibbon(const QARISpecObject_var& element) const {
    QARBaseUnknown_var ribbon = QARBaseUnknown_var::Adopt(QARSpecObject::Create("ChamferRibbon", "ChamferRibbon"));
    QARSpecObject* spec = QARSpecObject::From(ribbon.get());
    // The ribbon copies the chamfer's orientation as it is now; after that it can differ through
    // SetRibbonOrientation.
    spec->SetAttribute("Orientation", Spec().GetInteger("Orientation"));
    spec->SetAttribute("Elements", QARSpecObjectList{QARBaseUnknown_var(element->GetImpl())});
    return ribbon;
  }
};
QAR_IMPLEMENT_CLASS(QARChamferFacade, QARIChamfer, TypeOfClass_CodeExtension, "Chamfer", "QARHost")
const QARFacadeRegistration<QARChamferFacade, QARIChamfer> chamferModelerRegistration;

// The part design's view of the same feature. Its kept mode and values belong to the session and
// not to the chamfer it is called on, while corners and setbacks are stored on the chamfer.
class QARPrtChamferFacade : public QARSpecFacade<QARIPrtChamfer> {
  QAR_DECLARE_CLASS(QARPrtChamferFacade)
 public:
  int GetKeptMode() override { return keptValues().mode; }
  HRESULT SetKeptMode(int mode) override {
    // Bounded like the chamfer's own mode, so that a kept mode can be passed on to SetMode.
    if (mode < 0 || mode >= kModeCount) return E_INVALIDARG;
    keptValues().mode = mode;
    return S_OK;
  }
  HRESULT GetKeptValues(double& length1, double& length2, double& angle, double& chordal, double& height) override {
    const KeptChamferValues& kept = keptValues();
    length1 = kept.length1;
    length2 = kept.length2;
    angle = kept.angle;
    chordal = kept.chordal;
    height = kept.height;
    return S_OK;
  }
  HRESULT SetKeptValues(double length1, double length2, double angle, double chordal, double height) override {
    KeptChamferValues& kept = keptValues();
    kept.length1 = length1;
    kept.length2 = length2;
    kept.angle = angle;
    kept.chordal = chordal;
    kept.height = height;
    return S_OK;
  }

  QARListValQARISpecObject_var GetBlends() override { return chamferSpecsOf(Spec().GetObjectList("Blends")); }
  int GetBlendCount() override { return static_cast<int>(Spec().GetObjectList("Blends").size()); }
  HRESULT GetSetBacks(int index, QARListValQARISpecObject_var& setbacks, int& kind) override {
    return QARBlendSetBacks(Spec(), index, setbacks, kind);
  }
  QARISpecObject_var CreateCorner(const QARISpecObject_var& vertex, double value) override {
    const std::vector<QARCell*> cells = CellsOf(vertex);
    const auto* point = cells.empty() ? nullptr : dynamic_cast<const QARVertex*>(cells.front());
    // The argument's first cell must be a vertex, and a point takes one corner only: a second
    // request within the length tolerance returns null.
    if (!point || CornerAt(point->GetPoint())) return QARISpecObject_var();
    QARBaseUnknown_var blend = QARBaseUnknown_var::Adopt(QARSpecObject::Create("Blend", "Corner"));
    QARSpecObject* corner = QARSpecObject::From(blend.get());
    const QARMathPoint at = point->GetPoint();
    // The position is copied into the corner, so CornerAt can compare places later without going
    // back to the vertex.
    corner->SetAttribute("X", at.GetX());
    corner->SetAttribute("Y", at.GetY());
    corner->SetAttribute("Z", at.GetZ());
    QARSpecObjectList setbacks;
    for (const auto& element : Spec().GetObjectList("ElementsToChamfer")) {
      const QARISpecObject_var edge(element.get());
      // Only the chamfered edges that end at the vertex get a setback. Where three of four
      // chamfered edges meet there and the value is 5, the corner gets three setbacks of 5 each.
      if (!endsAt(edge, at, kLengthTolerance)) continue;
      QARBaseUnknown_var setback = QARBaseUnknown_var::Adopt(QARSpecObject::Create("SetBack", "SetBack"));
      QARSpecObject* spec = QARSpecObject::From(setback.get());
      spec->SetAttribute("Point", specOfObject(vertex.get()));
      spec->SetAttribute("Edge", specOfObject(edge.get()));
      // Each setback gets a parameter of its own, so one distance can be changed without moving
      // the others.
      spec->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, value)));
      setbacks.push_back(setback);
    }
    // Nothing has been attached to the chamfer yet, so giving up here leaves it unchanged.
    if (setbacks.empty()) return QARISpecObject_var();
    corner->SetAttribute("SetBacks", setbacks);
    // A corner belongs to its chamfer, and its setbacks to it: what edits a setback finds the
    // chamfer from there.
    for (const auto& setback : setbacks) corner->InsertChild(QARSpecObject::From(setback.get()));
    Spec().InsertChild(corner);
    QARSpecObjectList blends = Spec().GetObjectList("Blends");
    // The corner is now both a child of the chamfer and an entry of Blends; RemoveCorner and
    // RemoveCornersOf have to undo both.
    blends.push_back(blend);
    Spec().SetAttribute("Blends", blends);
    return QARISpecObject_var(corner);
  }
  HRESULT RemoveCorner(const QARISpecObject_var& corner) override {
    QARSpecObjectList blends = Spec().GetObjectList("Blends");
    QARSpecObject* removed = specOfObject(corner.get());
    if (!removed || !holds(blends, removed)) return E_FAIL;
    // The local list still holds the corner here, so the pointer stays valid for the comparison
    // that follows.
    Spec().RemoveChild(removed);
    std::erase_if(blends, [removed](const auto& held) { return specOfObject(held.get()) == removed; });
    Spec().SetAttribute("Blends", blends);
    return S_OK;
  }
  HRESULT RemoveCornersOf(const QARISpecObject_var& element) override {
    QARSpecObjectList blends = Spec().GetObjectList("Blends");
    QARSpecObject* edge = specOfObject(element.get());
    const size_t before = blends.size();
    // The predicate also detaches the corner from the chamfer, which works because it is run once
    // for each blend. The whole corner goes when any of its setbacks lies on the edge, not just
    // that setback.
    std::erase_if(blends, [this, edge](const auto& blend) {
      QARSpecObject* corner = QARSpecObject::From(blend.get());
      const QARSpecObjectList setbacks = corner->GetObjectList("SetBacks");
      const bool its = std::any_of(setbacks.begin(), setbacks.end(), [edge](const auto& setback) {
        // The edge is matched by object identity. A missing edge matches nothing, so it never
        // takes away corners whose setbacks have no edge.
        return edge && QARSpecObject::From(setback.get())->GetObject("Edge") == edge;
      });
      if (its) Spec().RemoveChild(corner);
      return its;
    });
    // Written back only if a corner went; finding none is still a success.
    if (blends.size() != before) Spec().SetAttribute("Blends", blends);
    return S_OK;
  }
  QARIQvoParm_var GetSetbackParameter() override { return QARIQvoParm_var(Spec().GetObject("SetbackParameter")); }
  QARISpecObject_var GetSetBackEdge(const QARISpecObject_var& setback) override {
    QARSpecObject* spec = specOfObject(setback.get());
    // A missing setback gives a null edge.
    return QARISpecObject_var(spec ? spec->GetObject("Edge") : nullptr);
  }
  QARIQvoParm_var GetSetBackParameter(const QARISpecObject_var& setback) override {
    QARSpecObject* spec = specOfObject(setback.get());
    return QARIQvoParm_var(spec ? spec->GetObject("Distance") : nullptr);
  }
  // Reads 0.0 when the setback or its distance parameter is missing; the setter returns E_FAIL in
  // that case.
  double GetSetBackValue(const QARISpecObject_var& setback) override {
    const QARIQvoParm_var distance = GetSetBackParameter(setback);
    return distance ? distance->GetRealValue() : 0.0;
  }
  HRESULT SetSetBackValue(const QARISpecObject_var& setback, double value) override {
    const QARIQvoParm_var distance = GetSetBackParameter(setback);
    return distance ? distance->Valuate(value) : E_FAIL;
  }

 private:
  bool CornerAt(const QARMathPoint& at) const {
    for (const auto& blend : Spec().GetObjectList("Blends")) {
      const QARSpecObject* corner = QARSpecObject::From(blend.get());
      const QARMathPoint point(corner->GetDouble("X"), corner->GetDouble("Y"), corner->GetDouble("Z"));
      // Compares stored positions, so a vertex reached through another object but at the same
      // place is recognized.
      if ((point - at).Norm() <= kLengthTolerance) return true;
    }
    return false;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtChamferFacade, QARIPrtChamfer, TypeOfClass_CodeExtension, "Chamfer", "QARHost")
const QARFacadeRegistration<QARPrtChamferFacade, QARIPrtChamfer> chamferRegistration;

// Adds no methods of its own; it lets a chamfer answer to the automation interface.
class QARAutomationChamfer : public QARSpecFacade<OrvekChamfer> {
  QAR_DECLARE_CLASS(QARAutomationChamfer)
};
QAR_IMPLEMENT_CLASS(QARAutomationChamfer, OrvekChamfer, TypeOfClass_CodeExtension, "Chamfer", "QARHost")
const QARFacadeRegistration<QARAutomationChamfer, OrvekChamfer> chamferAutomationRegistration;

}  // namespace qar_facades

std::vector<int> QARChamferModesAtLevel(int level) {
  // Mode 1 is listed first, ahead of 0, and higher levels only add at the end. Level 100 gives 1,
  // 0; level 105 gives 1, 0, 2, 3; level 110 gives 1, 0, 2, 3, 4, 5.
  std::vector<int> modes = {1, 0};
  if (level >= 101) modes.insert(modes.end(), {2, 3});
  if (level >= 110) modes.insert(modes.end(), {4, 5});
  return modes;
}

// The user pattern: its definition, its points (what its position elements give), the common
// view and grid of a user pattern, its own view, the pattern services that expand positions, and
// the polyhedral test of elements.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PatternItems.h"
#include "UserPatternDefinition.h"
#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/knowledge.h"
#include "qar/objectmodeler.h"

QAR_IMPLEMENT_INTERFACE(QARIUserPatt, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIZVNPointsRepetition, QARBaseUnknown)

void QARAddUserPatternDefinition(QARSpecObject& pattern) {
  // Data().InstanceCount() reads this parameter back, and falls back to the same 1 when it is
  // missing.
  pattern.SetAttribute("Number", QARBaseUnknown_var::Adopt(QARCreateParameter("Number", QARParmInteger, 1.0)));
  QARSpecObject_var site = QARSpecObject_var::Adopt(QARSpecObject::Create(QARPatternSiteType, "Site"));
  pattern.InsertChild(site.get());
  // The site is held twice, as a child of the pattern and under this name; GetSite in both facades
  // finds it by the name.
  pattern.SetAttribute("Site", QARBaseUnknown_var(site.get()));
}

namespace qar_user_pattern_facades {

bool IsGeometricalSet(const QARSpecObject* object) {
  // The type test takes derived types too, and a null object counts as no set.
  return object && object->GetLateTypeMeta()->IsAKindOf("GeometricalSet");
}

// The point an element stands for: a point's coordinates, an axis system's origin.
bool PointOf(QARBaseUnknown* element, QARMathPoint& point) {
  // A point is settled here: if its coordinates cannot be read the answer is false, without trying
  // it as an axis system.
  if (const QARPoint_var at{element}) return SUCCEEDED(at->GetCoordinates(point));
  if (const QARIMf3DAxisSystem_var axes{element}) return SUCCEEDED(axes->GetOrigin(point));
  return false;
}

// The points of one position element, appended in order: a point or an axis system gives its own,
// a geometrical set those of the points, axis systems and sets below it, any other element (a
// sketch) the vertices of its wire.
void AppendPoints(QARSpecObject* element, std::vector<QARMathPoint>& points) {
  // A position that is no spec object reaches this as null and adds nothing.
  if (!element) return;
  QARMathPoint point;
  if (PointOf(element, point)) {
    points.push_back(point);
    return;
  }
  if (IsGeometricalSet(element)) {
    // Each child goes through the whole rule again, depth first, so a sketch below a set gives its
    // vertices too and nested sets are opened in child order.
    for (const QARHandle<QARSpecObject>& child : element->GetChildren()) AppendPoints(child.get(), points);
    return;
  }
  // Only the first body is read; an element without one adds no point, which is how an empty or
  // unbuilt element ends up with no instance.
  if (const QARBody_var body = QARGmoUtilitiesBody::GetFirstBody(element))
    for (const QARHandle<QARVertex>& vertex : body->GetVertices()) points.push_back(vertex->GetPoint());
}

// The displacements from origin of the instances one position element gives: from the item's
// centre a sketch's points move the item in the sketch's plane only; an anchor, and any other
// position, go to where the point stands.
void AppendDisplacements(QARSpecObject* element, const QARMathPoint& origin, bool fromAnchor,
                         std::vector<QARMathVector>& displacements) {
  std::vector<QARMathPoint> points;
  AppendPoints(element, points);
  const QARISketch_var sketch(element);
  QARMathPlane plane;
  // Three things must hold for the projection: no anchor, a sketch, and a plane that could be
  // read. Otherwise the full difference is kept, and h and v, taken from a default plane, go
  // unread.
  const bool inPlane = !fromAnchor && sketch && SUCCEEDED(sketch->GetPlane(plane));
  const QARMathVector h = plane.GetFirstDirection(), v = plane.GetSecondDirection();
  for (const QARMathPoint& point : points) {
    const QARMathVector d = point - origin;
    // Keeping only the parts along h and v drops the offset normal to the sketch. With the item's
    // centre at (0,0,2) and a sketch in the plane z=5 with h along x and v along y, the point
    // (10,0,5) gives d=(10,0,3) and the displacement (10,0,0), so the instance stays at the item's
    // height.
    displacements.push_back(inPlane ? (d * h) * h + (d * v) * v : d);
  }
}

// The frame of an axis system: the transformation that carries x, y, z at the origin onto its
// axes at its origin; false for any other element.
bool FrameOf(QARBaseUnknown* element, QARMathTransformation& frame) {
  const QARIMf3DAxisSystem_var axes{element};
  QARMathPoint origin;
  QARMathDirection x, y, z;
  if (!axes || FAILED(axes->GetOrigin(origin)) || FAILED(axes->GetAxes(x, y, z))) return false;
  // The frame is written only once origin and axes have both been read, so a caller's default
  // survives a failure; Transformations relies on that. For an origin (5,0,0) with x=(0,1,0) and
  // y=(-1,0,0), the point (1,0,0) is carried to (5,1,0).
  frame = QARMathTransformation(x, y, z, origin - QARMathPoint());
  return true;
}

// Without an item the pattern's input shape stands in for it, so the centre is then that of the
// current solid. With no body at all the result is the default point.
QARMathPoint CentreOfItem(const QARSpecObject& pattern) {
  QARBaseUnknown* item = pattern.GetObject("ItemToCopy");
  const QARBody_var body = QARGmoUtilitiesBody::GetFirstBody(item ? item : pattern.GetObject("ResultIN"));
  return body ? body->GetBoundingBoxCentre() : QARMathPoint();
}

// What every view of a user pattern reads.
class UserPatternData {
 public:
  // Keeps a reference and no results: each method reads the attributes again, so an answer follows
  // the latest change, and the pattern must outlive this object.
  explicit UserPatternData(QARSpecObject& spec) : spec_(spec) {}

  QARSpecObjectList Positions() const { return spec_.GetObjectList("Positions"); }
  bool Anchored() const {
    QARMathPoint point;
    // Holds for an anchor that gives a point, by the same test ReferencePoint uses, so the two
    // agree: an anchor that gives none counts as absent in both.
    return PointOf(spec_.GetObject("Anchor"), point);
  }
  QARMathPoint ReferencePoint() const {
    QARMathPoint point;
    if (PointOf(spec_.GetObject("Anchor"), point)) return point;
    return CentreOfItem(spec_);
  }
  // The displacement of each instance from the reference point, in the order of the positions.
  std::vector<QARMathVector> Displacements() const {
    // The reference point is read once, since every displacement must be measured from the same
    // origin.
    const QARMathPoint origin = ReferencePoint();
    std::vector<QARMathVector> displacements;
    for (const QARBaseUnknown_var& position : Positions())
      AppendDisplacements(QARSpecObject::From(position.get()), origin, Anchored(), displacements);
    return displacements;
  }
  QARMathGridOfVectors* Grid() const {
    const std::vector<QARMathVector> displacements = Displacements();
    // Row 0 is the item's and is not written here; displacement i goes to row i + 1. Three
    // displacements make a grid of 4 by 1 with rows 1 to 3 set. The grid is allocated on each call
    // and not kept, so it passes to the caller.
    auto* grid = new QARMathGridOfVectors(static_cast<int>(displacements.size()) + 1, 1);
    for (size_t i = 0; i < displacements.size(); ++i) grid->SetVector(static_cast<int>(i) + 1, 0, displacements[i]);
    return grid;
  }
  // Every instance but those of a sketch's points that stand where the item does.
  int PositionInstances() const {
    QARToleranceServices tolerance;
    // The tolerance is taken in the pattern's context, which has to be set before the value is
    // read.
    tolerance.SetContext(&spec_);
    const double length = tolerance.GetTolerance();
    const QARMathPoint origin = ReferencePoint();
    int count = 0;
    for (const QARBaseUnknown_var& position : Positions()) {
      QARSpecObject* element = QARSpecObject::From(position.get());
      std::vector<QARMathVector> displacements;
      AppendDisplacements(element, origin, Anchored(), displacements);
      // The test is per coordinate, not on the length of d, and it spares only sketches: a point
      // or axis system standing on the item still counts. A sketch of four points with one at the
      // item's centre counts 3, while the grid and the transformations keep an entry for all four
      // besides the item's.
      for (const QARMathVector& d : displacements)
        if (!QARISketch_var(element) || std::fabs(d.GetX()) > length || std::fabs(d.GetY()) > length ||
            std::fabs(d.GetZ()) > length)
          ++count;
    }
    return count;
  }
  // The anchor when it is an axis system, else null.
  QARSpecObject* OwnAxisSystem() const {
    QARBaseUnknown* anchor = spec_.GetObject("Anchor");
    return QARIMf3DAxisSystem_var(anchor) ? QARSpecObject::From(anchor) : nullptr;
  }
  QARSpecObjectList AxisSystems() const {
    QARSpecObjectList axes;
    // Only positions that are axis systems themselves are listed; a geometrical set is not opened
    // to look for more.
    for (const QARBaseUnknown_var& position : Positions())
      if (QARIMf3DAxisSystem_var(position.get())) axes.push_back(position);
    return axes;
  }
  // Entry i carries the item's frame onto instance i's: entry 0 the identity, then per position in
  // order an axis system's frame, or the translation to each point an element gives.
  std::vector<QARMathTransformation> Transformations() const {
    const QARMathPoint origin = ReferencePoint();
    // The item's frame is by default unturned and placed at the reference point. FrameOf replaces
    // it when the anchor is an axis system and leaves it alone otherwise, so its result needs no
    // check.
    QARMathTransformation item(origin - QARMathPoint());
    FrameOf(spec_.GetObject("Anchor"), item);
    const QARMathTransformation back = item.Inverse();
    std::vector<QARMathTransformation> list{QARMathTransformation()};
    for (const QARBaseUnknown_var& position : Positions()) {
      QARMathTransformation frame;
      if (FrameOf(position.get(), frame)) {
        // Back takes the item's frame to the model's origin, then frame takes it to the position.
        // With an unturned item frame at (10,0,0) and a position at (30,0,0) turned 90 degrees
        // about z, the point (11,0,0) goes to (1,0,0) and then to (30,1,0).
        list.push_back(frame * back);
        // The frame already holds the move to the position, so a displacement as well would add a
        // second instance and shift later entries against the rows of the grid.
        continue;
      }
      std::vector<QARMathVector> displacements;
      AppendDisplacements(QARSpecObject::From(position.get()), origin, Anchored(), displacements);
      // Axis systems found inside a geometrical set come this way, so they move the instance
      // without turning it.
      for (const QARMathVector& d : displacements) list.emplace_back(d);
    }
    return list;
  }
  int InstanceCount() const {
    const QARIQvoParm_var count(spec_.GetObject("Number"));
    // This is the stored parameter, not a count of the positions; PositionInstances works that one
    // out.
    return count ? count->GetIntegerValue() : 1;
  }

 private:
  QARSpecObject& spec_;
};

// The values a user pattern's OK stores for the next pattern: the session's, not the model's.
std::map<std::string, int>& StoredValues() {
  // A function's static is built at first use, so the map exists whatever the order in which
  // static objects of the program are initialised.
  static std::map<std::string, int> stored;
  return stored;
}
// The comma expression registers the hook while statics are initialised and then yields true; the
// constant exists to make that call happen. Without it, stored values would outlast a session
// reset.
const bool userPatternValuesResetHooked = (QARAddSessionResetHook([] { StoredValues().clear(); }), true);

// The facade keeps no state: settings live in the pattern's attributes, named values in
// StoredValues, and the geometry is worked out by a fresh UserPatternData on each call.
class QARUserPattFacade : public QARSpecFacade<QARIUserPatt> {
  QAR_DECLARE_CLASS(QARUserPattFacade)
 public:
  QARISpecObject_var GetItem() override { return QARISpecObject_var(Spec().GetObject("ItemToCopy")); }
  HRESULT SetItem(const QARISpecObject_var& item) override {
    return qar_facade::Spec::Set(Spec(), "ItemToCopy", QARISpecObject_var(QARSpecObject::From(item.get())));
  }
  HRESULT GetReferencePoint(double& x, double& y, double& z) override {
    const QARMathPoint point = UserPatternData(Spec()).ReferencePoint();
    x = point.GetX();
    y = point.GetY();
    z = point.GetZ();
    return S_OK;
  }
  QARListValQARISpecObject_var GetPositions() override { return qar_pattern_items::SpecsOf(Data().Positions()); }
  QARIQvoParm_var GetInstanceCountParameter() override { return QARIQvoParm_var(Spec().GetObject("Number")); }
  int GetCurrentCount() override { return Data().InstanceCount(); }
  int CountPositionInstances() override { return Data().PositionInstances(); }
  // Each element given is toggled: one already held leaves, another joins at the end. Positions
  // {A, B} with elements {B, C} become {A, C}. The order matters, since instance numbers follow
  // it.
  int ModifyPositionsList(const QARListValQARISpecObject_var& elements) override {
    QARSpecObjectList positions = Data().Positions();
    bool changed = false;
    // These lists count from 1, unlike the vectors used elsewhere here.
    for (int k = 1; k <= elements.Size(); ++k) {
      QARSpecObject* element = QARSpecObject::From(elements[k].get());
      if (!element) continue;
      changed = true;
      // Must be taken before the list changes, because the handling of the kept set below still
      // needs to know whether the element was held on entry.
      const bool taken = qar_pattern_items::Holds(positions, element);
      if (taken)
        std::erase_if(positions, [element](const QARBaseUnknown_var& held) { return held.get() == element; });
      else
        positions.push_back(QARBaseUnknown_var(element));
      // A geometrical set given as a whole is the one the pattern keeps apart, until it leaves.
      if (IsGeometricalSet(element) && !taken)
        Spec().SetAttribute("UserPatternListSpec", QARSpecObjectList{QARBaseUnknown_var(element)});
      else if (taken && Spec().GetObjectList("UserPatternListSpec") == QARSpecObjectList{QARBaseUnknown_var(element)})
        Spec().EraseAttribute("UserPatternListSpec");
    }
    // The work is done on a copy and written once, so a list holding nothing but nulls leaves the
    // attribute untouched and returns 0.
    if (changed) Spec().SetAttribute("Positions", positions);
    return changed ? 1 : 0;
  }
  int SetPositionElement(const QARISpecObject_var& element) override {
    QARSpecObject* object = QARSpecObject::From(element.get());
    // A null element keeps the present positions; it does not clear them.
    if (!object) return 0;
    Spec().SetAttribute("Positions", QARSpecObjectList{QARBaseUnknown_var(object)});
    return 1;
  }
  QARISpecObject_var GetAnchor() override { return QARISpecObject_var(Spec().GetObject("Anchor")); }
  HRESULT SetAnchor(const QARISpecObject_var& anchor) override {
    return qar_facade::Spec::Set(Spec(), "Anchor", QARISpecObject_var(QARSpecObject::From(anchor.get())));
  }
  QARISpecObject_var GetStep() override { return QARISpecObject_var(Spec().GetObject("Step")); }
  HRESULT SetStep(const QARISpecObject_var& step) override {
    return qar_facade::Spec::Set(Spec(), "Step", QARISpecObject_var(QARSpecObject::From(step.get())));
  }
  QARISpecObject_var GetSite() override { return QARISpecObject_var(Spec().GetObject("Site")); }
  QARMathGridOfVectors* GetGridOfVectors() override { return Data().Grid(); }
  int GetDesignIntent() override { return Spec().GetInteger("KeepSpec"); }
  HRESULT SetDesignIntent(int value) override {
    // The same attribute backs the keep-spec mode of the common view, so a change through either
    // interface shows in both.
    Spec().SetAttribute("KeepSpec", value);
    return S_OK;
  }
  HRESULT GetKind(int& kind) override {
    kind = 0;
    return S_OK;
  }
  HRESULT SetNamedValue(const QARUnicodeString& name, int value) override {
    // The map is shared by all patterns of the session: a value set through one is read back
    // through any other, and a repeated name overwrites.
    StoredValues()[name.ConvertToChar()] = value;
    return S_OK;
  }
  HRESULT GetNamedValue(const QARUnicodeString& name, int& value) override {
    const auto found = StoredValues().find(name.ConvertToChar());
    // A name not stored yet fails and leaves the caller's value as it was.
    if (found == StoredValues().end()) return E_FAIL;
    value = found->second;
    return S_OK;
  }
  QARISpecObject_var GetAxisSystem() override { return QARISpecObject_var(Data().OwnAxisSystem()); }
  QARListValQARISpecObject_var GetAxisSystems() override { return qar_pattern_items::SpecsOf(Data().AxisSystems()); }
  HRESULT GetOrigin(QARMathPoint& origin) override {
    origin = Data().ReferencePoint();
    return S_OK;
  }
  HRESULT GetTransformationList(std::vector<QARMathTransformation>& transformations) override {
    transformations = Data().Transformations();
    return S_OK;
  }
  int GetOrientation() override { return Spec().GetInteger("Orientation"); }
  HRESULT SetOrientation(int orientation) override {
    Spec().SetAttribute("Orientation", orientation);
    return S_OK;
  }

 private:
  UserPatternData Data() const { return UserPatternData(Spec()); }
};
QAR_IMPLEMENT_CLASS(QARUserPattFacade, QARIUserPatt, TypeOfClass_CodeExtension, QARUserPatternType, "QARHost")
const QARFacadeRegistration<QARUserPattFacade, QARIUserPatt> userRegistration;

// The common view of a user pattern: one column of instances, the item's first.
class QARUserPrtPatternFacade : public QARSpecFacade<QARIPrtPattern> {
  QAR_DECLARE_CLASS(QARUserPrtPatternFacade)
 public:
  QARISpecObject_var GetItemToCopy() override { return QARISpecObject_var(Spec().GetObject("ItemToCopy")); }
  QARListValQARISpecObject_var GetItems() override { return qar_pattern_items::ItemsOf(Spec()); }
  int IsListMode() override { return Spec().GetInteger("ListMode"); }
  HRESULT SetListMode(int on) override {
    Spec().SetAttribute("ListMode", on ? 1 : 0);
    return S_OK;
  }
  // List mode alone is not enough: the flag also needs at least one entry in the list.
  bool GetListFlag() override { return IsListMode() && !Spec().GetObjectList("Items").empty(); }
  HRESULT GetCurrentSolidFlag(bool& flag) override {
    // The current solid is what is repeated when there is neither a single item nor a list in use;
    // list mode with an empty list therefore still means the current solid.
    flag = !GetItemToCopy() && !GetListFlag();
    return S_OK;
  }
  int GetKeepSpecMode() override { return Spec().GetInteger("KeepSpec"); }
  HRESULT SetKeepSpecMode(int mode) override {
    Spec().SetAttribute("KeepSpec", mode);
    return S_OK;
  }
  int GetContextCode() override { return Spec().GetInteger("ContextCode"); }
  HRESULT GetReferencePoint(QARMathPoint& point) override {
    point = UserPatternData(Spec()).ReferencePoint();
    return S_OK;
  }
  QARMathGridOfVectors* GetGridOfVectors() override { return UserPatternData(Spec()).Grid(); }
  QARMathTransformation GetGlobalTransformation() override { return QARMathTransformation(); }
  // Refuses for every index and leaves the transformation untouched; turned instances are
  // described by GetTransformationList of the user pattern's own view.
  bool GetInstanceTransformation(int, int, QARMathTransformation&) override { return false; }
  HRESULT GetPositionIndices(int k, int& i, int& j) override {
    // Position k counts from 1, the item being the first, and i is the matching row of the grid.
    // With three displacements k runs from 1 to 4: k=4 gives i=3, j=0, and k=5 fails.
    if (k < 1 || k > static_cast<int>(UserPatternData(Spec()).Displacements().size()) + 1) return E_FAIL;
    i = k - 1;
    j = 0;
    return S_OK;
  }
  bool GetPreviewMode() override { return Spec().GetInteger("PreviewMode") != 0; }
  HRESULT SetPreviewMode(bool mode) override {
    Spec().SetAttribute("PreviewMode", mode ? 1 : 0);
    return S_OK;
  }
  int GetResultFlag() override { return Spec().GetInteger("ResultFlag"); }
  HRESULT SetResultFlag(int flag) override {
    Spec().SetAttribute("ResultFlag", flag);
    return S_OK;
  }
  HRESULT GetSimplificationList(QARListValQARISpecObject_var& features, int& first, int& second) override {
    features = QARListValQARISpecObject_var();
    // The same extents as the grid: one row per displacement plus the item's, in a single column.
    // The feature list is handed back empty.
    first = static_cast<int>(UserPatternData(Spec()).Displacements().size()) + 1;
    second = 1;
    return S_OK;
  }
  bool ForbidsExplode() override { return false; }
  HRESULT ToggleItem(const QARISpecObject_var& item) override { return qar_pattern_items::ToggleItem(Spec(), item); }
  QARISpecObject_var GetSite() override { return QARISpecObject_var(Spec().GetObject("Site")); }
};
QAR_IMPLEMENT_CLASS(QARUserPrtPatternFacade, QARIPrtPattern, TypeOfClass_CodeExtension, QARUserPatternType, "QARHost")
const QARFacadeRegistration<QARUserPrtPatternFacade, QARIPrtPattern> commonRegistration;

// The item is instance 0 of the single column.
class QARUserPatternGridFacade : public QARSpecFacade<QARIPattern> {
  QAR_DECLARE_CLASS(QARUserPatternGridFacade)
 public:
  HRESULT GetGridIndices(int& i, int& j) override {
    i = 0;
    j = 0;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARUserPatternGridFacade, QARIPattern, TypeOfClass_CodeExtension, QARUserPatternType, "QARHost")
const QARFacadeRegistration<QARUserPatternGridFacade, QARIPattern> gridRegistration;

}  // namespace qar_user_pattern_facades

HRESULT QARPrtPatternServices::Compute3DUserPatternEltsFromList(const QARISpecObject_var&,
                                                                const QARListValQARISpecObject_var& list,
                                                                QARListValQARISpecObject_var& elements, int& extra) {
  // Extra counts the points beyond the first of each element, so the elements appended plus extra
  // give the number of points. A point and a sketch of four vertices append 2 elements with extra
  // 3, for 5 points.
  extra = 0;
  for (int k = 1; k <= list.Size(); ++k) {
    QARSpecObject* element = QARSpecObject::From(list[k].get());
    if (!element) continue;
    if (qar_user_pattern_facades::IsGeometricalSet(element)) {
      QARListValQARISpecObject_var below;
      for (const QARHandle<QARSpecObject>& child : element->GetChildren())
        below.Append(QARISpecObject_var(child.get()));
      int more = 0;
      // The nested call resets its own count to zero, so it gets a separate variable; passing
      // extra itself would lose what was counted so far. The elements are only appended to, so
      // they can be shared.
      Compute3DUserPatternEltsFromList(nullptr, below, elements, more);
      extra += more;
      continue;
    }
    QARMathPoint point;
    if (qar_user_pattern_facades::PointOf(element, point)) {
      elements.Append(QARISpecObject_var(element));
      continue;
    }
    std::vector<QARMathPoint> points;
    qar_user_pattern_facades::AppendPoints(element, points);
    // An element that gives no point is left out altogether; listed, it would count as one point
    // and make extra fall by one.
    if (points.empty()) continue;
    elements.Append(QARISpecObject_var(element));
    extra += static_cast<int>(points.size()) - 1;
  }
  return S_OK;
}

HRESULT QARPrtPatternServices::GetListOfVerticesFromSpecBody(const QARISpecObject_var& element,
                                                             QARListValQARBaseUnknown_var& points) {
  std::vector<QARMathPoint> found;
  qar_user_pattern_facades::AppendPoints(QARSpecObject::From(element.get()), found);
  // Every point is wrapped in a new object whose reference the handle adopts. They are appended to
  // whatever the list already holds, and a null element adds none and still succeeds.
  for (const QARMathPoint& point : found) points.Append(QARBaseUnknown_var::Adopt(new QARCartesianPoint(point)));
  return S_OK;
}

bool QARPrtPatternServices::IsThisUserPatternWith3DAxis(const QARIUserPatt_var& pattern) {
  // Looks at the anchor alone: axis systems among the positions do not make this true. A null
  // pattern gives false.
  return pattern && pattern->GetAxisSystem();
}

HRESULT QARPrtPatternServices::AffectTransfoWithOrientation(int i, int orientation,
                                                            const std::vector<QARMathTransformation>& transformations,
                                                            QARMathTransformation& transformation) {
  // With orientation 0 or an index outside the list the caller's transformation stands, and the
  // call still succeeds. The index is that of GetTransformationList, so 0 gives the item's
  // identity, and a list of four accepts 0 to 3.
  if (orientation != 0 && i >= 0 && i < static_cast<int>(transformations.size())) transformation = transformations[i];
  return S_OK;
}

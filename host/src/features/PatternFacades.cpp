// Patterns: their late types, the common view of a rectangular pattern with its pattern object,
// grid and site, the rectangular view with its unequal spacings, the part's factory of patterns,
// the pattern services and the automation objects.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CircPatternLayout.h"
#include "FactoryInsertion.h"
#include "PatternItems.h"
#include "PatternLaidInstances.h"
#include "UserPatternDefinition.h"
#include "qar/brep.h"
#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/patternpreview.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/objectmodeler.h"
#include "qar/shapedesign.h"
#include "qar/undo.h"

// Keeps a pattern as attributes and parameters on one spec object and lets several interface views
// answer from them. The factory inserts the spec object, gives a rectangular pattern its counts,
// steps, item rows and site, and the views later read these back through short-lived readers:
// RectPatternData for the rectangular grid, CircPatternLayout for a circular one. The grid of
// vectors is computed anew at each request and measured from the item's own place. Instance states
// sit in a table held by the site and are changed under the undo log, while open counts and stored
// dialog values live in session maps outside the model. The view classes hold no data members
// here, so a change made through one view is seen by the others. Types, registrations and reset
// hooks are set up by namespace-scope constants as the module loads.
QAR_IMPLEMENT_INTERFACE(QARIPrtSite, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPattern, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPatternObj, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPattern, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIRectPatt, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPattSpacing, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPatternFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekPattern, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekRectPattern, QARBaseUnknown)

namespace qar_pattern_facades {

// The constant exists so that its initializer runs during static initialization; its value carries
// nothing. The general pattern family is declared before the three kinds that name it as their
// parent.
const bool patternFamiliesDeclared = [] {
  QARDeclareFeatureFamily(QARPatternType, "ShapeFeature", "pattern", {{"PreviewMode", 1}});
  QARDeclareFeatureFamily(QARRectPatternType, QARPatternType, "rectPattern",
                          {{"FirstOrientation", 1}, {"SecondOrientation", 1}});
  QARDeclareFeatureFamily(QARCircPatternType, QARPatternType, "circPattern");
  QARDeclareFeatureFamily(QARUserPatternType, QARPatternType, "userPattern");
  QARDeclareFeatureFamily(QARPatternSiteType, "SpecObject", "site");
  QARDeclareFeatureFamily(QARPatternGenerToolType, "SpecObject", "generTool");
  return true;
}();

// A new pattern keeps the shape-design keep mode its creation handed it, as a shape-design
// feature does.
class QARPatternKeepModeFacade : public QARSpecFacade<QARIZVNFeatureType> {
  QAR_DECLARE_CLASS(QARPatternKeepModeFacade)
 public:
  QARIZVNFeatureType_MEMBERS(QAR_FACADE_IMPLEMENT_MEMBER)
};
QAR_IMPLEMENT_CLASS(QARPatternKeepModeFacade, QARIZVNFeatureType, TypeOfClass_CodeExtension, QARPatternType, "QARHost")
const QARFacadeRegistration<QARPatternKeepModeFacade, QARIZVNFeatureType> keepModeRegistration;

// Builds the attribute name for a direction, so Key("Step", 2) gives "Step2"; a direction other
// than 2 gives the suffix 1. The pointer leads into one buffer per thread that the next call
// overwrites, so use it at once and never hold two results side by side.
const char* Key(const char* stem, int direction) {
  static thread_local std::string key;
  key = std::string(stem) + (direction == 2 ? "2" : "1");
  return key.c_str();
}

// Callers test the handle before using it, because a pattern need not carry a parameter under the
// key.
QARIQvoParm_var ParameterOf(const QARSpecObject& spec, const char* key) { return QARIQvoParm_var(spec.GetObject(key)); }

// The fallback decides how a sparse pattern reads: with no parameters at all, the counts and rows
// come out as 1 and the steps as 0.
double ValueOf(const QARSpecObject& spec, const char* key, double otherwise) {
  const QARIQvoParm_var parameter = ParameterOf(spec, key);
  return parameter ? parameter->GetRealValue() : otherwise;
}

// The key serves twice, as the name of the new parameter and as the attribute that holds it, so
// ValueOf finds the parameter again under the same word.
void AddParameter(QARSpecObject& owner, const char* key, double value, QARParmMagnitude magnitude) {
  owner.SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, magnitude, value)));
}

// Gives null both when the object is no spec object and when its "Body" attribute is missing or
// holds something other than a body, so callers need one test.
QARBody* BodyOf(QARBaseUnknown* object) {
  const QARSpecObject* spec = QARSpecObject::From(object);
  return spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

// The direction a reference gives direction d: a plane's first or second axis, else the
// element's own direction; x (d 1) or y (d 2) without one.
QARMathDirection ReferenceDirection(QARBaseUnknown* reference, int d) {
  // The plane is tried first because it can serve both directions with two different axes, whereas
  // the element query below knows nothing of d.
  if (QARHandle<QARPlane> plane{reference})
    return d == 1 ? plane->GetMathPlane().GetFirstDirection() : plane->GetMathPlane().GetSecondDirection();
  QARMathVector direction;
  // A vector of zero length has no direction to normalise, so it is treated like a failed query
  // and falls through to the default axis.
  if (reference && SUCCEEDED(QARGetElementDirection(reference, direction)) && direction.Norm() > 0.0)
    return QARMathDirection(direction);
  return d == 1 ? QARMathDirection(1.0, 0.0, 0.0) : QARMathDirection(0.0, 1.0, 0.0);
}

// The values a rectangular pattern's OK stores for the next pattern: the session's, not the
// model's (a macro that rebuilds the pattern needs none of them).
std::map<std::string, double>& StoredValues() {
  // A function-local static is built on first use, so the map is ready whatever the order in which
  // namespace-scope constants are initialized.
  static std::map<std::string, double> stored;
  return stored;
}
// The comma expression registers the hook and then yields true, which gives the constant a value.
// The lambda empties the map, so one session's values do not reach the next.
const bool patternValuesResetHooked = (QARAddSessionResetHook([] { StoredValues().clear(); }), true);

// What every view of a rectangular pattern reads.
class RectPatternData {
 public:
  // Holds a reference to the spec object and reads attributes at each call, caching nothing. An
  // instance must not outlive the object, and is cheap enough to make for a single question.
  explicit RectPatternData(QARSpecObject& spec) : spec_(spec) {}

  // Counts are kept as real-valued parameters, so the value is rounded to the nearest integer:
  // 2.9999999 gives 3, where a plain cast would give 2.
  int Count(int d) const { return static_cast<int>(std::lround(ValueOf(spec_, Key("Number", d), 1.0))); }
  double Spacing(int d) const { return ValueOf(spec_, Key("Step", d), 0.0); }
  // The item's row counts from 1; code that works with offsets or grid indices subtracts 1.
  int Row(int d) const { return static_cast<int>(std::lround(ValueOf(spec_, Key("Row", d), 1.0))); }
  // Mode 3 is the one that makes the offsets come from the list of unequal spacings; for other
  // values they come from the single step.
  int Mode(int d) const { return spec_.GetInteger(Key("Mode", d)); }
  QARBaseUnknown* Reference(int d) const { return spec_.GetObject(d == 1 ? "FirstDirection" : "SecondDirection"); }
  bool Along(int d) const { return spec_.GetInteger(d == 1 ? "FirstOrientation" : "SecondOrientation") != 0; }
  QARMathDirection Direction(int d) const { return ReferenceDirection(Reference(d), d); }
  // Returns the list by reference to spare a copy, so do not keep it across a change to the
  // attribute.
  const QARSpecObjectList& Spacings(int d) const { return spec_.ViewObjectList(Key("Spacings", d)); }

  // The offset of row r (0-based) from row 0 along direction d.
  double Offset(int d, int r) const {
    // In mode 3, entry k of the list (counted from 1) is the gap between row k - 1 and row k, so
    // entry 1 is not used. With entries 0, 10, 25 the offset of r = 2 is 10 + 25 = 35. In other
    // modes a step of 10 gives 20 for the same row.
    if (Mode(d) != 3) return r * Spacing(d);
    const QARSpecObjectList& spacings = Spacings(d);
    double offset = 0.0;
    // The second bound covers a list shorter than the count: rows beyond its end add nothing and
    // share the last offset.
    for (int k = 2; k <= r + 1 && k <= static_cast<int>(spacings.size()); ++k) offset += SpacingValue(spacings, k);
    return offset;
  }
  // The offsets of rows 0 to n - 1, each summed on from the one before: a long list of unequal
  // spacings is read once, not once per row.
  std::vector<double> Offsets(int d, int n) const {
    // The count is cast to an unsigned size, so n must not be negative; Grid clamps it before
    // calling.
    std::vector<double> offsets(static_cast<size_t>(n));
    if (Mode(d) != 3) {
      // Read once outside the loop, since each call looks the parameter up again.
      const double spacing = Spacing(d);
      for (int r = 0; r < n; ++r) offsets[static_cast<size_t>(r)] = r * spacing;
      return offsets;
    }
    const QARSpecObjectList& spacings = Spacings(d);
    double offset = 0.0;
    for (int r = 0; r < n; ++r) {
      // Applies the same rule as Offset, and the two must stay in step: Grid subtracts Offset of
      // the item's row from these values, and the item lands on zero only if both agree. Entries
      // 0, 10, 25 with n = 5 give 0, 10, 35, 35, 35.
      if (r >= 1 && r + 1 <= static_cast<int>(spacings.size())) offset += SpacingValue(spacings, r + 1);
      offsets[static_cast<size_t>(r)] = offset;
    }
    return offsets;
  }

  // Null, as for a pattern without directions, when its instances are more than the host lays out.
  QARMathGridOfVectors* Grid() const {
    // One reference is enough to lay out a grid; the direction without one falls back to its
    // default axis in ReferenceDirection.
    if (!Reference(1) && !Reference(2)) return nullptr;
    // A negative count becomes 0, so that the array sizes below stay valid.
    const int n1 = Count(1) > 0 ? Count(1) : 0, n2 = Count(2) > 0 ? Count(2) : 0;
    // Asked before anything is allocated, because the grid grows with the product of the two
    // counts, which a user may type freely.
    if (!qar_pattern_laid_instances::LaysOut(n1, n2)) return nullptr;
    // The unique pointer frees the grid if a later step throws; ownership leaves it only at the
    // release on return.
    auto grid = std::make_unique<QARMathGridOfVectors>(n1, n2);
    QARMathVector d1 = Direction(1), d2 = Direction(2);
    // Reversing the vector rather than the offsets turns the whole direction at once: rows before
    // and after the item, and a stagger shift along it, all follow.
    if (!Along(1)) d1 = -d1;
    if (!Along(2)) d2 = -d2;
    // The item's own offset is taken off every row, so vectors are relative to the item and its
    // own vector is zero. With 4 rows, a step of 10 and the item in row 2, the rows lie at -10, 0,
    // 10 and 20.
    const double u0 = Offset(1, Row(1) - 1), v0 = Offset(2, Row(2) - 1);
    const std::vector<double> offsets1 = Offsets(1, n1), offsets2 = Offsets(2, n2);
    // The contribution of each direction is worked out once per row, so the double loop below only
    // adds vectors and looks up no parameters.
    std::vector<QARMathVector> along1(static_cast<size_t>(n1)), along2(static_cast<size_t>(n2));
    for (int i = 0; i < n1; ++i) along1[static_cast<size_t>(i)] = (offsets1[static_cast<size_t>(i)] - u0) * d1;
    for (int j = 0; j < n2; ++j) along2[static_cast<size_t>(j)] = (offsets2[static_cast<size_t>(j)] - v0) * d2;
    // A staggered pattern shifts every other row along the stagger kind's direction: kind 1 the
    // odd rows of direction 2 along direction 1, kind 2 the odd rows of direction 1 along
    // direction 2, by the stagger step or, with the half step, by half the second spacing. The
    // item's row stays where the item is.
    const int along = StaggerKind() == 2 ? 2 : 1;
    // Since the directions are numbered 1 and 2, subtracting from 3 gives the other one: a shift
    // along 1 depends on the row in direction 2, and the reverse.
    const int moving = 3 - along;
    const double shift = Staggered() ? StaggerShift() : 0.0;
    const QARMathVector towards = along == 1 ? d1 : d2;
    const int itemRow = Row(moving) - 1;
    // Rows are 0-based here. Subtracting the item row's own shift keeps the item at zero when it
    // sits in an odd row: with a shift of 5 and the item in row index 1, odd rows move by 0 and
    // even rows by -5; with the item in row index 0, odd rows move by 5 and even rows by 0.
    auto shifted = [&](int row) { return (row % 2 == 1 ? shift : 0.0) - (itemRow % 2 == 1 ? shift : 0.0); };
    for (int j = 0; j < n2; ++j)
      for (int i = 0; i < n1; ++i)
        grid->SetVector(
            i, j,
            along1[static_cast<size_t>(i)] + along2[static_cast<size_t>(j)] + shifted(moving == 1 ? i : j) * towards);
    // The caller takes ownership of the raw pointer.
    return grid.release();
  }

  bool Staggered() const { return spec_.GetInteger("Staggered") != 0; }
  // A pattern without the attribute reads as kind 1, the same branch Grid takes for values other
  // than 2.
  int StaggerKind() const { return spec_.GetInteger("StaggerKind", 1); }
  double StaggerShift() const {
    // The half step takes precedence over the stored stagger step, which keeps its value and
    // counts again once the half step is cleared. It is taken from "Step2" whatever the stagger
    // kind: a second spacing of 30 shifts by 15.
    if (spec_.GetInteger("HalfStep") != 0) return 0.5 * Spacing(2);
    return ValueOf(spec_, "StaggerStep", 0.0);
  }

  QARBaseUnknown* Item() const { return spec_.GetObject("ItemToCopy"); }
  QARMathPoint ItemPosition() const {
    // Without an item, the feature the pattern builds on stands in for it, which matches a pattern
    // of the current solid. The position is the centre of the body's bounding box, or a default
    // point when there is no body.
    QARBody* body = BodyOf(Item() ? Item() : spec_.GetObject("ResultIN"));
    return body ? body->GetBoundingBoxCentre() : QARMathPoint();
  }

 private:
  static double SpacingValue(const QARSpecObjectList& spacings, int k) {
    // Turns the 1-based entry number into a vector index. The caller must have checked k against
    // the list's size, and the entry must be a parameter, because the handle is used without a
    // test.
    return QARIQvoParm_var(spacings[static_cast<size_t>(k - 1)].get())->GetRealValue();
  }

  QARSpecObject& spec_;
};

// What the common view reads of a pattern's positions, by its kind: a circular pattern's lie
// about its axis, any other's on the rectangular grid.
int LaidCount(QARSpecObject& spec, int d) {
  // The circular test comes first, so a pattern of another kind is read from the rectangular
  // attributes. The four functions here must branch alike, or a view could mix counts of one
  // layout with positions of the other.
  if (CircPatternLayout::IsCircPattern(spec)) return CircPatternLayout(spec).Count(d);
  return RectPatternData(spec).Count(d);
}
int LaidRow(QARSpecObject& spec, int d) {
  if (CircPatternLayout::IsCircPattern(spec)) return CircPatternLayout(spec).Row(d);
  return RectPatternData(spec).Row(d);
}
QARMathPoint LaidItemPosition(QARSpecObject& spec) {
  if (CircPatternLayout::IsCircPattern(spec)) return CircPatternLayout(spec).ItemPosition();
  return RectPatternData(spec).ItemPosition();
}
QARMathGridOfVectors* LaidGrid(QARSpecObject& spec) {
  if (CircPatternLayout::IsCircPattern(spec)) return CircPatternLayout(spec).Grid();
  return RectPatternData(spec).Grid();
}

// ---------------------------------------------------------------------------------------------
// The site
// ---------------------------------------------------------------------------------------------
// How often each site is opened and not closed yet: the session's bookkeeping, not the model's.
std::map<const QARSpecObject*, int>& OpenCounts() {
  // The site's address serves purely as a key and is not dereferenced through this map. Entries
  // remain until the session reset clears them.
  static std::map<const QARSpecObject*, int> counts;
  return counts;
}
const bool openCountsResetHooked = (QARAddSessionResetHook([] { OpenCounts().clear(); }), true);

// Tells whoever follows the site and its fathers that an undo put its states back, once the
// roll-back has ended, as an undone attribute does.
void AnnounceRestored(const QARSpecObject_var& site) {
  QARNotification* event = nullptr;
  for (QARSpecObject* o = site.get(); o; o = o->GetFatherObject())
    if (auto* dispatcher = static_cast<QARNotificationDispatcher*>(o->Host().dispatcher.get())) {
      // The event is made when the first dispatcher turns up and then shared, so one undo sends
      // the same notification to the site and its fathers, and nothing is allocated when none of
      // them has a dispatcher.
      if (!event) event = new QARRestored(site.get());
      dispatcher->Dispatch(event);
    }
  // Drops the reference taken at creation, after the last dispatch has finished with the event.
  if (event) event->Release();
}

// Reads use whatever table the site holds, even one shared with the site it was copied from;
// writes go through Own first, so that a shared table is not changed.
class QARPatternSiteFacade : public QARSpecFacade<QARIPrtSite> {
  QAR_DECLARE_CLASS(QARPatternSiteFacade)
 public:
  HRESULT Open() override {
    // Looking up an unknown site inserts a count of 0, so its first opening leaves 1.
    ++OpenCounts()[&Spec()];
    return S_OK;
  }
  HRESULT OpenAccess() override { return S_OK; }
  HRESULT Close(int) override {
    // A close without a matching open leaves the count at 0, so the next opening still counts as
    // 1.
    if (int& open = OpenCounts()[&Spec()]; open > 0) --open;
    return S_OK;
  }
  int GetInstanceState(int i, int j) override {
    const QARPatternSiteStates* states = Held();
    // The value -1 means that no state is set, and a site without a table answers it for all
    // instances.
    return states ? states->Get(i, j) : -1;
  }
  HRESULT SetInstanceState(int i, int j, int state) override {
    // Refused here because the table ignores negative indices silently, and the caller would take
    // the call for a success.
    if (i < 0 || j < 0) return E_FAIL;
    // The old state is read before Own is called. An unchanged state therefore returns without
    // creating a table, an undo entry or a notification: setting -1 on a site that has no table
    // does nothing.
    const int old = GetInstanceState(i, j);
    if (old == state) return S_OK;
    QARPatternSiteStates* states = Own();
    states->Set(i, j, state);
    // Only sites in an open part are recorded. The entry captures handles to the table and the
    // site, so that both are still there when the undo runs, together with the indices and the
    // state to put back.
    if (Spec().IsInOpenPart())
      QARUndoLog::Get().Record([held = QARBaseUnknown_var(states), site = QARSpecObject_var(&Spec()), i, j, old] {
        // Writes straight to the table rather than through SetInstanceState, so the undo does not
        // record a change of its own. After a change from 1 to 0 it puts 1 back.
        static_cast<QARPatternSiteStates*>(held.get())->Set(i, j, old);
        QARUndoLog::Get().AfterRollback(site.get(), [site] { AnnounceRestored(site); });
      });
    // A write into an existing table sets no attribute on the site, so the change has to be
    // announced explicitly.
    Spec().NotifyModified();
    return S_OK;
  }
  HRESULT Resynchronize(int i, int j) override { return i < 0 || j < 0 ? E_FAIL : S_OK; }
  int GetOpenCount() override { return OpenCounts()[&Spec()]; }

 private:
  QARPatternSiteStates* Held() { return dynamic_cast<QARPatternSiteStates*>(Spec().GetObject("States")); }
  // The site's own table, made (or copied from the one a copied site shares) as a recorded change.
  QARPatternSiteStates* Own() {
    QARPatternSiteStates* held = Held();
    // The owner mark tells the site's own table from one that came along with a copy. Without this
    // test, a state set on the copy would show on the original as well.
    if (held && held->GetOwner() == &Spec()) return held;
    auto* own = held ? held->CopyFor(&Spec()) : new QARPatternSiteStates(&Spec());
    // The attribute takes over the new table's reference and keeps it alive, which is why the raw
    // pointer can be returned.
    Spec().SetAttribute("States", QARBaseUnknown_var::Adopt(own));
    return own;
  }
};
QAR_IMPLEMENT_CLASS(QARPatternSiteFacade, QARIPrtSite, TypeOfClass_CodeExtension, QARPatternSiteType, "QARHost")
const QARFacadeRegistration<QARPatternSiteFacade, QARIPrtSite> siteRegistration;

// ---------------------------------------------------------------------------------------------
// The common view and the pattern object
// ---------------------------------------------------------------------------------------------
using qar_pattern_items::Holds;
using qar_pattern_items::SpecsOf;

class QARPrtPatternFacade : public QARSpecFacade<QARIPrtPattern> {
  QAR_DECLARE_CLASS(QARPrtPatternFacade)
 public:
  QARISpecObject_var GetItemToCopy() override { return QARISpecObject_var(Spec().GetObject("ItemToCopy")); }
  QARListValQARISpecObject_var GetItems() override { return qar_pattern_items::ItemsOf(Spec()); }
  int IsListMode() override { return Spec().GetInteger("ListMode"); }
  HRESULT SetListMode(int on) override {
    Spec().SetAttribute("ListMode", on ? 1 : 0);
    return S_OK;
  }
  // The list counts only when list mode is on and the list has entries; entries left under a mode
  // that is off do not.
  bool GetListFlag() override { return IsListMode() && !Spec().GetObjectList("Items").empty(); }
  HRESULT GetCurrentSolidFlag(bool& flag) override {
    // The pattern copies the current solid when neither source is given. List mode with an empty
    // list and no single item therefore still answers true.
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
    point = LaidItemPosition(Spec());
    return S_OK;
  }
  QARMathGridOfVectors* GetGridOfVectors() override { return LaidGrid(Spec()); }
  QARMathTransformation GetGlobalTransformation() override { return QARMathTransformation(); }
  // A circular pattern's radially aligned instances turn with their angle.
  bool GetInstanceTransformation(int i, int j, QARMathTransformation& transformation) override {
    // For a pattern that is not circular the call answers false and leaves the transformation as
    // the caller passed it.
    return CircPatternLayout::IsCircPattern(Spec()) && CircPatternLayout(Spec()).Turn(i, j, transformation);
  }
  HRESULT GetPositionIndices(int k, int& i, int& j) override {
    // Turns the running number k, counted from 1, into 0-based indices with the first direction
    // running fastest. With counts 4 and 3, k = 6 gives i = 5 % 4 = 1 and j = 5 / 4 = 1. The test
    // on n1 also protects the division, and a second count of 0 or less fails the comparison with
    // the product.
    const int n1 = LaidCount(Spec(), 1), n2 = LaidCount(Spec(), 2);
    // The product in 64 bits: two counts a user may type near the integer's limit overflow an int.
    if (k < 1 || n1 < 1 || k > static_cast<std::int64_t>(n1) * n2) return E_FAIL;
    i = (k - 1) % n1;
    j = (k - 1) / n1;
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
    features = SpecsOf(Spec().GetObjectList("SimplificationList"));
    // The counts follow the pattern's kind, through the same functions that GetPositionIndices
    // uses.
    first = LaidCount(Spec(), 1);
    second = LaidCount(Spec(), 2);
    return S_OK;
  }
  bool ForbidsExplode() override { return false; }
  HRESULT ToggleItem(const QARISpecObject_var& item) override { return qar_pattern_items::ToggleItem(Spec(), item); }
  QARISpecObject_var GetSite() override { return QARISpecObject_var(Spec().GetObject("Site")); }
};
QAR_IMPLEMENT_CLASS(QARPrtPatternFacade, QARIPrtPattern, TypeOfClass_CodeExtension, QARRectPatternType, "QARHost")
const QARFacadeRegistration<QARPrtPatternFacade, QARIPrtPattern> patternRegistration({QARCircPatternType});

class QARPrtPatternObjFacade : public QARSpecFacade<QARIPrtPatternObj> {
  QAR_DECLARE_CLASS(QARPrtPatternObjFacade)
 public:
  QARISpecObject_var GetItem() override { return QARISpecObject_var(Spec().GetObject("ItemToCopy")); }
  QARListValQARISpecObject_var GetItemList() override { return SpecsOf(Spec().GetObjectList("Items")); }
  HRESULT SetItemToCopy(const QARISpecObject_var& item) override {
    // The item is reduced to its spec object before it is stored, so the attribute holds the
    // object itself and not the view through which it was passed.
    return qar_facade::Spec::Set(Spec(), "ItemToCopy", QARISpecObject_var(QARSpecObject::From(item.get())));
  }
  HRESULT AppendToList(const QARISpecObject_var& item) override {
    QARBaseUnknown* object = QARSpecObject::From(item.get());
    if (!object) return E_INVALIDARG;
    // Works on a copy and writes it back through SetAttribute, so the change is made to the
    // attribute as a whole.
    QARSpecObjectList items = Spec().GetObjectList("Items");
    // An item already listed counts as a success and writes nothing, so the list holds no
    // duplicates through this path.
    if (Holds(items, object)) return S_OK;
    items.push_back(QARBaseUnknown_var(object));
    Spec().SetAttribute("Items", items);
    return S_OK;
  }
  HRESULT RemoveFromList(const QARISpecObject_var& item, bool) override {
    QARBaseUnknown* object = QARSpecObject::From(item.get());
    QARSpecObjectList items = Spec().GetObjectList("Items");
    if (!Holds(items, object)) return E_FAIL;
    // Entries are matched by object identity, which works because AppendToList stores spec objects
    // and not views.
    std::erase_if(items, [object](const QARBaseUnknown_var& held) { return held.get() == object; });
    Spec().SetAttribute("Items", items);
    return S_OK;
  }
  HRESULT EmptyList() override {
    Spec().EraseAttribute("Items");
    return S_OK;
  }
  bool IsUDF() override {
    const QARSpecObject* item = QARSpecObject::From(Spec().GetObject("ItemToCopy"));
    // The test is on the late type of the single item; items in the list are not looked at.
    return item && item->GetLateTypeMeta()->IsAKindOf("UserFeature");
  }
  bool GetFirstQuery() override { return Spec().GetInteger("FirstQuery") != 0; }
  bool GetListTest() override { return false; }
  QARISpecObject_var GetGenerTool() override { return QARISpecObject_var(Spec().GetObject(kGenerTool)); }
  HRESULT SetGenerTool(const QARISpecObject_var& tool) override {
    QARSpecObject* held = QARSpecObject::From(Spec().GetObject(kGenerTool));
    QARSpecObject* given = QARSpecObject::From(tool.get());
    // Checked before anything changes, so a refused tool leaves the present one in place. A null
    // tool passes and means removal.
    if (tool && (!given || !given->GetLateTypeMeta()->IsAKindOf(QARPatternGenerToolType))) return E_INVALIDARG;
    // Without this return, setting the same tool again would take it out of the pattern's children
    // and put it back.
    if (held == given) return S_OK;
    if (held) {
      // The reference goes before the child does, so the pattern at no point refers to a tool that
      // is no longer below it. Insertion further down follows the same rule: child first, then
      // reference.
      Spec().EraseAttribute(kGenerTool);
      Spec().RemoveChild(held);
    }
    if (!given) return S_OK;
    Spec().InsertChild(given);
    Spec().SetAttribute(kGenerTool, QARBaseUnknown_var(given));
    return S_OK;
  }

 private:
  static constexpr const char* kGenerTool = "PatternGenerTool";
};
QAR_IMPLEMENT_CLASS(QARPrtPatternObjFacade, QARIPrtPatternObj, TypeOfClass_CodeExtension, QARRectPatternType, "QARHost")
const QARFacadeRegistration<QARPrtPatternObjFacade, QARIPrtPatternObj> patternObjRegistration({QARCircPatternType,
                                                                                               QARUserPatternType});

class QARPatternGridFacade : public QARSpecFacade<QARIPattern> {
  QAR_DECLARE_CLASS(QARPatternGridFacade)
 public:
  HRESULT GetGridIndices(int& i, int& j) override {
    // Rows are stored from 1 and grid indices run from 0, so an item in rows 2 and 1 gives i = 1
    // and j = 0, the place where the grid's vector is zero.
    i = LaidRow(Spec(), 1) - 1;
    j = LaidRow(Spec(), 2) - 1;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPatternGridFacade, QARIPattern, TypeOfClass_CodeExtension, QARRectPatternType, "QARHost")
const QARFacadeRegistration<QARPatternGridFacade, QARIPattern> gridRegistration({QARCircPatternType});

// ---------------------------------------------------------------------------------------------
// The rectangular view and its unequal spacings
// ---------------------------------------------------------------------------------------------
class QARRectPattFacade : public QARSpecFacade<QARIRectPatt> {
  QAR_DECLARE_CLASS(QARRectPattFacade)
 public:
  QARISpecObject_var GetItem() override { return QARISpecObject_var(Spec().GetObject("ItemToCopy")); }
  HRESULT SetItem(const QARISpecObject_var& item) override {
    return qar_facade::Spec::Set(Spec(), "ItemToCopy", QARISpecObject_var(QARSpecObject::From(item.get())));
  }
  HRESULT GetItemPosition(QARMathPoint& position) override {
    position = Data().ItemPosition();
    return S_OK;
  }
  QARMathDirection GetFirstDirection() override { return Data().Direction(1); }
  QARMathDirection GetSecondDirection() override { return Data().Direction(2); }
  bool GetFirstOrientation() override { return Data().Along(1); }
  bool GetSecondOrientation() override { return Data().Along(2); }
  HRESULT SetFirstOrientation(bool along) override { return SetInt("FirstOrientation", along ? 1 : 0); }
  HRESULT SetSecondOrientation(bool along) override { return SetInt("SecondOrientation", along ? 1 : 0); }
  QARISpecObject_var GetFirstDirectionReference() override { return QARISpecObject_var(Data().Reference(1)); }
  QARISpecObject_var GetSecondDirectionReference() override { return QARISpecObject_var(Data().Reference(2)); }
  HRESULT SetFirstDirection(const QARISpecObject_var& reference) override {
    return qar_facade::Spec::Set(Spec(), "FirstDirection", reference);
  }
  HRESULT SetSecondDirection(const QARISpecObject_var& reference) override {
    return qar_facade::Spec::Set(Spec(), "SecondDirection", reference);
  }
  int GetInstanceCount(int d) override { return Data().Count(d); }
  double GetSpacing(int d) override { return Data().Spacing(d); }
  double GetLength(int d) override {
    const QARIQvoParm_var length = GetLengthParameter(d);
    // A stored length parameter wins. Otherwise the length spans the gaps between instances and
    // not the instances themselves: 5 instances at a spacing of 20 give 80.
    return length ? length->GetRealValue() : (Data().Count(d) - 1) * Data().Spacing(d);
  }
  int GetRow(int d) override { return Data().Row(d); }
  int GetSpacingMode(int d) override { return Data().Mode(d); }
  HRESULT SetSpacingMode(int d, int mode) override { return SetInt(Key("Mode", d), mode); }
  QARIQvoParm_var GetCountParameter(int d) override { return ParameterOf(Spec(), Key("Number", d)); }
  QARIQvoParm_var GetSpacingParameter(int d) override { return ParameterOf(Spec(), Key("Step", d)); }
  QARIQvoParm_var GetRowParameter(int d) override { return ParameterOf(Spec(), Key("Row", d)); }
  QARIQvoParm_var GetLengthParameter(int d) override { return ParameterOf(Spec(), Key("Length", d)); }
  HRESULT SetLengthParameter(int d, const QARIQvoParm_var& parameter) override {
    if (!parameter) return E_INVALIDARG;
    Spec().SetAttribute(Key("Length", d), QARBaseUnknown_var(parameter.get()));
    return S_OK;
  }
  QARIQvoParm_var GetRotationAngleParameter() override { return ParameterOf(Spec(), "RotationAngle"); }
  HRESULT IsStaggered(bool& staggered) override {
    staggered = Spec().GetInteger("Staggered") != 0;
    return S_OK;
  }
  HRESULT SetStaggered(bool staggered) override { return SetInt("Staggered", staggered ? 1 : 0); }
  int GetStaggerKind() override { return Spec().GetInteger("StaggerKind", 1); }
  HRESULT SetStaggerKind(int kind) override {
    // Grid tells kind 2 from everything else, so a value outside the two would be stored and then
    // silently act as kind 1.
    if (kind != 1 && kind != 2) return E_INVALIDARG;
    return SetInt("StaggerKind", kind);
  }
  QARIQvoParm_var GetStaggerStepParameter() override { return ParameterOf(Spec(), "StaggerStep"); }
  HRESULT SetStaggerStepParameter(const QARIQvoParm_var& parameter) override {
    if (!parameter) return E_INVALIDARG;
    Spec().SetAttribute("StaggerStep", QARBaseUnknown_var(parameter->GetImpl()));
    return S_OK;
  }
  double GetStaggerStep() override { return ValueOf(Spec(), "StaggerStep", 0.0); }
  int GetHalfStep() override { return Spec().GetInteger("HalfStep"); }
  HRESULT SetHalfStep(int on) override {
    // Staggering must be switched on first; switching the half step off is accepted at any time.
    if (on && Spec().GetInteger("Staggered") == 0) return E_FAIL;
    return SetInt("HalfStep", on ? 1 : 0);
  }
  int GetIdenticalInstances() override { return Spec().GetInteger("IdenticalInstances"); }
  HRESULT SetIdenticalInstances(int on) override {
    // Refused while either direction is in spacing mode 2; switching it off is not restricted.
    if (on && (Data().Mode(1) == 2 || Data().Mode(2) == 2)) return E_FAIL;
    return SetInt("IdenticalInstances", on ? 1 : 0);
  }
  bool GetSimplifiedGeometry() override { return Spec().GetInteger("SimplifiedGeometry") != 0; }
  HRESULT SetSimplifiedGeometry(bool on) override { return SetInt("SimplifiedGeometry", on ? 1 : 0); }
  // Reads the attribute that SetKeepSpecMode of the common view writes, so both views report one
  // setting.
  int GetDesignIntent() override { return Spec().GetInteger("KeepSpec"); }
  QARISpecObject_var GetSite() override { return QARISpecObject_var(Spec().GetObject("Site")); }
  QARMathGridOfVectors* GetGridOfVectors() override { return Data().Grid(); }
  HRESULT SetNamedValue(const QARUnicodeString& name, int value) override {
    // Integers and reals share one map of doubles, so a value stored here can be read with
    // GetNamedRealValue. The map belongs to the session and not to this pattern: what one pattern
    // stores, another reads.
    StoredValues()[name.ConvertToChar()] = value;
    return S_OK;
  }
  HRESULT SetNamedRealValue(const QARUnicodeString& name, double value) override {
    StoredValues()[name.ConvertToChar()] = value;
    return S_OK;
  }
  HRESULT GetNamedRealValue(const QARUnicodeString& name, double& value) override {
    const auto found = StoredValues().find(name.ConvertToChar());
    // An unknown name leaves the caller's value untouched, so a default set beforehand survives.
    if (found == StoredValues().end()) return E_FAIL;
    value = found->second;
    return S_OK;
  }

 private:
  // Built for each call, so a getter sees attributes changed a moment before through another view.
  RectPatternData Data() const { return RectPatternData(Spec()); }
  HRESULT SetInt(const char* key, int value) {
    Spec().SetAttribute(key, value);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARRectPattFacade, QARIRectPatt, TypeOfClass_CodeExtension, QARRectPatternType, "QARHost")
const QARFacadeRegistration<QARRectPattFacade, QARIRectPatt> rectRegistration;

// Entries are numbered from 1 and belong to a direction d. Entry k is the gap leading into row k,
// as RectPatternData reads it in mode 3.
class QARPattSpacingFacade : public QARSpecFacade<QARIPrtPattSpacing> {
  QAR_DECLARE_CLASS(QARPattSpacingFacade)
 public:
  HRESULT GetListSize(int& size, int d) override {
    size = static_cast<int>(List(d).size());
    return S_OK;
  }
  QARIQvoParm_var GetSpacingParameter(int k, int d) override {
    const QARSpecObjectList& list = List(d);
    // An index out of range gives a null handle, which GetValue turns into 0 and SetValue into
    // E_INVALIDARG.
    if (k < 1 || k > static_cast<int>(list.size())) return QARIQvoParm_var();
    return QARIQvoParm_var(list[static_cast<size_t>(k - 1)].get());
  }
  double GetValue(int k, int d) override {
    const QARIQvoParm_var parameter = GetSpacingParameter(k, d);
    return parameter ? parameter->GetRealValue() : 0.0;
  }
  HRESULT SetValue(int k, int d, double value) override {
    const QARIQvoParm_var parameter = GetSpacingParameter(k, d);
    // Changes the value of the parameter in the list; the list itself stays as it is.
    return parameter ? parameter->Valuate(value) : E_INVALIDARG;
  }
  HRESULT SetListSize(int size, int d) override {
    // A copy, since List gives a view that cannot be changed; it is stored back at the end.
    QARSpecObjectList list = List(d);
    // The list only grows here: a size below the present one removes nothing, which is left to
    // RemoveEntry. Present entries keep their parameters and their values. Going from 1 to 3
    // entries in direction 2 adds "Spacing2.2" and "Spacing2.3", both 0.
    while (static_cast<int>(list.size()) < size) {
      const std::string name = "Spacing" + std::to_string(d) + "." + std::to_string(list.size() + 1);
      list.push_back(QARBaseUnknown_var::Adopt(QARCreateParameter(name.c_str(), QARParmLength, 0.0)));
    }
    Spec().SetAttribute(Key("Spacings", d), list);
    return S_OK;
  }
  HRESULT RemoveEntry(int k, int d) override {
    // Entries after the removed one move down by one, so indices the caller holds for them are out
    // of date afterwards.
    if (k < 1 || k > static_cast<int>(List(d).size())) return E_INVALIDARG;
    Spec().EraseFromObjectList(Key("Spacings", d), static_cast<size_t>(k - 1));
    return S_OK;
  }
  HRESULT GetSpacingIndex(QARBaseUnknown* parameter, int& index, int d) override {
    // An index of 0 together with S_OK means that the parameter is not in this direction's list;
    // real entries start at 1.
    index = 0;
    if (!parameter) return E_INVALIDARG;
    const QARSpecObjectList& list = List(d);
    for (size_t k = 0; k < list.size(); ++k)
      if (list[k].get() == parameter->GetImpl()) index = static_cast<int>(k) + 1;
    return S_OK;
  }

 private:
  // The list as the pattern holds it: reading an entry costs the same however long the list is.
  const QARSpecObjectList& List(int d) const { return Spec().ViewObjectList(Key("Spacings", d)); }
};
QAR_IMPLEMENT_CLASS(QARPattSpacingFacade, QARIPrtPattSpacing, TypeOfClass_CodeExtension, QARRectPatternType, "QARHost")
const QARFacadeRegistration<QARPattSpacingFacade, QARIPrtPattSpacing> spacingRegistration;

// ---------------------------------------------------------------------------------------------
// The factory and the automation objects
// ---------------------------------------------------------------------------------------------
class QARPatternFactoryFacade : public QARSpecFacade<QARIPrtPatternFactory> {
  QAR_DECLARE_CLASS(QARPatternFactoryFacade)
 public:
  QARISpecObject_var CreateRectPattern(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                       const QARISpecObject_var& second, int count1, int count2, double spacing1,
                                       double spacing2) override {
    // Inserts the pattern with its input and item, then adds the parameters the readers expect.
    // The keys must match those that Key builds, or the readers would fall back to their defaults.
    QARSpecObject* pattern = Made(QARRectPatternType, item);
    if (!pattern) return QARISpecObject_var();
    // A direction that is not given leaves no attribute behind, which is how Grid notices that a
    // pattern has no directions at all.
    for (const auto& [key, reference] : {std::pair{"FirstDirection", first}, std::pair{"SecondDirection", second}})
      if (reference) pattern->SetAttribute(key, QARBaseUnknown_var(QARSpecObject::From(reference.get())));
    AddParameter(*pattern, "Number1", count1, QARParmInteger);
    AddParameter(*pattern, "Number2", count2, QARParmInteger);
    AddParameter(*pattern, "Step1", spacing1, QARParmLength);
    AddParameter(*pattern, "Step2", spacing2, QARParmLength);
    // Placing the item in the first row of both directions makes the other instances extend
    // forward from it.
    AddParameter(*pattern, "Row1", 1, QARParmInteger);
    AddParameter(*pattern, "Row2", 1, QARParmInteger);
    // The row of the item runs from 1 to the count of its direction; the panels keep the bound.
    for (const auto& [key, count] : {std::pair{"Row1", count1}, std::pair{"Row2", count2}})
      if (const QARIQvoParm_var row{pattern->GetObject(key)}) {
        // Each row parameter gets a manipulator of its own because the upper bounds differ: counts
        // of 4 and 3 allow rows 1 to 4 and 1 to 3, both ends included.
        const QARIParmManipulator_var range = QARIParmManipulator_var::Adopt(new QARParmManipulator);
        range->SetRange(1.0, QARParmLimitIncluded, count, QARParmLimitIncluded);
        row->SetManipulator(range.get());
      }
    AddParameter(*pattern, "RotationAngle", 0.0, QARParmAngle);
    AddParameter(*pattern, "StaggerStep", 0.0, QARParmLength);
    // The site lies below the pattern, so that its states change as the model does: recorded,
    // and taken back by an undo.
    QARSpecObject_var site = QARSpecObject_var::Adopt(QARSpecObject::Create(QARPatternSiteType, "Site"));
    // The site is inserted as a child before the attribute refers to it, as with the tool in
    // SetGenerTool.
    pattern->InsertChild(site.get());
    pattern->SetAttribute("Site", QARBaseUnknown_var(site.get()));
    return QARISpecObject_var(pattern);
  }
  QARISpecObject_var CreateCircPattern(const QARISpecObject_var& item) override {
    QARSpecObject* pattern = Made(QARCircPatternType, item);
    // If the insertion failed there is nothing to set up, and the caller gets a null handle.
    if (pattern) QARInitializeCircPattern(*pattern);
    return QARISpecObject_var(pattern);
  }
  QARISpecObject_var CreateUserPattern(const QARISpecObject_var& item) override {
    QARSpecObject* pattern = Made(QARUserPatternType, item);
    if (pattern) QARAddUserPatternDefinition(*pattern);
    return QARISpecObject_var(pattern);
  }

 private:
  // A new pattern of lateType after the current feature, building on its result, of item.
  QARSpecObject* Made(const char* lateType, const QARISpecObject_var& item) {
    const QARIPrtPart_var part(&Spec());
    // The input is read before the insertion, since afterwards the new pattern may itself be the
    // current feature and would become its own input.
    QARSpecObject* input = part ? QARSpecObject::From(part->GetCurrentFeature().get()) : nullptr;
    QARSpecObject* pattern = QARInsertFactoryFeature(Spec(), lateType);
    if (!pattern) return nullptr;
    // An input without a body gives the pattern nothing to build on and is left out. Otherwise the
    // pattern starts out with the same body object as its input, and "ResultIN" later supplies the
    // position when there is no item.
    if (input && input->GetObject("Body")) {
      pattern->SetAttribute("ResultIN", QARBaseUnknown_var(input));
      pattern->SetAttribute("Body", QARBaseUnknown_var(input->GetObject("Body")));
    }
    // Without an item the attribute stays absent, which GetCurrentSolidFlag reads as a pattern of
    // the current solid.
    if (QARSpecObject* object = QARSpecObject::From(item.get()))
      pattern->SetAttribute("ItemToCopy", QARBaseUnknown_var(object));
    return pattern;
  }
};
QAR_IMPLEMENT_CLASS(QARPatternFactoryFacade, QARIPrtPatternFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPatternFactoryFacade, QARIPrtPatternFactory> factoryRegistration;

// Adds no members of its own; its part is to let objects of the pattern types be registered for
// this interface.
class QARAutomationPattern : public QARSpecFacade<OrvekPattern> {
  QAR_DECLARE_CLASS(QARAutomationPattern)
};
QAR_IMPLEMENT_CLASS(QARAutomationPattern, OrvekPattern, TypeOfClass_CodeExtension, QARPatternType, "QARHost")
const QARFacadeRegistration<QARAutomationPattern, OrvekPattern> patternAutomationRegistration;

class QARAutomationRectPattern : public QARSpecFacade<OrvekRectPattern> {
  QAR_DECLARE_CLASS(QARAutomationRectPattern)
};
QAR_IMPLEMENT_CLASS(QARAutomationRectPattern, OrvekRectPattern, TypeOfClass_CodeExtension, QARRectPatternType,
                    "QARHost")
// The entries on a pattern's instances name the rectangular pattern's automation object whatever
// the pattern's kind: a user pattern answers it too.
const QARFacadeRegistration<QARAutomationRectPattern, OrvekRectPattern> rectAutomationRegistration{QARUserPatternType};

}  // namespace qar_pattern_facades

// ---------------------------------------------------------------------------------------------
// Services
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(const QARISpecObject_var& pattern, int on) {
  QARSpecObject* spec = QARSpecObject::From(pattern.get());
  if (!spec || !QARIPrtPattern_var(pattern)) return E_INVALIDARG;
  // A copy of the list, so its first entry can still be used while the attributes are being
  // rewritten.
  QARSpecObjectList items = spec->GetObjectList("Items");
  if (on) {
    // Switching on moves from one item to a list. The single item seeds the list only if that is
    // empty, so an existing list is kept; "ItemToCopy" stays set as well.
    if (items.empty())
      if (QARBaseUnknown* item = spec->GetObject("ItemToCopy"))
        spec->SetAttribute("Items", QARSpecObjectList{QARBaseUnknown_var(item)});
    spec->SetAttribute("ListMode", 1);
    return S_OK;
  }
  // Switching off keeps the first entry as the single item and drops the rest: a list of A, B, C
  // leaves A. With an empty list the present item stays.
  if (!items.empty()) spec->SetAttribute("ItemToCopy", items.front());
  spec->EraseAttribute("Items");
  spec->SetAttribute("ListMode", 0);
  return S_OK;
}

bool QARPrtPatternServices::IsNotAMixedWNBList(const QARListValQARISpecObject_var& items) {
  int geometry = 0;
  for (int k = 1; k <= items.Size(); ++k) {
    const QARSpecObject* item = QARSpecObject::From(items[k].get());
    if (item && item->GetLateTypeMeta()->IsAKindOf("GSMFeature")) ++geometry;
  }
  // The list passes when none or all of its items are of the geometry kind: 0 or 3 out of 3 pass,
  // 2 out of 3 do not. An empty list passes, and an entry that is no spec object counts as not
  // geometry.
  return geometry == 0 || geometry == items.Size();
}

int QARPatternSiteStates::Get(int i, int j) const {
  // The table is indexed by j first and then by i, and its rows may differ in length. A place
  // outside it reads as -1, just like a stored -1, so the table need not cover the whole grid.
  if (i < 0 || j < 0 || static_cast<size_t>(j) >= rows_.size()) return -1;
  const std::vector<signed char>& row = rows_[static_cast<size_t>(j)];
  return static_cast<size_t>(i) < row.size() ? row[static_cast<size_t>(i)] : -1;
}

void QARPatternSiteStates::Set(int i, int j, int state) {
  if (i < 0 || j < 0) return;
  if (static_cast<size_t>(j) >= rows_.size()) {
    // An unset state outside the table is what Get already answers, so storing it would merely
    // enlarge the table.
    if (state == -1) return;
    rows_.resize(static_cast<size_t>(j) + 1);
  }
  std::vector<signed char>& row = rows_[static_cast<size_t>(j)];
  if (static_cast<size_t>(i) >= row.size()) {
    if (state == -1) return;
    // The gap is filled with -1 so that skipped places stay unset; the default of 0 would read as
    // a state. Setting state 0 at i = 3, j = 1 in an empty table gives an empty row 0 and a row 1
    // of -1, -1, -1, 0.
    row.resize(static_cast<size_t>(i) + 1, -1);
  }
  // A state is kept in one signed byte, so it has to lie between -128 and 127 to come back
  // unchanged.
  row[static_cast<size_t>(i)] = static_cast<signed char>(state);
}

void QARPatternSiteStates::ForEach(const std::function<void(int, int, int)>& visit) const {
  for (size_t j = 0; j < rows_.size(); ++j)
    for (size_t i = 0; i < rows_[j].size(); ++i)
      if (rows_[j][i] != -1) visit(static_cast<int>(i), static_cast<int>(j), rows_[j][i]);
}

QARPatternSiteStates* QARPatternSiteStates::CopyFor(const QARSpecObject* owner) const {
  // The copy carries the new owner's mark, which makes Own accept it from then on. The rows are
  // copied by value, so later changes to either table leave the other alone. The caller takes over
  // the new object's reference.
  auto* copy = new QARPatternSiteStates(owner);
  copy->rows_ = rows_;
  return copy;
}

void QARPrtPatternPreviewControl::SetFirstQuery(QARSpecObject* pattern, bool answer) {
  // The answer is kept on the pattern, where GetFirstQuery of the pattern object reads it back.
  if (pattern) pattern->SetAttribute("FirstQuery", answer ? 1 : 0);
}

QARBody_var QARPrtPatternServices::GetBodyFromUDF(const QARISpecObject_var& instance) {
  const QARSpecObject* spec = QARSpecObject::From(instance.get());
  if (!spec) return QARBody_var();
  // The instance's own body wins. Failing that, its children are searched from last to first, so
  // that the latest component with a body decides.
  if (auto* own = dynamic_cast<QARBody*>(spec->GetObject("Body"))) return QARBody_var(own);
  const auto& components = spec->GetChildren();
  for (auto component = components.rbegin(); component != components.rend(); ++component)
    if (auto* body = dynamic_cast<QARBody*>((*component)->GetObject("Body"))) return QARBody_var(body);
  return QARBody_var();
}

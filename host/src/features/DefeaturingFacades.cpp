// The defeaturing and its filters as the feature library keeps them: the filters are children of
// the defeaturing listed under "Filters"; a filter's named values are its parameters
// ("<name>.Min", "<name>.Max", "<name>") with their activities ("<name>.MinOn", "<name>.MaxOn",
// "<name>.On"). A build takes off the input body the faces its filters find; the result body is
// the input's.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "FactoryInsertion.h"
#include "qar/features/algoconfig.h"
#include "qar/features/defeaturing.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"

// Makes defeaturing features and their filters, finds the faces those filters select, and gives
// outside callers their interfaces to both. Inserting a defeaturing ties it to an input; AddFilter
// then builds a filter from a table of kinds, and the range facade sets and activates its bounds.
// When a build runs, the declared step gathers the faces found by the listed filters and records
// them in a session-wide map, which GetRemovedFaces reads back. The facades work on attributes of
// the feature they stand on, while the removed faces and the control settings are shared statics,
// emptied or put back to defaults by the session reset hook.
QAR_IMPLEMENT_INTERFACE(QARIPrtDefeaturingFilter, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtDefeaturingFilterWithRange, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtDefeaturingDraftSpecificFilter, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtDefeaturing, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtDefeaturingFilterUI, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekDefeaturing, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARIPrtDefeaturingFilterUIAdapter, QARIPrtDefeaturingFilterUI, TypeOfClass_DataExtension, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_FACADE(QARISurfacicIndustryContext, QARISurfacicIndustryContext_MEMBERS, "Defeaturing")

namespace {

// The order of this list gives the positions GetFilter and RemoveFilterAt take, counted from 1.
constexpr const char* kFilters = "Filters";

// A pair of bounds with their starting values. For a name such as "Depth" it becomes two
// parameters, "Depth.Min" and "Depth.Max", and two activity flags.
struct RangeValue {
  const char* name;
  QARParmMagnitude magnitude;
  double minimum;
  double maximum;
};
// One value without bounds: its parameter is stored under the bare name, its flag under the name
// with ".On".
struct SingleValue {
  const char* name;
  QARParmMagnitude magnitude;
  double value;
};
// What newFilter needs to build one kind of filter. A value added to a row here gets its parameter
// and its inactive flag without further code.
struct FilterKind {
  const char* lateType;
  std::vector<RangeValue> ranges;  // "Default" first
  std::vector<SingleValue> singles;
};

// The table is a local static, so it is built at the first call; the family declaration below
// already needs it while the program's statics are being initialized.
const std::vector<FilterKind>& filterKinds() {
  static const std::vector<FilterKind> kinds = {
      {strDefeaturingChamferFilter, {{"Default", QARParmLength, 0.0, 2.0}}, {}},
      {strDefeaturingDraftFilter, {{"Default", QARParmAngle, 0.0, 3.0}}, {{"MaxWallThickness", QARParmLength, 2.0}}},
      {strDefeaturingFilletFilter,
       {{"Default", QARParmLength, 0.0, 3.0},
        {"RibbonAngle", QARParmAngle, 0.0, 90.0},
        {"RibbonLength", QARParmLength, 0.0, 10.0}},
       {{"WallMaxThickness", QARParmLength, 2.0}}},
      {strDefeaturingHoleFilter, {{"Default", QARParmLength, 0.0, 5.0}, {"Depth", QARParmLength, 0.0, 10.0}}, {}},
      {strDefeaturingLogoFilter, {{"Default", QARParmLength, 0.0, 5.0}, {"Height", QARParmLength, 0.0, 1.0}}, {}},
  };
  return kinds;
}

// The match is exact, case included. An unknown type gives null, which AddFilter answers with
// E_FAIL before it has made anything.
const FilterKind* filterKindOf(const std::string& lateType) {
  for (const FilterKind& kind : filterKinds())
    if (lateType == kind.lateType) return &kind;
  return nullptr;
}

// Runs during static initialization. "DefeaturingFilter" is declared before the loop because each
// kind names it as its parent family.
const bool defeaturingFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("DefeaturingFilter", "SpecObject", "defeaturingFilter");
  for (const FilterKind& kind : filterKinds()) QARDeclareFeatureFamily(kind.lateType, "DefeaturingFilter", "filter");
  return true;
}();

// "Depth" with ".Min" gives "Depth.Min"; the empty suffix leaves the bare name, under which a
// single value's parameter is kept.
std::string key(const QARUnicodeString& name, const char* suffix) { return name.str() + suffix; }

// The parameter carries the same name as the attribute holding it, so the string used here is also
// the key for every later lookup.
void addFilterParameter(QARSpecObject& owner, const std::string& name, QARParmMagnitude magnitude, double value) {
  owner.SetAttribute(name, QARBaseUnknown_var::Adopt(QARCreateParameter(name.c_str(), magnitude, value)));
}

// A new filter of its kind, with every value at its default and inactive: the user switches on
// the bounds and values the filter is to use.
QARSpecObject_var newFilter(QARSpecObject& defeaturing, const FilterKind& kind) {
  (void)defeaturingFamiliesDeclared;
  // The new feature's name starts with its late type followed by a counter; the renaming below
  // relies on that.
  QARSpecObject_var filter = QARNewCountedFeature(defeaturing, kind.lateType);
  // Named for the user as the kind's title says it ("DefeaturingHoleFilter.2" is "Hole Filter.2").
  std::string name = filter->GetName().str();
  // Drops the leading "Defeaturing": "DefeaturingHoleFilter" leaves "HoleFilter". The kind's late
  // type must start with that word and end with "Filter" for the two cuts to come out right.
  const std::string kindWord = std::string(kind.lateType).substr(std::strlen("Defeaturing"));
  // Only the late type's length is replaced, so the counter survives: the 21 characters of
  // "DefeaturingHoleFilter" in "DefeaturingHoleFilter.2" become "Hole Filter", and ".2" stays
  // behind it.
  name.replace(0, std::strlen(kind.lateType), kindWord.substr(0, kindWord.size() - std::strlen("Filter")) + " Filter");
  filter->SetName(QARUnicodeString(name.c_str()));
  for (const RangeValue& range : kind.ranges) {
    addFilterParameter(*filter, std::string(range.name) + ".Min", range.magnitude, range.minimum);
    addFilterParameter(*filter, std::string(range.name) + ".Max", range.magnitude, range.maximum);
    // The bounds have separate flags, so a range can be open at one end.
    filter->SetAttribute(std::string(range.name) + ".MinOn", 0);
    filter->SetAttribute(std::string(range.name) + ".MaxOn", 0);
  }
  for (const SingleValue& single : kind.singles) {
    addFilterParameter(*filter, single.name, single.magnitude, single.value);
    filter->SetAttribute(std::string(single.name) + ".On", 0);
    // Access mode 3 is set on single values alone; the range bounds and the direction tolerance
    // keep the mode they were created with.
    if (QARIQvoParm_var parameter{filter->GetObject(single.name)}) parameter->SetUserAccessMode(3);
  }
  // The tolerance is not in the table of kinds, so it starts without an activity flag; the draft
  // facade hands it out by its own method.
  if (std::string(kind.lateType) == strDefeaturingDraftFilter)
    addFilterParameter(*filter, "DirectionTolerance", QARParmAngle, 1.0);
  return filter;
}

// The parameter of key, with S_OK when its activity is on, S_FALSE when off, E_FAIL without it.
HRESULT filterParameterOf(const QARSpecObject& filter, const std::string& key, const std::string& activity,
                          QARIQvoParm_var& parameter) {
  // The parameter is handed over even when its activity is off, so a dialog can show a value that
  // is not in use. S_FALSE counts as success for SUCCEEDED, so a caller who needs an active value
  // must compare with S_OK.
  parameter = QARIQvoParm_var(filter.GetObject(key));
  if (!parameter) return E_FAIL;
  return filter.GetInteger(activity) != 0 ? S_OK : S_FALSE;
}

// Writes the value and leaves the activity flag alone: a bound that was off has its new value but
// still takes no part in the search.
HRESULT valuateFilter(const QARSpecObject& filter, const std::string& key, double value) {
  const QARIQvoParm_var parameter(filter.GetObject(key));
  return parameter ? parameter->Valuate(value) : E_FAIL;
}

// Refuses a key without a parameter, so no flag is written for a value the filter does not have.
// Any nonzero request is stored as 1.
HRESULT activate(QARSpecObject& filter, const std::string& key, const std::string& activity, int on) {
  if (!filter.GetObject(key)) return E_FAIL;
  filter.SetAttribute(activity, on ? 1 : 0);
  return S_OK;
}

// The size of a face is the summed length of its edges, not its area or width: a square face of
// side 2 has size 8. The filter's bounds are compared with this sum.
double sizeOf(const QARFace& face) {
  double size = 0.0;
  for (const QAREdge* edge : face.GetEdges()) size += edge->GetLength();
  return size;
}

// The faces whose size lies within the active bounds of the filter's range "Default"; a filter
// without an active bound finds nothing.
std::vector<QARFace*> facesFound(const QARSpecObject& filter, const QARBody& body) {
  const std::string name = strDefeaturingDefaultRange;
  QARIQvoParm_var minimum;
  QARIQvoParm_var maximum;
  // The exact comparison with S_OK matters: an inactive bound returns S_FALSE together with a
  // valid parameter. It also guarantees that a bound counted as on has a parameter to read.
  const bool minimumOn = filterParameterOf(filter, name + ".Min", name + ".MinOn", minimum) == S_OK;
  const bool maximumOn = filterParameterOf(filter, name + ".Max", name + ".MaxOn", maximum) == S_OK;
  std::vector<QARFace*> found;
  // Needed because the test in the loop lets a face pass for each bound that is off; with both off
  // it would select the whole body.
  if (!minimumOn && !maximumOn) return found;
  // The 0.0 of an inactive bound is a filler that is never compared, since the loop looks at the
  // flags first.
  const double low = minimumOn ? minimum->GetRealValue() : 0.0;
  const double high = maximumOn ? maximum->GetRealValue() : 0.0;
  for (const auto& face : body.GetFaces()) {
    const double size = sizeOf(*face);
    // Both bounds are inclusive. With 2 and 8 active, a square face of side 2 (size 8) is found
    // and one of side 3 (size 12) is not; with the maximum off, both are. A minimum above the
    // maximum finds nothing.
    if ((!minimumOn || size >= low) && (!maximumOn || size <= high)) found.push_back(face.get());
  }
  return found;
}

// Reads the body of the feature under "ResultIN", not the defeaturing's own "Body". Null when
// there is no input, as for a volume defeaturing not yet given its support, or when the input
// holds no body.
QARBody* inputBodyOf(const QARSpecObject& defeaturing) {
  const QARSpecObject* input = QARSpecObject::From(defeaturing.GetObject("ResultIN"));
  return input ? dynamic_cast<QARBody*>(input->GetObject("Body")) : nullptr;
}

// Returns plain pointers in list order, skipping entries that are no spec object. They hold no
// reference, so code that takes a filter out of the list must keep it alive itself.
std::vector<QARSpecObject*> filtersOf(const QARSpecObject& defeaturing) {
  std::vector<QARSpecObject*> filters;
  for (const auto& held : defeaturing.GetObjectList(kFilters))
    if (QARSpecObject* filter = QARSpecObject::From(held.get())) filters.push_back(filter);
  return filters;
}

// What the builds took off, by defeaturing; the faces are held with their bodies.
std::map<const QARSpecObject*, std::vector<QARHandle<QARFace>>>& removedFaces() {
  // Keyed by the address of the defeaturing. Its entry is replaced at each build, and the whole
  // map is cleared at a session reset.
  static std::map<const QARSpecObject*, std::vector<QARHandle<QARFace>>> removed;
  return removed;
}

// Session-wide settings, not tied to one defeaturing. A nextLevel of -1 means that no level was
// asked for, and finished counts the calls to FinishCreation.
struct ControlState {
  int detected = QARDeclarativeContextIndustryDefault;
  int nextLevel = -1;
  int finished = 0;
};
ControlState& control() {
  static ControlState state;
  return state;
}
// The comma expression registers the hook and then yields true for the constant. The reset
// releases the faces held in the map and puts the control settings back, so neither carries over
// into the next session.
const bool defeaturingResetHooked = (QARAddSessionResetHook([] {
                                       removedFaces().clear();
                                       control() = ControlState();
                                     }),
                                     true);

// The union of the faces every filter finds, in the body's order.
void takeOffFoundFaces(QARSpecObject& defeaturing) {
  (void)defeaturingResetHooked;
  // The entry is emptied before the checks that may return early: a defeaturing that was
  // deactivated or lost its input then reports no faces instead of those of its previous build.
  std::vector<QARHandle<QARFace>>& removed = removedFaces()[&defeaturing];
  removed.clear();
  const QARBody* body = inputBodyOf(defeaturing);
  if (!body || defeaturing.GetInteger("Inactive") != 0) return;
  // The set merges what the filters find, so a face found by two of them is recorded once.
  std::unordered_set<const QARFace*> found;
  for (QARSpecObject* filter : filtersOf(defeaturing))
    for (QARFace* face : facesFound(*filter, *body)) found.insert(face);
  // The set has no useful order, so the body is walked again. For faces A, B, C, where one filter
  // finds C and another A and C, the record is A, C, whatever the order of the filters.
  for (const auto& face : body->GetFaces())
    if (found.count(face.get()) != 0) removed.emplace_back(face.get());
}
// Ties the step to features of type "Defeaturing" by name, which must match the type
// QARInsertDefeaturing inserts.
const bool defeaturingBuildDeclared = [] {
  QARMfDeclareBuildStep("Defeaturing", takeOffFoundFaces);
  return true;
}();

}  // namespace

// Makes the feature and connects it in one of two ways: a volume defeaturing starts without input
// and gets it from SetVolumeSupport, any other takes the current feature when that has a body. An
// empty result means that the factory inserted nothing.
QARISpecObject_var QARInsertDefeaturing(QARSpecObject& part, bool volumeContext) {
  (void)defeaturingFamiliesDeclared;
  (void)defeaturingBuildDeclared;
  const QARIPrtPart_var prtPart(&part);
  // Taken before the insertion, so that it is the feature that was current until then and not the
  // new one.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* feature = QARInsertFactoryFeature(part, "Defeaturing");
  if (!feature) return QARISpecObject_var();
  if (volumeContext) {
    // GetKind recognizes a volume defeaturing by this value.
    feature->SetAttribute("ContextType", 4);
    feature->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  } else if (input && input->GetObject("Body")) {
    // The build step finds its faces through this link. When the current feature has no body the
    // link is not made, and builds record no faces.
    feature->SetAttribute("ResultIN", input);
    // The result is the input's solid, which this modeler does not cut: the faces a build takes
    // off are kept apart (GetRemovedFaces).
    feature->SetAttribute("Body", QARBaseUnknown_var(input->GetObject("Body")));
  }
  // The level is read but not used up: it applies to later insertions too, until
  // SetNextCreationLevel changes it or the session is reset.
  const int level = control().nextLevel;
  if (level == 0) feature->SetAttribute("CreationLevel", 0);
  // A negative level, the default, is stored as the current level's constant; 0 or more is stored
  // as it is. Level 0 is also written to "CreationLevel" just above.
  feature->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifDefeaturing),
                        level < 0 ? QARModifDefeaturingCurrentLevel : level);
  return QARISpecObject_var(feature);
}

// The feature is only checked for presence: the answer is the session's detected industry, the
// same for every feature. On E_FAIL the output is left untouched.
HRESULT QARPrtDefeaturingServices::GetAutoDetectIndustrialContext(const QARISpecObject_var& feature,
                                                                  QARDeclarativeContextIndustry& industry) {
  if (!feature) return E_FAIL;
  industry = static_cast<QARDeclarativeContextIndustry>(control().detected);
  return S_OK;
}

void QARDefeaturingControl::SetDetectedIndustry(int industry) { control().detected = industry; }
// Passing a negative level goes back to inserting at the current level.
void QARDefeaturingControl::SetNextCreationLevel(int level) { control().nextLevel = level; }
int QARDefeaturingControl::GetNextCreationLevel() { return control().nextLevel; }
int QARDefeaturingControl::GetFinishedCreations() { return control().finished; }

namespace qar_facades {

// The view common to the five filter kinds. It keeps no state of its own, so what it changes on
// the filter is seen by the other facades as well.
class QARDefeaturingFilterFacade : public QARSpecFacade<QARIPrtDefeaturingFilter> {
  QAR_DECLARE_CLASS(QARDefeaturingFilterFacade)
 public:
  QARUnicodeString GetDisplayTitle() override { return Spec().GetName(); }
  HRESULT SetUp(int industry, QARMfAlgoConfig*, QARGeoFactory*) override {
    Spec().SetAttribute("Industry", industry);
    return S_OK;
  }
  // The defeaturing is found as the filter's parent, which is why AddFilter inserts the filter as
  // a child besides listing it.
  QARISpecObject_var GetDefeaturing() override { return QARISpecObject_var(Spec().GetFatherObject()); }
  // Uses the same search as the build, so both agree for the same body and bounds. Nothing is
  // recorded here: GetRemovedFaces changes only with a build.
  std::vector<QARFace*> FindFaces(const QARBody& body) override { return facesFound(Spec(), body); }
};
QAR_IMPLEMENT_CLASS(QARDefeaturingFilterFacade, QARIPrtDefeaturingFilter, TypeOfClass_CodeExtension,
                    "DefeaturingFilter", "QARHost")
const QARFacadeRegistration<QARDefeaturingFilterFacade, QARIPrtDefeaturingFilter> filterRegistration{
    strDefeaturingChamferFilter, strDefeaturingDraftFilter, strDefeaturingFilletFilter, strDefeaturingHoleFilter,
    strDefeaturingLogoFilter};

// Turns a value's name into the keys of its parameter and flag. Names belong to a kind: the draft
// filter has "MaxWallThickness" but the fillet filter "WallMaxThickness", and a name the filter
// lacks gives E_FAIL.
class QARDefeaturingFilterWithRangeFacade : public QARSpecFacade<QARIPrtDefeaturingFilterWithRange> {
  QAR_DECLARE_CLASS(QARDefeaturingFilterWithRangeFacade)
 public:
  // On a new hole filter, "Depth" gives the parameter valued 0.0 with S_FALSE; after
  // ActivateMinimum("Depth", 1) the same call returns S_OK.
  HRESULT GetMinimumParm(const QARUnicodeString& name, QARIQvoParm_var& parameter) override {
    return filterParameterOf(Spec(), key(name, ".Min"), key(name, ".MinOn"), parameter);
  }
  HRESULT GetMaximumParm(const QARUnicodeString& name, QARIQvoParm_var& parameter) override {
    return filterParameterOf(Spec(), key(name, ".Max"), key(name, ".MaxOn"), parameter);
  }
  HRESULT GetSingleValueParm(const QARUnicodeString& name, QARIQvoParm_var& parameter) override {
    return filterParameterOf(Spec(), key(name, ""), key(name, ".On"), parameter);
  }
  // Setting and activating are separate calls and may come in either order; a bound takes effect
  // only once it is activated.
  HRESULT SetMinimum(double value, const QARUnicodeString& name) override {
    return valuateFilter(Spec(), key(name, ".Min"), value);
  }
  HRESULT SetMaximum(double value, const QARUnicodeString& name) override {
    return valuateFilter(Spec(), key(name, ".Max"), value);
  }
  HRESULT SetSingleValue(double value, const QARUnicodeString& name) override {
    return valuateFilter(Spec(), key(name, ""), value);
  }
  HRESULT ActivateMinimum(const QARUnicodeString& name, int on) override {
    return activate(Spec(), key(name, ".Min"), key(name, ".MinOn"), on);
  }
  HRESULT ActivateMaximum(const QARUnicodeString& name, int on) override {
    return activate(Spec(), key(name, ".Max"), key(name, ".MaxOn"), on);
  }
  HRESULT ActivateSingleValue(const QARUnicodeString& name, int on) override {
    return activate(Spec(), key(name, ""), key(name, ".On"), on);
  }
};
QAR_IMPLEMENT_CLASS(QARDefeaturingFilterWithRangeFacade, QARIPrtDefeaturingFilterWithRange, TypeOfClass_CodeExtension,
                    "DefeaturingFilter", "QARHost")
const QARFacadeRegistration<QARDefeaturingFilterWithRangeFacade, QARIPrtDefeaturingFilterWithRange>
    filterWithRangeRegistration{strDefeaturingChamferFilter, strDefeaturingDraftFilter, strDefeaturingFilletFilter,
                                strDefeaturingHoleFilter, strDefeaturingLogoFilter};

// Implemented for the draft filter alone, the one kind that newFilter gives a direction tolerance.
class QARDefeaturingDraftFilterFacade : public QARSpecFacade<QARIPrtDefeaturingDraftSpecificFilter> {
  QAR_DECLARE_CLASS(QARDefeaturingDraftFilterFacade)
 public:
  HRESULT SetPullingDirection(const QARISpecObject_var& direction) override {
    // A null direction clears the setting. The comma discards what RemoveAttribute returns, so
    // clearing reports S_OK even when nothing was set.
    if (!direction) return Spec().RemoveAttribute("PullingDirection"), S_OK;
    Spec().SetAttribute("PullingDirection", QARBaseUnknown_var(direction->GetImpl()));
    return S_OK;
  }
  // Having no direction is a normal state, reported as S_FALSE with a null output and not as a
  // failure.
  HRESULT GetPullingDirection(QARISpecObject_var& direction) override {
    direction = QARISpecObject_var(Spec().GetObject("PullingDirection"));
    return direction ? S_OK : S_FALSE;
  }
  HRESULT GetDirectionToleranceParm(QARIQvoParm_var& parameter) override {
    parameter = QARIQvoParm_var(Spec().GetObject("DirectionTolerance"));
    return parameter ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARDefeaturingDraftFilterFacade, QARIPrtDefeaturingDraftSpecificFilter, TypeOfClass_CodeExtension,
                    "DefeaturingDraftFilter", "QARHost")
const QARFacadeRegistration<QARDefeaturingDraftFilterFacade, QARIPrtDefeaturingDraftSpecificFilter>
    draftFilterRegistration;

class QARDefeaturingFacade : public QARSpecFacade<QARIPrtDefeaturing> {
  QAR_DECLARE_CLASS(QARDefeaturingFacade)
 public:
  // Any context type other than 4, an unset one included, is reported as 0.
  HRESULT GetKind(int& kind) override {
    kind = Spec().GetInteger("ContextType") == 4 ? 4 : 0;
    return S_OK;
  }
  HRESULT AddFilter(const QARUnicodeString& lateType, int) override {
    const FilterKind* kind = filterKindOf(lateType.str());
    if (!kind) return E_FAIL;
    QARSpecObject_var filter = newFilter(Spec(), *kind);
    // The filter is entered twice: as a child, which gives it its parent, and in the list, which
    // gives it its position and brings it into the build. Remove undoes both.
    Spec().InsertChild(filter.get());
    // This is a local copy of the list; the new filter counts only once the copy is written back.
    QARSpecObjectList filters = Spec().GetObjectList(kFilters);
    filters.emplace_back(filter.get());
    Spec().SetAttribute(kFilters, filters);
    return S_OK;
  }
  int GetFilterCount() override { return static_cast<int>(Spec().GetObjectList(kFilters).size()); }
  HRESULT GetFilters(QARListValQARIPrtDefeaturingFilter_var& filters) override {
    filters.RemoveAll();
    for (QARSpecObject* filter : filtersOf(Spec())) filters.Append(QARIPrtDefeaturingFilter_var(filter));
    return S_OK;
  }
  HRESULT GetFilter(int position, QARIPrtDefeaturingFilter_var& filter) override {
    const std::vector<QARSpecObject*> filters = filtersOf(Spec());
    // Positions run from 1 to the number of filters: with three, position 3 reads index 2, while 0
    // and 4 give a null filter and E_FAIL.
    filter = position >= 1 && position <= static_cast<int>(filters.size())
                 ? QARIPrtDefeaturingFilter_var(filters[static_cast<size_t>(position) - 1])
                 : QARIPrtDefeaturingFilter_var();
    return filter ? S_OK : E_FAIL;
  }
  // The filters behind the removed one move up: after removing position 1, the former second
  // filter is at 1. A caller removing several by position should go from the last to the first.
  HRESULT RemoveFilterAt(int position) override {
    const std::vector<QARSpecObject*> filters = filtersOf(Spec());
    if (position < 1 || position > static_cast<int>(filters.size())) return E_FAIL;
    return Remove(filters[static_cast<size_t>(position) - 1]);
  }
  HRESULT RemoveFilter(const QARIPrtDefeaturingFilter_var& filter) override {
    QARSpecObject* spec = filter ? QARSpecObject::From(filter.get()) : nullptr;
    const std::vector<QARSpecObject*> filters = filtersOf(Spec());
    // Remove does not check membership, so a filter belonging to another defeaturing is turned
    // away here.
    if (!spec || std::find(filters.begin(), filters.end(), spec) == filters.end()) return E_FAIL;
    return Remove(spec);
  }
  HRESULT RemoveAllFilters() override {
    // The loop runs over the separate vector filtersOf returned, so Remove can rewrite the stored
    // list meanwhile without disturbing it.
    for (QARSpecObject* filter : filtersOf(Spec())) Remove(filter);
    return S_OK;
  }
  HRESULT SetVolumeSupport(const QARISpecObject_var& volume) override {
    // The volume is the feature's input.
    if (!volume) {
      // The input and the result taken from it go together; without the input, the next build
      // records no faces.
      Spec().RemoveAttribute("ResultIN");
      Spec().RemoveAttribute("Body");
      return S_OK;
    }
    Spec().SetAttribute("ResultIN", QARBaseUnknown_var(volume->GetImpl()));
    if (const QARSpecObject* support = QARSpecObject::From(volume.get()); support && support->GetObject("Body"))
      Spec().SetAttribute("Body", QARBaseUnknown_var(support->GetObject("Body")));
    return S_OK;
  }
  HRESULT FinishCreation() override {
    ++control().finished;
    return S_OK;
  }
  // Looks the entry up with find, so asking about a defeaturing that was never built adds nothing
  // to the map. The pointers are kept alive by the map's handles, so they should not be held past
  // the next build or session reset.
  std::vector<QARFace*> GetRemovedFaces() override {
    std::vector<QARFace*> faces;
    const auto found = removedFaces().find(&Spec());
    if (found != removedFaces().end())
      for (const auto& face : found->second) faces.push_back(face.get());
    return faces;
  }

 private:
  HRESULT Remove(QARSpecObject* filter) {
    // Holds the filter while it is taken out of the list and the children: the caller's pointer
    // owns nothing, and RemoveChild still needs the object after the list has let go of it.
    const QARSpecObject_var kept(filter);
    QARSpecObjectList filters = Spec().GetObjectList(kFilters);
    std::erase_if(filters, [filter](const auto& held) { return held.get() == filter; });
    Spec().SetAttribute(kFilters, filters);
    Spec().RemoveChild(filter);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARDefeaturingFacade, QARIPrtDefeaturing, TypeOfClass_CodeExtension, "Defeaturing", "QARHost")
const QARFacadeRegistration<QARDefeaturingFacade, QARIPrtDefeaturing> defeaturingRegistration;

// Adds no methods of its own; it makes the automation interface available on the same feature
// type.
class QARAutomationDefeaturing : public QARSpecFacade<OrvekDefeaturing> {
  QAR_DECLARE_CLASS(QARAutomationDefeaturing)
};
QAR_IMPLEMENT_CLASS(QARAutomationDefeaturing, OrvekDefeaturing, TypeOfClass_CodeExtension, "Defeaturing", "QARHost")
const QARFacadeRegistration<QARAutomationDefeaturing, OrvekDefeaturing> defeaturingAutomationRegistration;

}  // namespace qar_facades

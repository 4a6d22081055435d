// The thread and tap analysis services: the threads and threaded holes of a part, found depth
// first in its tree, the instances of its patterned and molded ones, its thread technological
// results, their propagated technological results, their labels and the bodies of their threaded
// faces.
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "qar/features/facades.h"
#include "qar/features/functional.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/thread.h"
#include "qar/features/threadanalysis.h"
#include "qar/objectmodeler.h"

// Gathers the threads and threaded holes below a part, sorts them into taps and threads, and
// builds the labels and bodies that show them. The service walks the feature tree, the Analyze
// functions filter its lists and add to the counters, and the Create and Compute functions turn
// one accepted item into graphics or a cylinder. Kind 1 counts as a tap and kind 0 as a thread
// throughout. AnalyzePatternServices keeps just the items already in its found list, so
// AnalyzeHoleThreadServices has to fill that list first. The call counter and the refusal switch
// are shared by the service, its creation function and the control class at the end.
QAR_IMPLEMENT_INTERFACE(QARIPrtThreadAnalysisServices, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtTechResToPropagateThread, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtThreadAnalysisInPart, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtTechResThread, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtTechResThreadRepresentation, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIPrtThreadAnalysisSet, QARIPrtThreadAnalysisSet_MEMBERS, "GeometricalSet")

namespace {

// Goes up once for each GetHoles call that was given a usable part, and returns to zero through
// Reset.
int holeServicesCount = 0;
// While this is true, the creation function registered below hands out null in place of a service.
bool threadComponentRefused = false;

// The comma operator drops the result of the hook call and yields true, so the constant exists
// just to make the registration run during static initialisation.
const bool threadAnalysisResetHooked = (QARAddSessionResetHook(&QARPrtThreadAnalysisControl::Reset), true);

// Appends an object before its own descendants, which gives depth-first order. The starting object
// itself is not tested, and the list is not emptied first, so results add to what the caller
// already holds.
void CollectThreadStandards(QARSpecObject& object, QARListValQARISpecObject_var& holes) {
  for (const QARHandle<QARSpecObject>& child : object.GetChildren()) {
    if (QARIPrtThreadStandard_var(child.get())) holes.Append(QARISpecObject_var(child.get()));
    CollectThreadStandards(*child, holes);
  }
}

// Does the same walk by type name. A match does not stop the descent, so a matching object inside
// another matching one is found as well.
void CollectOfType(QARSpecObject& object, const char* type, QARListValQARISpecObject_var& found) {
  for (const QARHandle<QARSpecObject>& child : object.GetChildren()) {
    if (child->IsSubTypeOf(type)) found.Append(QARISpecObject_var(child.get()));
    CollectOfType(*child, type, found);
  }
}

// A list of any length other than three gives the default vector instead of an error, so a caller
// that needs a real value has to test for it, as GetThreadPlacement does for its axis.
QARMathVector VectorAttribute(const QARSpecObject& object, const char* key) {
  const std::vector<double> values = object.GetDoubleList(key);
  return values.size() == 3 ? QARMathVector(values[0], values[1], values[2]) : QARMathVector();
}

// The gate that decides what counts as a thread here. The item must answer the standard interface,
// and its kind must be 0 or 1. The outputs may already be written when the answer is false: a kind
// of 2 is refused after diameter has been set, so use them only on true.
bool ValuesOf(QARBaseUnknown* item, double& diameter, int& kind) {
  const QARIPrtThreadStandard_var standard(item);
  return standard && SUCCEEDED(standard->GetThreadAnalysisValues(diameter, kind)) && (kind == 0 || kind == 1);
}

// The result is null when the container does not answer the interface, so the caller tests the
// factory before creating anything with it.
QARGeoFactory_var FactoryOf(QARSpecObject& feature) {
  const QARIPrtContainer_var container(feature.GetFeatContainer().get());
  return container ? container->GetGeoFactory() : QARGeoFactory_var();
}

QARMathPointf Pointf(const QARMathPoint& point) {
  return {static_cast<float>(point.GetX()), static_cast<float>(point.GetY()), static_cast<float>(point.GetZ())};
}

// An item's label: its name, kind and diameter ("Thread.1 Thread D20").
QARUnicodeString LabelText(QARISpecObject& item, int kind, double diameter) {
  // The %g format drops trailing zeros, so 20.0 gives " D20" and 6.5 gives " D6.5". It keeps six
  // significant digits, which fits well within the 64 characters.
  char value[64] = {};
  std::snprintf(value, sizeof value, " D%g", diameter);
  return QARUnicodeString((item.GetName().str() + (kind == 1 ? " Tap" : " Thread") + value).c_str());
}

// Where the thread of an item starts and the way it runs.
bool ThreadPlacementOf(const QARISpecObject_var& feature, QARMathPoint& origin, QARMathVector& direction) {
  // The thread interface is tried first and its answer is final: if it fails to give a placement,
  // the hole interface is not tried. The outputs can be partly written on failure, because the
  // origin is read before the direction.
  if (const QARIPrtThread_var thread{feature.get()})
    return SUCCEEDED(thread->GetOrigin(origin)) && SUCCEEDED(thread->GetThreadDirection(direction));
  if (const QARINewHole_var hole{feature.get()}) return SUCCEEDED(hole->GetOrigin(origin, direction));
  return false;
}

}  // namespace

namespace qar_thread_analysis {

// A propagated technological result: the thread or threaded hole it comes from.
class QARPrtPropagatedThreadResult : public QARIPrtTechResToPropagateThread {
  QAR_DECLARE_CLASS(QARPrtPropagatedThreadResult)
 public:
  explicit QARPrtPropagatedThreadResult(QARSpecObject* feature) : feature_(feature) {}
  HRESULT GetThreadData(double& diameter, double& depth, QARISpecObject_var& feature, int& kind) override {
    // Values are read from the feature at each call, not when the result is built, so a later
    // change of the feature shows up here and can even make the call fail.
    if (!ValuesOf(feature_.get(), diameter, kind)) return E_FAIL;
    depth = feature_->GetDouble("Depth");
    feature = QARISpecObject_var(feature_.get());
    return S_OK;
  }

 private:
  QARHandle<QARSpecObject> feature_;
};
QAR_IMPLEMENT_CLASS(QARPrtPropagatedThreadResult, QARIPrtTechResToPropagateThread, TypeOfClass_Implementation,
                    "QARNull", "QARHost")

class QARPrtThreadAnalysisServices : public QARIPrtThreadAnalysisServices {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisServices)
 public:
  // The three methods keep no list of their own: they append to the one they are given, so a
  // caller that reuses a list gets the old entries too. An object that gives no QARSpecObject is
  // refused before anything is appended.
  HRESULT GetHoles(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& holes) override {
    QARSpecObject* spec = QARSpecObject::From(part.get());
    if (!spec) return E_FAIL;
    // Counted after the check of the part, so a refused call leaves the counter alone.
    ++holeServicesCount;
    CollectThreadStandards(*spec, holes);
    return S_OK;
  }
  HRESULT GetPatterns(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& patterns) override {
    QARSpecObject* spec = QARSpecObject::From(part.get());
    if (!spec) return E_FAIL;
    CollectOfType(*spec, "Pattern", patterns);
    return S_OK;
  }
  HRESULT GetTechResults(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& results) override {
    QARSpecObject* spec = QARSpecObject::From(part.get());
    if (!spec) return E_FAIL;
    QARListValQARISpecObject_var outputs;
    CollectOfType(*spec, "TechResOutput", outputs);
    // S_FALSE still passes a SUCCEEDED test, so a caller must compare the code to tell "no output
    // at all" from "outputs without thread results", which returns S_OK with nothing appended.
    if (outputs.Size() == 0) return S_FALSE;
    // These lists are indexed from 1 to Size() inclusive, unlike the standard vectors used
    // elsewhere in the same functions.
    for (int i = 1; i <= outputs.Size(); ++i)
      CollectOfType(*QARSpecObject::From(outputs[i].get()), "QARTRThread", results);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtThreadAnalysisServices, QARIPrtThreadAnalysisServices, TypeOfClass_Implementation, "QARNull",
                    "QARHost")

class QARPrtTechResThreadFacade : public QARSpecFacade<QARIPrtTechResThread> {
  QAR_DECLARE_CLASS(QARPrtTechResThreadFacade)
 public:
  HRESULT GetThreadValues(double& diameter, int& kind) override {
    // Only a missing diameter is an error. The kind is passed on unchecked, and AnalyzeTRServices
    // later drops values other than 0 and 1.
    if (!Spec().HasAttribute("Diameter")) return E_FAIL;
    diameter = Spec().GetDouble("Diameter");
    kind = Spec().GetInteger("Kind");
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtTechResThreadFacade, QARIPrtTechResThread, TypeOfClass_CodeExtension, "QARTRThread",
                    "QARHost")

class QARPrtTechResThreadRepresentationFacade : public QARSpecFacade<QARIPrtTechResThreadRepresentation> {
  QAR_DECLARE_CLASS(QARPrtTechResThreadRepresentationFacade)
 public:
  HRESULT GetThreadPlacement(QARMathPoint& origin, QARMathVector& axis) override {
    // The axis is returned as stored, not scaled to length one, so a caller that needs a unit
    // vector divides by its norm. The zero test is what makes that division possible. Note that
    // axis is overwritten even when the call fails.
    axis = VectorAttribute(Spec(), "Axis");
    if (axis.SquareNorm() == 0.0) return E_FAIL;
    // Unlike the axis, a missing or malformed origin is not an error: the default vector's
    // coordinates are used.
    const QARMathVector at = VectorAttribute(Spec(), "Origin");
    origin = QARMathPoint(at.GetX(), at.GetY(), at.GetZ());
    return S_OK;
  }
  HRESULT ComputeThreadBody(int mode, QARBody_var& body) override;
};
QAR_IMPLEMENT_CLASS(QARPrtTechResThreadRepresentationFacade, QARIPrtTechResThreadRepresentation,
                    TypeOfClass_CodeExtension, "QARTRThread", "QARHost")

class QARPrtThreadAnalysisInPartFacade : public QARSpecFacade<QARIPrtThreadAnalysisInPart> {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisInPartFacade)
 public:
  HRESULT GetPropagatedTechResults(QARListValQARBaseUnknown_var& results) override {
    QARListValQARISpecObject_var holes;
    CollectThreadStandards(Spec(), holes);
    double diameter = 0.0;
    int kind = 0;
    for (int i = 1; i <= holes.Size(); ++i) {
      // Items that fail the gate get no result object, so at the time of this call GetThreadData
      // would succeed on those that are handed out.
      if (!ValuesOf(holes[i].get(), diameter, kind)) continue;
      // The new object starts with the reference held by this pointer. The list has to take its
      // own before Release gives that first one up, so the order of these three statements
      // matters.
      auto* result = new QARPrtPropagatedThreadResult(QARSpecObject::From(holes[i].get()));
      results.Append(QARBaseUnknown_var(result));
      result->Release();
    }
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtThreadAnalysisInPartFacade, QARIPrtThreadAnalysisInPart, TypeOfClass_CodeExtension, "Part",
                    "QARHost")
}  // namespace qar_thread_analysis

namespace {

using qar_thread_analysis::QARPrtPropagatedThreadResult;

const QARFacadeRegistration<qar_thread_analysis::QARPrtThreadAnalysisInPartFacade, QARIPrtThreadAnalysisInPart>
    inPartRegistration;
const QARFacadeRegistration<qar_thread_analysis::QARPrtTechResThreadFacade, QARIPrtTechResThread> techResRegistration;
const QARFacadeRegistration<qar_thread_analysis::QARPrtTechResThreadRepresentationFacade,
                            QARIPrtTechResThreadRepresentation>
    techResRepresentationRegistration;

struct ThreadAnalysisRegistration {
  ThreadAnalysisRegistration() {
    // The lambda reads the switch each time a component is asked for, so RefuseComponent affects
    // later creations and not services that already exist.
    QARFillDictionary::RegisterFunctionCreation("QAREPrtThreadAnalysisServices", []() -> QARBaseUnknown* {
      return threadComponentRefused ? nullptr : new qar_thread_analysis::QARPrtThreadAnalysisServices;
    });
  }
} const threadAnalysisRegistration;

// A new body of the feature's factory: the cylinder of diameter from origin along direction, over
// length, between its two circles.
QARBody_var CylinderBody(QARSpecObject& feature, const QARMathPoint& origin, const QARMathVector& direction,
                         double diameter, double length) {
  const QARGeoFactory_var factory = FactoryOf(feature);
  // Tested before CreateBody, so a bad input leaves no empty body behind in the factory. Callers
  // see the refusal as a null body.
  if (!factory || direction.SquareNorm() == 0.0 || diameter <= 0.0) return QARBody_var();
  QARBody_var body = QARBody_var::Adopt(factory->CreateBody(1, "Unknown", 0, 0));
  const QARMathDirection axis(direction);
  // With the origin at (0, 0, 0), direction (1, 0, 0), diameter 20 and length 15, both circles
  // have radius 10 and stand at x = 0 and x = 15.
  const QARMathPoint end = origin + length * QARMathVector(axis);
  QAREdge* top = body->AddCircle(origin, axis, diameter / 2, "ThreadStart");
  QAREdge* bottom = body->AddCircle(end, axis, diameter / 2, "ThreadEnd");
  body->AddFace(new QARCylinder(QARMathLine(origin, axis), diameter / 2), {top, bottom}, "Threaded");
  return body;
}

}  // namespace

HRESULT AnalyzeHoleThreadServices(const QARListValQARISpecObject_var& holes, QARListValQARISpecObject_var& found,
                                  int& taps, int& threads) {
  double diameter = 0.0;
  int kind = 0;
  std::unordered_set<const QARBaseUnknown*> seen;
  // Seeding the set with what was found earlier lets the function be called several times on the
  // same list without counting an item twice.
  for (int i = 1; i <= found.Size(); ++i) seen.insert(found[i].get());
  for (int i = 1; i <= holes.Size(); ++i) {
    // The insertion comes first, so a refused item is remembered too and not examined again. With
    // found holding A and holes holding A, B, B, C, where B has kind 1 and C kind 0, only B and C
    // are appended, and taps and threads each grow by one.
    if (!seen.insert(holes[i].get()).second || !ValuesOf(holes[i].get(), diameter, kind)) continue;
    found.Append(holes[i]);
    ++(kind == 1 ? taps : threads);
  }
  return S_OK;
}

namespace {

bool Contains(const QARListValQARISpecObject_var& list, QARBaseUnknown* item) {
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i].get() == item) return true;
  return false;
}

// What moves a pattern's item to position k: the grid's vector after the position's own rotation.
bool PositionTransformation(QARIPrtPattern& pattern, QARMathGridOfVectors* grid, int k,
                            QARMathTransformation& transformation) {
  int i = 0, j = 0;
  // A failure here means that k is past the last position. It is what ends the loop in
  // AnalyzePatternServices.
  if (FAILED(pattern.GetPositionIndices(k, i, j))) return false;
  QARMathTransformation own;
  if (!pattern.GetInstanceTransformation(i, j, own)) own = QARMathTransformation();
  // Covers both a pattern without a grid and indices outside it. In a grid of 3 by 3, indices (1,
  // 2) take their vector, while (3, 0) gets the default vector and moves by its own transformation
  // alone.
  const bool inGrid = grid && i >= 0 && j >= 0 && i < grid->GetFirstSize() && j < grid->GetSecondSize();
  // The right-hand factor acts first. Swapping the two would turn the grid's vector along with the
  // item and move the instance elsewhere.
  transformation = QARMathTransformation(inGrid ? grid->GetVector(i, j) : QARMathVector()) * own;
  return true;
}

}  // namespace

// The instances, transformations and references lists grow together, one entry each per instance.
// If they start out equally long, entry m of the two lists matches transformations[m - 1], because
// the lists count from 1 and the vector from 0.
HRESULT AnalyzePatternServices(const QARListValQARISpecObject_var& patterns, QARListValQARISpecObject_var& instances,
                               QARThreadAnalysisTransformations& transformations,
                               QARListValQARBaseUnknown_var& references, int& taps, int& threads,
                               const QARListValQARISpecObject_var& found) {
  double diameter = 0.0;
  int kind = 0;
  for (int p = 1; p <= patterns.Size(); ++p) {
    const QARIPrtPattern_var pattern(patterns[p].get());
    if (!pattern) continue;
    const QARListValQARISpecObject_var items = pattern->GetItems();
    // The pointer takes ownership of the grid and frees it at the end of each pattern. A null grid
    // is allowed, since PositionTransformation tests it.
    const std::unique_ptr<QARMathGridOfVectors> grid(pattern->GetGridOfVectors());
    for (int n = 1; n <= items.Size(); ++n) {
      if (!Contains(found, items[n].get()) || !ValuesOf(items[n].get(), diameter, kind)) continue;
      QARMathTransformation transformation;
      for (int k = 1; PositionTransformation(*pattern, grid.get(), k, transformation); ++k) {
        // An identity position is the patterned item itself, already counted by the hole analysis.
        // A tap at offsets 0, 20 and 40 therefore adds two instances and raises taps by two.
        if (transformation.IsIdentity()) continue;
        instances.Append(items[n]);
        transformations.push_back(std::make_unique<QARMathTransformation>(transformation));
        references.Append(QARBaseUnknown_var(patterns[p].get()));
        ++(kind == 1 ? taps : threads);
      }
    }
  }
  return S_OK;
}

// All transformations go into one flat list, and counts tells how to cut it: one entry per hole,
// in order. Counts of 3, -1 and 2 mean three transformations for the first hole, none for the
// second and two for the third.
HRESULT AnalyzeFQYHoleServices(const QARListValQARISpecObject_var& holes, std::vector<int>& counts,
                               QARThreadAnalysisTransformations& transformations) {
  for (int i = 1; i <= holes.Size(); ++i) {
    const QARSpecObject* hole = QARSpecObject::From(holes[i].get());
    const QARSpecObject* functional = hole ? hole->GetFatherObject() : nullptr;
    const std::vector<double> offsets =
        functional ? functional->GetDoubleList("InstanceOffsets") : std::vector<double>();
    // Fewer than three numbers cannot give one offset. The -1 still has to be pushed, so that
    // counts stays in step with holes.
    if (offsets.size() < 3) {
      counts.push_back(-1);
      continue;
    }
    // Six numbers are two offsets, plus one for the hole itself, which makes 3. Seven numbers give
    // the same count, because the division drops the remainder and the loop below stops before an
    // incomplete triple.
    counts.push_back(static_cast<int>(offsets.size() / 3) + 1);
    transformations.push_back(std::make_unique<QARMathTransformation>());
    for (size_t k = 0; k + 2 < offsets.size(); k += 3)
      transformations.push_back(
          std::make_unique<QARMathTransformation>(QARMathVector(offsets[k], offsets[k + 1], offsets[k + 2])));
  }
  return S_OK;
}

HRESULT AnalyzeTRServices(const QARListValQARISpecObject_var& results, QARListValQARISpecObject_var& found, int& taps,
                          int& threads) {
  for (int i = 1; i <= results.Size(); ++i) {
    const QARIPrtTechResThread_var result(results[i].get());
    double diameter = 0.0;
    // Starting from -1 means that a result which succeeds without setting its kind is dropped, not
    // taken for a thread of kind 0.
    int kind = -1;
    if (!result || FAILED(result->GetThreadValues(diameter, kind)) || (kind != 0 && kind != 1)) continue;
    found.Append(results[i]);
    ++(kind == 1 ? taps : threads);
  }
  return S_OK;
}

HRESULT AnalyzeTRTPServices(const QARListValQARBaseUnknown_var& propagated, QARListValQARISpecObject_var& features,
                            QARListValQARBaseUnknown_var& valid, QARListValQARBaseUnknown_var& useless, int& taps,
                            int& threads, int& uselessTaps, int& uselessThreads) {
  for (int i = 1; i <= propagated.Size(); ++i) {
    const QARIPrtTechResToPropagateThread_var result(propagated[i].get());
    double diameter = 0.0, depth = 0.0;
    QARISpecObject_var feature;
    int kind = 0;
    if (!result || FAILED(result->GetThreadData(diameter, depth, feature, kind))) continue;
    // Features receives both the valid and the useless ones, in the order of the input, while the
    // other two lists split the results between them. Its indices therefore match neither list
    // once both have entries.
    features.Append(feature);
    const bool isUseless = QARSpecObject::From(feature.get())->GetInteger("UselessThread") != 0;
    (isUseless ? useless : valid).Append(propagated[i]);
    if (isUseless)
      ++(kind == 1 ? uselessTaps : uselessThreads);
    else
      ++(kind == 1 ? taps : threads);
  }
  return S_OK;
}

HRESULT DefineThreadAnalysisLabelPosition(const QARISpecObject_var& feature, QARBaseUnknown_var& handle,
                                          QARMathPoint& point, QARMathVector& direction) {
  QARMathPoint origin;
  QARMathVector axis;
  // The outputs are written after this test, so on failure the caller keeps the point and
  // direction it had set beforehand.
  if (!ThreadPlacementOf(feature, origin, axis)) return E_FAIL;
  point = origin;
  direction = axis;
  handle = QARBaseUnknown_var(feature.get());
  return S_OK;
}

HRESULT DefineThreadAnalysisLabel(const QARISpecObject_var& feature, const QARBaseUnknown_var&,
                                  const QARBaseUnknown_var&, QARUnicodeString& text) {
  double diameter = 0.0;
  int kind = 0;
  if (!feature || !ValuesOf(feature.get(), diameter, kind)) return E_FAIL;
  text = LabelText(*feature, kind, diameter);
  return S_OK;
}

HRESULT CreateTextLeader(const QARMathPoint& point, const QARMathVector& direction, const QARUnicodeString& text,
                         QAR3DCustomRep* rep) {
  if (!rep) return E_FAIL;
  // The leader is ten times the given direction, so its length depends on the caller passing a
  // unit vector. From (0, 0, 5) along (0, 0, 1) it ends at (0, 0, 15), where the text is put.
  const QARMathPoint end = point + 10.0 * direction;
  const float coordinates[6] = {Pointf(point).x, Pointf(point).y, Pointf(point).z,
                                Pointf(end).x,   Pointf(end).y,   Pointf(end).z};
  rep->AddGP(new QAR3DLineGP(coordinates, 2, 0, 0), QARGraphicAttributeSet{});
  rep->AddGP(new QAR3DAnnotationTextGP(Pointf(end), text, QARAnchorPoint(4), 0.0f, 0, 0), QARGraphicAttributeSet{});
  return S_OK;
}

HRESULT CreateTRTPTextRepAnalysis(const QARBaseUnknown_var& result, QAR3DCustomRep* rep) {
  const QARIPrtTechResToPropagateThread_var propagated(result.get());
  double diameter = 0.0, depth = 0.0;
  QARISpecObject_var feature;
  int kind = 0;
  if (!propagated || FAILED(propagated->GetThreadData(diameter, depth, feature, kind))) return E_FAIL;
  QARBaseUnknown_var handle;
  QARMathPoint point;
  QARMathVector direction(1, 0, 0);
  QARUnicodeString text;
  // Neither result is checked, so a feature without a placement still gets a leader, drawn from
  // the default point along the (1, 0, 0) set above.
  DefineThreadAnalysisLabelPosition(feature, handle, point, direction);
  DefineThreadAnalysisLabel(feature, handle, handle, text);
  return CreateTextLeader(point, direction, text, rep);
}

HRESULT CreatePatternTextRepAnalysis(const QARISpecObject_var& instance, const QARBaseUnknown_var& reference,
                                     const QARMathTransformation* transformation, QAR3DCustomRep* rep) {
  QARBaseUnknown_var handle;
  QARMathPoint point;
  QARMathVector direction(1, 0, 0);
  QARUnicodeString text;
  // Position and text are worked out for the original item. The instance differs only by the
  // transformation applied at the end and by the pattern's name added to the text, as in "Thread.1
  // Thread D20 in Pattern.1".
  if (!transformation || FAILED(DefineThreadAnalysisLabelPosition(instance, handle, point, direction)) ||
      FAILED(DefineThreadAnalysisLabel(instance, handle, handle, text)))
    return E_FAIL;
  if (const QARISpecObject_var pattern{reference.get()})
    text = QARUnicodeString((text.str() + " in " + pattern->GetName().str()).c_str());
  return CreateTextLeader(*transformation * point, *transformation * direction, text, rep);
}

HRESULT CreateTRTextRepAnalysis(const QARISpecObject_var& result, QAR3DCustomRep* rep) {
  const QARIPrtTechResThread_var thread(result.get());
  const QARIPrtTechResThreadRepresentation_var placed(result.get());
  double diameter = 0.0;
  int kind = 0;
  QARMathPoint origin;
  QARMathVector axis;
  if (!thread || !placed || FAILED(thread->GetThreadValues(diameter, kind)) ||
      FAILED(placed->GetThreadPlacement(origin, axis)))
    return E_FAIL;
  // The stored axis can have any length other than zero, so it is scaled here: (0, 0, 4) becomes
  // (0, 0, 1) and the leader stays ten long. GetThreadPlacement has already refused a zero axis.
  return CreateTextLeader(origin, (1.0 / axis.Norm()) * axis, LabelText(*result, kind, diameter), rep);
}

HRESULT ComputeThreadAnalysisBody(const QARISpecObject_var& feature, int mode, QARBody_var& body) {
  return ComputeThreadAnalysisInstanceBody(feature, QARMathTransformation(), mode, body);
}

HRESULT ComputeThreadAnalysisInstanceBody(const QARISpecObject_var& feature,
                                          const QARMathTransformation& transformation, int, QARBody_var& body) {
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  double diameter = 0.0;
  int kind = 0;
  QARMathPoint origin;
  QARMathVector direction;
  if (!spec || !ValuesOf(spec, diameter, kind) || !ThreadPlacementOf(feature, origin, direction)) return E_FAIL;
  // A thread and a hole keep the length of their thread under different keys, so the interface the
  // feature answers picks the key.
  const double depth = spec->GetDouble(QARIPrtThread_var(spec) ? "Depth" : "ThreadDepth");
  // Without a positive depth the diameter serves as the length, so a diameter of 8 with depth 0
  // gives a cylinder 8 long, not an empty one.
  body = CylinderBody(*spec, transformation * origin, transformation * direction, diameter,
                      depth > 0.0 ? depth : diameter);
  return body ? S_OK : E_FAIL;
}

HRESULT qar_thread_analysis::QARPrtTechResThreadRepresentationFacade::ComputeThreadBody(int, QARBody_var& body) {
  double diameter = 0.0;
  int kind = 0;
  QARMathPoint origin;
  QARMathVector axis;
  // The values come from another interface of the same object, the placement from this one. The
  // depth falls back to the diameter as in ComputeThreadAnalysisInstanceBody.
  if (FAILED(QARIPrtTechResThread_var(&Spec())->GetThreadValues(diameter, kind)) ||
      FAILED(GetThreadPlacement(origin, axis)))
    return E_FAIL;
  const double depth = Spec().GetDouble("Depth");
  body = CylinderBody(Spec(), origin, axis, diameter, depth > 0.0 ? depth : diameter);
  return body ? S_OK : E_FAIL;
}

HRESULT CreateGeometricRep(QARBody* body, QAR3DBagRep* bag, int kind) {
  if (!body || !bag) return E_FAIL;
  QARMathPoint low, high;
  // What is drawn is one line between the two extreme corners of the body's bounding box, not the
  // threaded face itself.
  body->GetBoundingBox(low, high);
  const float coordinates[6] = {Pointf(low).x,  Pointf(low).y,  Pointf(low).z,
                                Pointf(high).x, Pointf(high).y, Pointf(high).z};
  auto* rep = new QAR3DCustomRep;
  QARGraphicAttributeSet colour;
  colour.first = kind == 1 ? 0x00ff00U : 0x0000ffU;
  rep->AddGP(new QAR3DLineGP(coordinates, 2, 0, 0), colour);
  bag->AddChild(rep);
  rep->Release();
  return S_OK;
}

HRESULT CreateTRTPGeometryRepAnalysis(const QARBaseUnknown_var& result, int& flag, QAR3DBagRep* bag, int mode,
                                      QARBody_var& body) {
  // Cleared first and set once the body exists. A failure with flag 1 therefore means that the
  // body was computed but could not be drawn, for instance because the bag was null.
  flag = 0;
  const QARIPrtTechResToPropagateThread_var propagated(result.get());
  double diameter = 0.0, depth = 0.0;
  QARISpecObject_var feature;
  int kind = 0;
  if (!propagated || FAILED(propagated->GetThreadData(diameter, depth, feature, kind))) return E_FAIL;
  if (FAILED(ComputeThreadAnalysisBody(feature, mode, body))) return E_FAIL;
  flag = 1;
  // Only mode 0 draws, so the other modes accept a null bag and return just the body.
  return mode == 0 ? CreateGeometricRep(body.get(), bag, kind) : S_OK;
}

int QARPrtThreadAnalysisControl::GetHoleServicesCount() { return holeServicesCount; }
void QARPrtThreadAnalysisControl::RefuseComponent(bool refuse) { threadComponentRefused = refuse; }
// Runs from the session reset hook installed at the top, so a refusal or a count does not carry
// over into the next session.
void QARPrtThreadAnalysisControl::Reset() {
  holeServicesCount = 0;
  threadComponentRefused = false;
}

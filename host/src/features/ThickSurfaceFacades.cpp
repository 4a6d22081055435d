// Thick surfaces: their making by the part's factory, the check that fails the update of a thick
// surface with nothing to thicken, and the modeler's, the part design's and the automation's views
// of them.
#include <algorithm>
#include <map>
#include <string>

#include "FactoryInsertion.h"
#include "SameElement.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/thicksurface.h"
#include "qar/features/update.h"

// Creates thick surfaces in a part, checks that they have an object to thicken, and provides the
// views that edit their offsets and per-face entries. Offsets are parameter objects held under
// attribute keys, while the modes are plain integers. The offset helpers work on any spec object,
// so the feature and its per-face entries use the same keys and the same code.
// QARInsertThickSurface has to make the parameters, since the setters only give a new value to one
// that exists. The count of definition starts is the exception: it lives in a map outside the
// model.
QAR_IMPLEMENT_INTERFACE(QARIOffset, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtOffset, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekThickSurface, QARBaseUnknown)

namespace {

constexpr const char* kObject = "ObjectToOffset";
constexpr const char* kSubElements = "SubElements";

// A thick surface thickens its object; without one its update fails.
QARMfErrUpdate* CheckObject(QARSpecObject& feature) {
  // Only the presence of the object is tested; the offsets and the entries for single faces play
  // no part in this check.
  if (feature.GetObject(kObject)) return nullptr;
  auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
  error->SetDiagnostic("The thick surface has no object to offset.");
  return error;
}

// Declared at static initialisation, after the families are ensured, because the order in which
// source files are initialised is not fixed.
const bool thickSurfaceCheckDeclared = [] {
  QAREnsureFeatureFamilies();
  QARMfDeclareBuildCheck("ThickSurface", CheckObject);
  return true;
}();

void addOffsetParameter(QARSpecObject& owner, const char* key, double value) {
  // Adopt takes over the reference that came with creation, so the parameter needs no Release here
  // and is kept by its owner's attribute.
  owner.SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, QARParmLength, value)));
}

// The result is null when the key is absent or holds something that is not a parameter, and
// callers have to test for it.
QARIQvoParm_var offsetParameterOf(const QARSpecObject& spec, const char* key) {
  return QARIQvoParm_var(spec.GetObject(key));
}

// A missing parameter reads as 0.0, the same as a real offset of zero. A caller that must tell
// them apart can ask for the parameter itself.
double offsetValueOf(const QARSpecObject& spec, const char* key) {
  const QARIQvoParm_var parameter = offsetParameterOf(spec, key);
  return parameter ? parameter->GetRealValue() : 0.0;
}

// Changes the value inside the existing parameter, so handles obtained earlier see it as well. A
// missing parameter is not created and gives E_FAIL.
HRESULT valuateOffset(const QARSpecObject& spec, const char* key, double value) {
  const QARIQvoParm_var parameter = offsetParameterOf(spec, key);
  return parameter ? parameter->Valuate(value) : E_FAIL;
}

// Returns the first entry whose face is the same element, or null. AddSubElement refuses a face
// that already has one, which keeps a first match sufficient.
QARSpecObject* offsetEntryOf(const QARSpecObject& feature, QARBaseUnknown* face) {
  for (const auto& entry : feature.GetObjectList(kSubElements)) {
    QARSpecObject* spec = QARSpecObject::From(entry.get());
    if (spec && SameElement(spec->GetObject("Face"), face)) return spec;
  }
  return nullptr;
}

QARSpecObject* offsetEntryAt(const QARSpecObject& feature, int index) {
  const QARSpecObjectList entries = feature.GetObjectList(kSubElements);
  // The index counts from 1: with three entries, 1 reads entries[0] and 3 reads entries[2], while
  // 0 and 4 give null.
  if (index < 1 || index > static_cast<int>(entries.size())) return nullptr;
  return QARSpecObject::From(entries[index - 1].get());
}

// The part-design side's count of definition starts, kept apart from the model.
std::map<const QARSpecObject*, int>& definitionStarts() {
  // Built on the first call, so it is ready whenever a caller needs it. The keys are bare
  // addresses that do not keep a feature alive.
  static std::map<const QARSpecObject*, int> starts;
  // The comma expression registers the hook once and yields true. Clearing the map at a session
  // reset keeps a new feature at a reused address from taking over an old count.
  static const bool hooked = (QARAddSessionResetHook([] { definitionStarts().clear(); }), true);
  (void)hooked;
  return starts;
}

}  // namespace

QARISpecObject_var QARInsertThickSurface(QARSpecObject& part, const QARISpecObject_var& object, double first,
                                         double second, int context) {
  (void)thickSurfaceCheckDeclared;
  const QARIPrtPart_var prtPart(&part);
  // Read before the insertion, so that it is the feature that was current without the thick
  // surface.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* feature = QARInsertFactoryFeature(part, "ThickSurface");
  if (!feature) return QARISpecObject_var();
  // Context 4 makes a volume feature and records no input; in any other context the current
  // feature becomes the input, provided it has a body.
  if (context == 4) {
    feature->SetAttribute("ContextType", 4);
    feature->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  } else if (input && input->GetObject("Body")) {
    feature->SetAttribute("ResultIN", input);
  }
  // Without an object the feature is still made and returned, and CheckObject fails its update
  // until SetObjectToOffset is called.
  if (object) feature->SetAttribute(kObject, QARBaseUnknown_var(object->GetImpl()));
  // The three parameters are made even for a value of zero, because the setters return E_FAIL when
  // there is no parameter to change.
  addOffsetParameter(*feature, "FirstOffset", first);
  addOffsetParameter(*feature, "SecondOffset", second);
  addOffsetParameter(*feature, "MaximumDeviation", 0.0);
  for (const char* option : {"SideSwapped", "SmoothingMode", "ConstantThickness", "Regularization"})
    feature->SetAttribute(option, 0);
  return QARISpecObject_var(feature);
}

namespace qar_facades {

class QAROffsetFacade : public QARSpecFacade<QARIOffset> {
  QAR_DECLARE_CLASS(QAROffsetFacade)
 public:
  QARISpecObject_var GetObjectToOffset() override { return QARISpecObject_var(Spec().GetObject(kObject)); }
  HRESULT SetObjectToOffset(const QARISpecObject_var& object) override {
    // Null removes the key, which brings back the state that CheckObject reports, and counts as
    // success.
    if (!object) {
      Spec().RemoveAttribute(kObject);
      return S_OK;
    }
    Spec().SetAttribute(kObject, QARBaseUnknown_var(object->GetImpl()));
    return S_OK;
  }
  double GetFirstOffset() override { return offsetValueOf(Spec(), "FirstOffset"); }
  double GetSecondOffset() override { return offsetValueOf(Spec(), "SecondOffset"); }
  HRESULT SetFirstOffset(double value) override { return valuateOffset(Spec(), "FirstOffset", value); }
  HRESULT SetSecondOffset(double value) override { return valuateOffset(Spec(), "SecondOffset", value); }
  QARIQvoParm_var GetFirstOffsetParm() override { return offsetParameterOf(Spec(), "FirstOffset"); }
  QARIQvoParm_var GetSecondOffsetParm() override { return offsetParameterOf(Spec(), "SecondOffset"); }
  int IsSideSwapped() override { return Spec().GetInteger("SideSwapped"); }
  HRESULT SwapSide() override { return qar_facade::Int::Set(Spec(), "SideSwapped", IsSideSwapped() ? 0 : 1); }
  int GetSmoothingMode() override { return Spec().GetInteger("SmoothingMode"); }
  HRESULT SetSmoothingMode(int mode) override {
    // Modes 0 to 2 are accepted; -1 or 3 returns E_INVALIDARG and leaves the stored mode alone.
    return mode < 0 || mode > 2 ? E_INVALIDARG : qar_facade::Int::Set(Spec(), "SmoothingMode", mode);
  }
  int GetConstantThickness() override { return Spec().GetInteger("ConstantThickness"); }
  HRESULT SetConstantThickness(int on) override { return qar_facade::Int::Set(Spec(), "ConstantThickness", on); }
  double GetMaxDeviation() override { return offsetValueOf(Spec(), "MaximumDeviation"); }
  HRESULT SetMaxDeviation(double value) override { return valuateOffset(Spec(), "MaximumDeviation", value); }
  QARIQvoParm_var GetMaxDeviationParm() override { return offsetParameterOf(Spec(), "MaximumDeviation"); }
  int GetRegularization() override { return Spec().GetInteger("Regularization"); }
  HRESULT SetRegularization(int mode) override { return qar_facade::Int::Set(Spec(), "Regularization", mode); }
  int GetTangencyContinuity() override { return Spec().GetInteger("TangencyContinuity"); }
  HRESULT SetTangencyContinuity(int on) override { return qar_facade::Int::Set(Spec(), "TangencyContinuity", on); }
};
QAR_IMPLEMENT_CLASS(QAROffsetFacade, QARIOffset, TypeOfClass_CodeExtension, "ThickSurface", "QARHost")
const QARFacadeRegistration<QAROffsetFacade, QARIOffset> offsetRegistration;

class QARPrtOffsetFacade : public QARSpecFacade<QARIPrtOffset> {
  QAR_DECLARE_CLASS(QARPrtOffsetFacade)
 public:
  HRESULT StartDefinition() override {
    // The map's operator creates a missing count as 0, so the first start gives 1. No attribute is
    // touched, so counting does not alter the feature.
    ++definitionStarts()[&Spec()];
    return S_OK;
  }
  int GetSubElementCount() override { return static_cast<int>(Spec().GetObjectList(kSubElements).size()); }
  HRESULT GetSubElement(int index, QARISpecObject_var& face, QARIQvoParm_var& first, QARIQvoParm_var& second) override {
    const QARSpecObject* entry = offsetEntryAt(Spec(), index);
    // An index out of range leaves the three output arguments untouched.
    if (!entry) return E_FAIL;
    face = QARISpecObject_var(entry->GetObject("Face"));
    first = offsetParameterOf(*entry, "FirstOffset");
    second = offsetParameterOf(*entry, "SecondOffset");
    return S_OK;
  }
  QARListValQARISpecObject_var* GetSubElementFaces() override {
    // The list is allocated for the caller, who takes it over, and it is empty rather than null
    // when there are no entries.
    auto* faces = new QARListValQARISpecObject_var;
    for (const auto& entry : Spec().GetObjectList(kSubElements))
      faces->Append(QARISpecObject_var(QARSpecObject::From(entry.get())->GetObject("Face")));
    return faces;
  }
  // Each entry is a child of the feature, named by its rank of making, so that its parameters are
  // found and named as the feature's own.
  HRESULT AddSubElement(const QARISpecObject_var& face, double first, double second) override {
    // A face can have one entry at most; to give it other offsets, change the parameters of its
    // entry or remove it first.
    if (!face || offsetEntryOf(Spec(), face.get())) return E_FAIL;
    // The counter is not lowered by a removal. After two entries are made and the first is
    // removed, the next is number 3, whereas the list size plus one would give 2 again and clash
    // with the entry still there.
    const int made = Spec().GetInteger("SubElementsMade") + 1;
    Spec().SetAttribute("SubElementsMade", made);
    const std::string name = "OffsetSubElement." + std::to_string(made);
    QARSpecObject_var entry = QARSpecObject_var::Adopt(QARSpecObject::Create("OffsetSubElement", name.c_str()));
    // The entry is held in two places, as a child of the feature and in the SubElements list
    // below, and RemoveSubElement has to undo both.
    Spec().InsertChild(entry.get());
    entry->SetAttribute("Face", QARBaseUnknown_var(face->GetImpl()));
    addOffsetParameter(*entry, "FirstOffset", first);
    addOffsetParameter(*entry, "SecondOffset", second);
    QARSpecObjectList entries = Spec().GetObjectList(kSubElements);
    entries.push_back(QARBaseUnknown_var(entry.get()));
    Spec().SetAttribute(kSubElements, entries);
    return S_OK;
  }
  HRESULT RemoveSubElement(const QARISpecObject_var& face) override {
    QARSpecObject* entry = face ? offsetEntryOf(Spec(), face.get()) : nullptr;
    if (!entry) return E_FAIL;
    QARSpecObjectList entries = Spec().GetObjectList(kSubElements);
    // Keeps the entry alive to the end of the method. The list and the child link give up their
    // hold in turn, and the pointer is still needed for RemoveChild.
    const QARSpecObject_var kept(entry);
    // The entry has already been found by its face, so comparing pointers is enough here and takes
    // out that entry alone.
    std::erase_if(entries, [entry](const auto& object) { return object.get() == entry; });
    Spec().SetAttribute(kSubElements, entries);
    Spec().RemoveChild(entry);
    return S_OK;
  }
  int GetPropagation() override { return Spec().GetInteger("Propagation"); }
  HRESULT SetPropagation(int on) override { return qar_facade::Int::Set(Spec(), "Propagation", on); }
};
QAR_IMPLEMENT_CLASS(QARPrtOffsetFacade, QARIPrtOffset, TypeOfClass_CodeExtension, "ThickSurface", "QARHost")
const QARFacadeRegistration<QARPrtOffsetFacade, QARIPrtOffset> prtOffsetRegistration;

class QARAutomationThickSurface : public QARSpecFacade<OrvekThickSurface> {
  QAR_DECLARE_CLASS(QARAutomationThickSurface)
};
QAR_IMPLEMENT_CLASS(QARAutomationThickSurface, OrvekThickSurface, TypeOfClass_CodeExtension, "ThickSurface", "QARHost")
const QARFacadeRegistration<QARAutomationThickSurface, OrvekThickSurface> thickSurfaceAutomationRegistration;

}  // namespace qar_facades

int QARThickSurfaceDefinitionStarts(const QARISpecObject_var& feature) {
  const QARSpecObject* spec = feature ? QARSpecObject::From(feature.get()) : nullptr;
  // Uses find and not the index operator, so asking about a feature adds no count for it. A null
  // feature takes the same path as an unknown one and gives 0.
  const auto found = spec ? definitionStarts().find(spec) : definitionStarts().end();
  return found == definitionStarts().end() ? 0 : found->second;
}

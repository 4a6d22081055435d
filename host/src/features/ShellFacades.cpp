// Shells and thicknesses: their late types, their making by the part's factory, the modeler's and
// the part design's views of them, their automation objects, the faces their updates ignore, and
// the modelling standards they start from.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FactoryInsertion.h"
#include "SameElement.h"
#include "ShellInsertion.h"
#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"
#include "qar/features/update.h"
#include "qar/path.h"

QAR_IMPLEMENT_INTERFACE(QARIShell, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtShell, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekShell, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIThick, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtThick, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekThickness, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPSDXMLStandards, QARBaseUnknown)

namespace {

// The initialiser runs once when the library loads. The general families are ensured first,
// because C++ does not fix the order in which the static initialisers of different source files
// run. Shells and thicknesses start with "Regularization" at 1.
const bool shellFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Shell", "ShapeFeature", "shell", {{"Regularization", 1}});
  QARDeclareFeatureFamily("Thickness", "ShapeFeature", "thickness", {{"Regularization", 1}});
  QARDeclareFeatureFamily("FaceThickness", "SpecObject", "faceThickness");
  return true;
}();

// This list holds the "FaceThickness" entries, not the faces themselves; each entry points to its
// face by the attribute "Face".
constexpr const char* kOtherFaces = "OtherThicknessFaces";

// Elements are compared with SameElement and not by pointer, as in withdrawFrom and entryOf, so
// that adding, finding and removing agree on what counts as the same face.
bool holdsShellFace(const QARSpecObjectList& list, QARBaseUnknown* object) {
  return std::any_of(list.begin(), list.end(), [object](const auto& held) { return SameElement(held.get(), object); });
}

QARListValQARISpecObject_var specsOf(const QARSpecObjectList& list) {
  QARListValQARISpecObject_var specs;
  for (const auto& object : list) specs.Append(QARISpecObject_var(object.get()));
  return specs;
}

// The first face of a face list, or null: the face of a feature's default entry.
QARISpecObject_var firstOf(const QARSpecObject& spec, const char* key) {
  const QARSpecObjectList list = spec.GetObjectList(key);
  return list.empty() ? QARISpecObject_var() : QARISpecObject_var(list.front().get());
}

QARBaseUnknown_var held(const QARISpecObject_var& face) { return QARBaseUnknown_var(face->GetImpl()); }

// A null face or one already in the list gives E_FAIL and leaves the attribute alone, so a list
// filled through here has no duplicates. The list is a local copy: without the SetAttribute at the
// end the new face would be lost.
HRESULT addShellFaceTo(QARSpecObject& spec, const char* key, const QARISpecObject_var& face) {
  QARSpecObjectList list = spec.GetObjectList(key);
  if (!face || holdsShellFace(list, face.get())) return E_FAIL;
  list.push_back(held(face));
  spec.SetAttribute(key, list);
  return S_OK;
}

HRESULT withdrawFrom(QARSpecObject& spec, const char* key, const QARISpecObject_var& face) {
  QARSpecObjectList list = spec.GetObjectList(key);
  // The size before tells whether anything was removed. A null face removes nothing, so it ends in
  // E_FAIL like a face that is not in the list, and the attribute is not rewritten.
  const size_t before = list.size();
  if (face) std::erase_if(list, [&face](const auto& object) { return SameElement(object.get(), face.get()); });
  if (list.size() == before) return E_FAIL;
  spec.SetAttribute(key, list);
  return S_OK;
}

QARIQvoParm_var thicknessParameterOf(const QARSpecObject& spec, const char* key) {
  return QARIQvoParm_var(spec.GetObject(key));
}

// Adopt takes over the reference that the creation returns, so no extra one is left behind. This
// puts a new parameter under the key; to change the value of an existing one, use valuate, which
// keeps the parameter object that others may hold.
void addThicknessParameter(QARSpecObject& owner, const char* key, double value) {
  owner.SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, QARParmLength, value)));
}

// A missing parameter reads as 0.0, the same as a thickness of zero. Callers that must tell the
// two apart need the parameter handle instead.
double thicknessValueOf(const QARSpecObject& spec, const char* key) {
  const QARIQvoParm_var parameter = thicknessParameterOf(spec, key);
  return parameter ? parameter->GetRealValue() : 0.0;
}

// Only an existing parameter takes the value; none is created, so a key that was never added gives
// E_FAIL. The spec can be const because the parameter changes and not the attribute that holds it.
HRESULT valuate(const QARSpecObject& spec, const char* key, double value) {
  const QARIQvoParm_var parameter = thicknessParameterOf(spec, key);
  return parameter ? parameter->Valuate(value) : E_FAIL;
}

// The entry of an other-thickness face: the face and its own thickness parameters.
QARSpecObject* entryOf(const QARSpecObject& feature, QARBaseUnknown* face) {
  // The pointer returned is borrowed: the feature's list and tree keep the entry alive, so it must
  // not be released and must not be used after removeEntry unless a reference is taken first.
  for (const auto& entry : feature.GetObjectList(kOtherFaces)) {
    QARSpecObject* spec = QARSpecObject::From(entry.get());
    if (spec && SameElement(spec->GetObject("Face"), face)) return spec;
  }
  return nullptr;
}

// The faces come in the order of the entries, so position i of this list is the face that entryAt
// finds for index i.
QARListValQARISpecObject_var facesOf(const QARSpecObject& feature) {
  QARListValQARISpecObject_var faces;
  for (const auto& entry : feature.GetObjectList(kOtherFaces))
    faces.Append(QARISpecObject_var(QARSpecObject::From(entry.get())->GetObject("Face")));
  return faces;
}

HRESULT addEntry(QARSpecObject& feature, const QARISpecObject_var& face,
                 std::initializer_list<std::pair<const char*, double>> thicknesses) {
  // A face has at most one entry. A second request for it fails here, before the counter is raised
  // or a child is made; its values are changed through the setters instead.
  if (!face || entryOf(feature, face.get())) return E_FAIL;
  // Each entry is a child of the feature, named by its rank of making, so that its parameters are
  // found and named as the feature's own.
  const int made = feature.GetInteger("FaceThicknessesMade") + 1;
  feature.SetAttribute("FaceThicknessesMade", made);
  const std::string name = "FaceThickness." + std::to_string(made);
  QARSpecObject_var entry = QARSpecObject_var::Adopt(QARSpecObject::Create("FaceThickness", name.c_str()));
  feature.InsertChild(entry.get());
  entry->SetAttribute("Face", held(face));
  for (const auto& [key, value] : thicknesses) addThicknessParameter(*entry, key, value);
  // The entry joins the list last, once its face and parameters are in place, so that whoever
  // reads the list finds complete entries.
  QARSpecObjectList entries = feature.GetObjectList(kOtherFaces);
  entries.push_back(QARBaseUnknown_var(entry.get()));
  feature.SetAttribute(kOtherFaces, entries);
  return S_OK;
}

HRESULT removeEntry(QARSpecObject& feature, const QARISpecObject_var& face) {
  QARSpecObject* entry = face ? entryOf(feature, face.get()) : nullptr;
  if (!entry) return E_FAIL;
  QARSpecObjectList entries = feature.GetObjectList(kOtherFaces);
  // Holds a reference for the rest of the method. The list and the tree both let go of the entry
  // below, and without this one the plain pointer could be dangling when RemoveChild receives it.
  const QARSpecObject_var kept(entry);
  // Here the pointer itself is compared, since entryOf has already settled which entry is meant.
  std::erase_if(entries, [entry](const auto& object) { return object.get() == entry; });
  feature.SetAttribute(kOtherFaces, entries);
  feature.RemoveChild(entry);
  return S_OK;
}

// Indexes run from 1 to the number of entries; anything outside gives null. Index 0 is handled by
// the callers, who use it for the feature's own default values.
QARSpecObject* entryAt(const QARSpecObject& feature, int index) {
  const QARSpecObjectList entries = feature.GetObjectList(kOtherFaces);
  if (index < 1 || index > static_cast<int>(entries.size())) return nullptr;
  return QARSpecObject::From(entries[index - 1].get());
}

// The access to the picked cell, with the feature that produced it.
QARIBRepAccess_var pickedAccess(QARPathElement* path) {
  // SearchObject hands over a counted reference, which Adopt takes so that it is released at the
  // end. Without a path or a matching element the handle returned is empty, and both callers test
  // it.
  auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
  return QARIBRepAccess_var(access.get());
}

// A face of a solid that is not the feature's own result; once the feature has its input, a face
// of that input only: a face of another body is not the feature's to open or thicken.
int liesOnSolid(QARSpecObject& feature, QARPathElement* path) {
  // The answer is 1 for yes and 0 for no, the reverse of liesOnSupport, where yes is S_OK and so
  // zero. The facades pass both on unchanged, so their callers have to keep them apart.
  const QARIBRepAccess_var access = pickedAccess(path);
  if (!access || !dynamic_cast<QARFace*>(access->GetCell())) return 0;
  QARSpecObject* producer = QARSpecObject::From(access->GetSpecObject().get());
  if (!producer || producer == &feature) return 0;
  // Before an input is linked, a face of any other solid will do. Once "ResultIN" is pad A, a face
  // of pad B is refused even though B is a solid too.
  if (QARSpecObject* input = QARSpecObject::From(feature.GetObject("ResultIN")); input && producer != input) return 0;
  return producer->GetInteger("Behavior") == QARMfBehaviorSolid ? 1 : 0;
}

// A face of the feature's support volume (its input).
HRESULT liesOnSupport(QARSpecObject& feature, QARPathElement* path) {
  const QARIBRepAccess_var access = pickedAccess(path);
  QARSpecObject* input = QARSpecObject::From(feature.GetObject("ResultIN"));
  // Unlike liesOnSolid, this needs an input: a feature without "ResultIN" has no support, so every
  // pick fails. The behaviour of the input is not looked at.
  if (!access || !input || !dynamic_cast<QARFace*>(access->GetCell())) return E_FAIL;
  return access->GetSpecObject().get() == input ? S_OK : E_FAIL;
}

// Kind 2 selects the second list and every other number the first, so an unknown kind is not an
// error.
const char* ignoredKey(int kind) { return kind == 2 ? "IgnoredFaces2" : "IgnoredFaces1"; }

// The faces the next updates ignore, by feature.
struct PendingIgnore {
  // The counted reference keeps the feature alive while the request waits, so its address cannot
  // pass to a new object and the pointer comparison in ignoreFaces stays reliable.
  QARSpecObject_var feature;
  QARISpecObject_var face;
  int kind;
};
// The list is a function-local static, built at the first call, so it can be used from other
// static initialisers whatever order they run in.
std::vector<PendingIgnore>& pendingIgnores() {
  static std::vector<PendingIgnore> pending;
  return pending;
}
// Requests that were never used up are dropped at a session reset, which also lets go of the
// features and faces they hold.
const bool ignoresResetHooked = (QARAddSessionResetHook([] { pendingIgnores().clear(); }), true);

// Moves the waiting requests of this one feature into its ignored-face lists and leaves those of
// other features in place. With requests for shell S, thickness T and S again, a run for S writes
// two faces and leaves the one for T.
void ignoreFaces(QARSpecObject& feature) {
  auto& pending = pendingIgnores();
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->feature.get() != &feature) {
      ++it;
      continue;
    }
    addShellFaceTo(feature, ignoredKey(it->kind), it->face);
    // Erasing gives the iterator to the next request, which is why the loop header does not
    // advance. The request is used up even when the face was already in the list and the add
    // returned E_FAIL.
    it = pending.erase(it);
  }
}
// Both late types share the same build step; the feature passed to it decides which requests
// apply.
const bool shellBuildDeclared = [] {
  QARMfDeclareBuildStep("Shell", ignoreFaces);
  QARMfDeclareBuildStep("Thickness", ignoreFaces);
  return true;
}();

// Shared start of shells and thicknesses: it makes the feature, links its input and adds the
// deviation parameter. The thickness parameters differ by type and are added by the two callers.
// The result is a borrowed pointer, null if the insertion fails.
QARSpecObject* insert(QARSpecObject& part, const char* lateType, const QARISpecObject_var& volume, bool volumeContext) {
  (void)shellFamiliesDeclared;
  (void)shellBuildDeclared;
  const QARIPrtPart_var prtPart(&part);
  // The current feature is read before the insertion, so that it is the one the new feature builds
  // on and cannot be the new feature itself.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* feature = QARInsertFactoryFeature(part, lateType);
  if (!feature) return nullptr;
  // In a volume context the input is the given volume and nothing else: with a null volume the
  // feature stays without "ResultIN" and does not fall back on the part's current feature.
  if (volumeContext) {
    feature->SetAttribute("ContextType", 4);
    feature->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    if (volume) feature->SetAttribute("ResultIN", QARSpecObject::From(volume.get()));
  } else if (input && input->GetObject("Body")) {
    // Reached outside a volume context, and only if the current feature holds a body. Otherwise no
    // input is linked, in which case liesOnSolid accepts faces of any other solid and
    // liesOnSupport refuses all picks.
    feature->SetAttribute("ResultIN", input);
  }
  // The parameter has to exist from the start, because SetMaximumDeviation only gives a value to a
  // parameter that is there.
  addThicknessParameter(*feature, "MaximumDeviation", 0.1);
  return feature;
}

}  // namespace

QARISpecObject_var QARInsertShell(QARSpecObject& part, const QARISpecObject_var& volume, bool volumeContext,
                                  const QARListValQARISpecObject_var& faces, double inside, double outside) {
  QARSpecObject* shell = insert(part, "Shell", volume, volumeContext);
  if (!shell) return QARISpecObject_var();
  addThicknessParameter(*shell, "InsideThickness", inside);
  addThicknessParameter(*shell, "OutsideThickness", outside);
  // The result of each add is dropped, so null faces and repeats are skipped without failing the
  // insertion. Faces A, A, null and B leave A and B in the list.
  for (int i = 1; i <= faces.Size(); ++i) addShellFaceTo(*shell, "FacesToRemove", faces[i]);
  return QARISpecObject_var(shell);
}

QARISpecObject_var QARInsertThickness(QARSpecObject& part, const QARISpecObject_var& volume, bool volumeContext,
                                      const QARListValQARISpecObject_var& faces, double thickness) {
  QARSpecObject* thick = insert(part, "Thickness", volume, volumeContext);
  if (!thick) return QARISpecObject_var();
  // A thickness has this single value where a shell has an inside and an outside one;
  // QARThickFacade reads and sets it under the same key.
  addThicknessParameter(*thick, "Thickness", thickness);
  for (int i = 1; i <= faces.Size(); ++i) addShellFaceTo(*thick, "FacesToThicken", faces[i]);
  return QARISpecObject_var(thick);
}

// Only queues the request. The ignored-face lists of the feature do not change until ignoreFaces
// runs for it, so GetIgnoredFaces does not show the face before then. A null feature or face is
// dropped silently.
void QARShellThicknessUpdateControl::IgnoreOnNextUpdate(const QARISpecObject_var& feature,
                                                        const QARISpecObject_var& face, int kind) {
  (void)ignoresResetHooked;
  QARSpecObject* spec = feature ? QARSpecObject::From(feature.get()) : nullptr;
  if (spec && face) pendingIgnores().push_back({QARSpecObject_var(spec), face, kind});
}

namespace qar_facades {

// The facade adds no fields of its own: each method reads or writes attributes of the feature
// through the helpers above, so several facades on one feature see the same data. The keys must
// match those that QARInsertShell fills.
class QARShellFacade : public QARSpecFacade<QARIShell> {
  QAR_DECLARE_CLASS(QARShellFacade)
 public:
  QARListValQARISpecObject_var GetFacesToRemove() override { return specsOf(Spec().GetObjectList("FacesToRemove")); }
  int GetFacesToRemoveCount() override { return static_cast<int>(Spec().GetObjectList("FacesToRemove").size()); }
  QARListValQARISpecObject_var GetOtherThicknessFaces() override { return facesOf(Spec()); }
  int GetOtherThicknessFacesCount() override { return static_cast<int>(Spec().GetObjectList(kOtherFaces).size()); }
  HRESULT AddFaceToRemove(const QARISpecObject_var& face) override {
    return addShellFaceTo(Spec(), "FacesToRemove", face);
  }
  HRESULT WithdrawFaceToRemove(const QARISpecObject_var& face) override {
    return withdrawFrom(Spec(), "FacesToRemove", face);
  }
  HRESULT AddFaceWithDifferentThickness(const QARISpecObject_var& face, double inside, double outside) override {
    return addEntry(Spec(), face, {{"InsideThickness", inside}, {"OutsideThickness", outside}});
  }
  // Changes a face that already has its own entry; a face without one gives E_FAIL and is not
  // added. The outside value is set only after the inside one was accepted.
  HRESULT SetThicknessesOfFace(const QARISpecObject_var& face, double inside, double outside) override {
    QARSpecObject* entry = face ? entryOf(Spec(), face.get()) : nullptr;
    if (!entry || FAILED(valuate(*entry, "InsideThickness", inside))) return E_FAIL;
    return valuate(*entry, "OutsideThickness", outside);
  }
  HRESULT WithdrawFaceWithDifferentThickness(const QARISpecObject_var& face) override {
    return removeEntry(Spec(), face);
  }
  HRESULT GetFaceAndThicknessParameters(int index, QARISpecObject_var& face, QARIQvoParm_var& inside,
                                        QARIQvoParm_var& outside) override {
    // Index 0 stands for the defaults: the feature's own parameters with the first face to remove,
    // which may be null. Indexes from 1 are the faces with their own thicknesses. With two
    // entries, 0, 1 and 2 succeed, while 3 and -1 give E_FAIL and leave the three outputs as they
    // were.
    const QARSpecObject* owner = index == 0 ? &Spec() : entryAt(Spec(), index);
    if (!owner) return E_FAIL;
    face = index == 0 ? firstOf(Spec(), "FacesToRemove") : QARISpecObject_var(owner->GetObject("Face"));
    inside = thicknessParameterOf(*owner, "InsideThickness");
    outside = thicknessParameterOf(*owner, "OutsideThickness");
    return S_OK;
  }
  double GetDefaultInsideThickness() override { return thicknessValueOf(Spec(), "InsideThickness"); }
  // Sets the feature's own parameter only. Faces with an entry keep the values stored in that
  // entry, whatever the default becomes.
  HRESULT SetDefaultInsideThickness(double value) override { return valuate(Spec(), "InsideThickness", value); }
  double GetDefaultOutsideThickness() override { return thicknessValueOf(Spec(), "OutsideThickness"); }
  HRESULT SetDefaultOutsideThickness(double value) override { return valuate(Spec(), "OutsideThickness", value); }
  int SuitsTheSolid(QARPathElement* path) override { return liesOnSolid(Spec(), path); }
  HRESULT IsOnSupport(QARPathElement* path) override { return liesOnSupport(Spec(), path); }
  int GetSmoothingMode() override { return Spec().GetInteger("SmoothingMode"); }
  HRESULT SetSmoothingMode(int mode) override {
    // Modes 0, 1 and 2 are accepted. Any other gives E_INVALIDARG before the attribute is touched,
    // so the stored mode remains.
    return mode < 0 || mode > 2 ? E_INVALIDARG : qar_facade::Int::Set(Spec(), "SmoothingMode", mode);
  }
  int GetConstantThickness() override { return Spec().GetInteger("ConstantThickness"); }
  HRESULT SetConstantThickness(int on) override { return qar_facade::Int::Set(Spec(), "ConstantThickness", on); }
  double GetMaximumDeviation() override { return thicknessValueOf(Spec(), "MaximumDeviation"); }
  QARIQvoParm_var GetMaximumDeviationParameter() override { return thicknessParameterOf(Spec(), "MaximumDeviation"); }
  HRESULT SetMaximumDeviation(double value) override { return valuate(Spec(), "MaximumDeviation", value); }
  int GetRegularization() override { return Spec().GetInteger("Regularization"); }
  // The mode is handed on without the range check that the smoothing mode has.
  HRESULT SetRegularization(int mode) override { return qar_facade::Int::Set(Spec(), "Regularization", mode); }
  int GetPropagateFacesToRemove() override { return Spec().GetInteger("PropagateFacesToRemove"); }
  HRESULT SetPropagateFacesToRemove(int on) override {
    return qar_facade::Int::Set(Spec(), "PropagateFacesToRemove", on);
  }
  int GetPropagateOtherFaces() override { return Spec().GetInteger("PropagateOtherFaces"); }
  HRESULT SetPropagateOtherFaces(int on) override { return qar_facade::Int::Set(Spec(), "PropagateOtherFaces", on); }
  QARListValQARISpecObject_var GetIgnoredFaces(int kind) override {
    return specsOf(Spec().GetObjectList(ignoredKey(kind)));
  }
  // Works on the list already written to the feature; a request still waiting in pendingIgnores is
  // not withdrawn by this.
  HRESULT WithdrawIgnoredFace(const QARISpecObject_var& face, int kind) override {
    return withdrawFrom(Spec(), ignoredKey(kind), face);
  }
};
QAR_IMPLEMENT_CLASS(QARShellFacade, QARIShell, TypeOfClass_CodeExtension, "Shell", "QARHost")
const QARFacadeRegistration<QARShellFacade, QARIShell> shellRegistration;

// Follows QARShellFacade and uses the same helpers, with the key "FacesToThicken" for the faces
// and one "Thickness" parameter where the shell has two. The entries for other faces lie under the
// same list key, so the index rules are the same.
class QARThickFacade : public QARSpecFacade<QARIThick> {
  QAR_DECLARE_CLASS(QARThickFacade)
 public:
  QARListValQARISpecObject_var GetFacesToThicken() override { return specsOf(Spec().GetObjectList("FacesToThicken")); }
  int GetFacesToThickenCount() override { return static_cast<int>(Spec().GetObjectList("FacesToThicken").size()); }
  QARListValQARISpecObject_var GetOtherThicknessFaces() override { return facesOf(Spec()); }
  int GetOtherThicknessFacesCount() override { return static_cast<int>(Spec().GetObjectList(kOtherFaces).size()); }
  HRESULT AddFaceToThicken(const QARISpecObject_var& face) override {
    return addShellFaceTo(Spec(), "FacesToThicken", face);
  }
  HRESULT WithdrawFaceToThicken(const QARISpecObject_var& face) override {
    return withdrawFrom(Spec(), "FacesToThicken", face);
  }
  HRESULT AddFaceWithDifferentThickness(const QARISpecObject_var& face, double thickness) override {
    return addEntry(Spec(), face, {{"Thickness", thickness}});
  }
  HRESULT RemoveFaceWithDifferentThickness(const QARISpecObject_var& face) override {
    return removeEntry(Spec(), face);
  }
  HRESULT SetThicknessOfFace(const QARISpecObject_var& face, double thickness) override {
    QARSpecObject* entry = face ? entryOf(Spec(), face.get()) : nullptr;
    return entry ? valuate(*entry, "Thickness", thickness) : E_FAIL;
  }
  HRESULT GetFaceAndThicknessParameter(int index, QARISpecObject_var& face, QARIQvoParm_var& thickness) override {
    // As for the shell, 0 gives the default thickness with the first face to thicken, and 1 to the
    // number of entries gives the faces with a thickness of their own.
    const QARSpecObject* owner = index == 0 ? &Spec() : entryAt(Spec(), index);
    if (!owner) return E_FAIL;
    face = index == 0 ? firstOf(Spec(), "FacesToThicken") : QARISpecObject_var(owner->GetObject("Face"));
    thickness = thicknessParameterOf(*owner, "Thickness");
    return S_OK;
  }
  // This answer is 1 for yes, while AcceptsOnTool below answers S_OK, which is zero.
  int AcceptsOnBody(QARPathElement* path) override { return liesOnSolid(Spec(), path); }
  HRESULT AcceptsOnTool(QARPathElement* path) override { return liesOnSupport(Spec(), path); }
  // Reads the first list only. A face queued with kind 2 goes into the other list and does not
  // appear here.
  QARListValQARISpecObject_var GetIgnoredFaces() override { return specsOf(Spec().GetObjectList(ignoredKey(1))); }
  int GetIgnoredFacesCount() override { return static_cast<int>(Spec().GetObjectList(ignoredKey(1)).size()); }
  HRESULT RemoveIgnoredFace(const QARISpecObject_var& face) override {
    return withdrawFrom(Spec(), ignoredKey(1), face);
  }
  double GetDefaultThickness() override { return thicknessValueOf(Spec(), "Thickness"); }
  HRESULT SetDefaultThickness(double value) override { return valuate(Spec(), "Thickness", value); }
  int GetSmoothingMode() override { return Spec().GetInteger("SmoothingMode"); }
  HRESULT SetSmoothingMode(int mode) override {
    return mode < 0 || mode > 2 ? E_INVALIDARG : qar_facade::Int::Set(Spec(), "SmoothingMode", mode);
  }
  double GetMaximumDeviation() override { return thicknessValueOf(Spec(), "MaximumDeviation"); }
  QARIQvoParm_var GetMaximumDeviationParameter() override { return thicknessParameterOf(Spec(), "MaximumDeviation"); }
  HRESULT SetMaximumDeviation(double value) override { return valuate(Spec(), "MaximumDeviation", value); }
  int GetRegularization() override { return Spec().GetInteger("Regularization"); }
  HRESULT SetRegularization(int mode) override { return qar_facade::Int::Set(Spec(), "Regularization", mode); }
  int GetAssembleResult() override { return Spec().GetInteger("AssembleResult"); }
  HRESULT SetAssembleResult(int on) override { return qar_facade::Int::Set(Spec(), "AssembleResult", on); }
  int GetPropagationMode() override { return Spec().GetInteger("PropagationMode"); }
  HRESULT SetPropagationMode(int mode) override { return qar_facade::Int::Set(Spec(), "PropagationMode", mode); }
};
QAR_IMPLEMENT_CLASS(QARThickFacade, QARIThick, TypeOfClass_CodeExtension, "Thickness", "QARHost")
const QARFacadeRegistration<QARThickFacade, QARIThick> thickRegistration;

// The part-design side: the edit starts are counted and the flag around OK kept apart from the
// model, so that neither changes what the feature is.
struct PrtOffsetState {
  int definitionStarts = 0;
  int unsmoothedUpdate = 0;
};
// The features serve as keys by address; they are neither owned nor dereferenced here. A session
// reset empties the map, and the hook for that is registered at the first use.
std::map<const QARSpecObject*, PrtOffsetState>& prtOffsetStates() {
  static std::map<const QARSpecObject*, PrtOffsetState> states;
  static const bool hooked = (QARAddSessionResetHook([] { prtOffsetStates().clear(); }), true);
  (void)hooked;
  return states;
}

// Gives the shell and thickness views of the part design one implementation. The calls need
// this->Spec(), because the base class depends on the template parameter and an unqualified name
// would not be looked up in it.
template <class Interface>
class QARPrtOffsetFeatureFacade : public QARSpecFacade<Interface> {
 public:
  HRESULT StartDefinition() override {
    ++prtOffsetStates()[&this->Spec()].definitionStarts;
    return S_OK;
  }
  HRESULT SetUnsmoothedUpdate(int on) override {
    prtOffsetStates()[&this->Spec()].unsmoothedUpdate = on;
    return S_OK;
  }
  // Asking is enough to create the state of a feature, because the map's operator[] inserts a
  // missing one; its flag starts at 0.
  int GetUnsmoothedUpdate() override { return prtOffsetStates()[&this->Spec()].unsmoothedUpdate; }
};

// The macro-declared class is all that is needed: the methods come from the template, and a class
// of its own lets the registration below tie the interface to the late type "Shell".
class QARPrtShellFacade : public QARPrtOffsetFeatureFacade<QARIPrtShell> {
  QAR_DECLARE_CLASS(QARPrtShellFacade)
};
QAR_IMPLEMENT_CLASS(QARPrtShellFacade, QARIPrtShell, TypeOfClass_CodeExtension, "Shell", "QARHost")
const QARFacadeRegistration<QARPrtShellFacade, QARIPrtShell> prtShellRegistration;

class QARPrtThickFacade : public QARPrtOffsetFeatureFacade<QARIPrtThick> {
  QAR_DECLARE_CLASS(QARPrtThickFacade)
};
QAR_IMPLEMENT_CLASS(QARPrtThickFacade, QARIPrtThick, TypeOfClass_CodeExtension, "Thickness", "QARHost")
const QARFacadeRegistration<QARPrtThickFacade, QARIPrtThick> prtThickRegistration;

// Has no methods beyond those of its base and ties the interface OrvekShell to features of the
// late type "Shell".
class QARAutomationShell : public QARSpecFacade<OrvekShell> {
  QAR_DECLARE_CLASS(QARAutomationShell)
};
QAR_IMPLEMENT_CLASS(QARAutomationShell, OrvekShell, TypeOfClass_CodeExtension, "Shell", "QARHost")
const QARFacadeRegistration<QARAutomationShell, OrvekShell> shellAutomationRegistration;

class QARAutomationThickness : public QARSpecFacade<OrvekThickness> {
  QAR_DECLARE_CLASS(QARAutomationThickness)
};
QAR_IMPLEMENT_CLASS(QARAutomationThickness, OrvekThickness, TypeOfClass_CodeExtension, "Thickness", "QARHost")
const QARFacadeRegistration<QARAutomationThickness, OrvekThickness> thicknessAutomationRegistration;

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// Modelling standards
// ---------------------------------------------------------------------------------------------
namespace {

struct Standards {
  std::map<std::string, double> values;
  // Counts the writes made through writeStandard, that is, for a feature. SetStandard stores a
  // value without raising it.
  int writes = 0;
};
Standards& standards() {
  static Standards kept;
  return kept;
}
// A session reset clears the values and sets the write count back to zero together, as both lie in
// the one object.
const bool standardsResetHooked = (QARAddSessionResetHook([] { standards() = Standards(); }), true);

// Maps a feature to the kind its standards are filed under. The types are tried in turn and the
// first that fits wins; a null feature or any other type gives an empty string, which read and
// writeStandard take as a failure.
std::string kindOf(QARISpecObject* feature) {
  if (!feature) return std::string();
  if (feature->IsSubTypeOf("Shell")) return strShell;
  if (feature->IsSubTypeOf("Thickness")) return strThick;
  return feature->IsSubTypeOf("ThickSurface") ? strThickSurface : std::string();
}

// Kind and name are joined by a dot, so kind "K" and name "N" give "K.N". A null name counts as
// empty and gives "K.".
std::string keyOf(const std::string& kind, const char* name) { return kind + "." + (name ? name : ""); }

HRESULT read(QARISpecObject* feature, const char* name, double& value) {
  (void)standardsResetHooked;
  const std::string kind = kindOf(feature);
  const auto found = standards().values.find(keyOf(kind, name));
  // The kind is tested as well as the lookup, because SetStandard can file a value under an empty
  // kind; without the test, a feature of another type would find that value. On failure the
  // caller's variable is not changed.
  if (kind.empty() || found == standards().values.end()) return E_FAIL;
  value = found->second;
  return S_OK;
}

HRESULT writeStandard(QARISpecObject* feature, const char* name, double value) {
  const std::string kind = kindOf(feature);
  if (kind.empty()) return E_FAIL;
  // An existing value is overwritten and a missing one is created, and both count as one write.
  standards().values[keyOf(kind, name)] = value;
  ++standards().writes;
  return S_OK;
}

}  // namespace

HRESULT QAR3DModelingStandardServices::GetStdDefaultDoubleValue(QARISpecObject* feature, const char* name,
                                                                double& value, int) {
  return read(feature, name, value);
}

HRESULT QAR3DModelingStandardServices::GetStdDefaultIntegerValue(QARISpecObject* feature, const char* name, int& value,
                                                                 int) {
  double stored = 0.0;
  if (FAILED(read(feature, name, stored))) return E_FAIL;
  // Standards are kept as doubles, and the cast drops the fraction towards zero: a stored 2.7 is
  // read as 2 and -2.7 as -2.
  value = static_cast<int>(stored);
  return S_OK;
}

HRESULT QAR3DModelingStandardServices::SetStdDefaultDoubleValue(QARISpecObject* feature, const char* name, double value,
                                                                int, int) {
  return writeStandard(feature, name, value);
}

HRESULT QAR3DModelingStandardServices::SetStdDefaultIntegerValue(QARISpecObject* feature, const char* name, int value,
                                                                 int, int) {
  // The integer is stored as a double under the same key as a double standard would be, so either
  // getter can read it back.
  return writeStandard(feature, name, value);
}

// Files a value by kind name, without a feature. To be found by the getters that take a feature,
// the kind must be spelled exactly as kindOf returns it. The write count stays as it is.
void QAR3DModelingStandardServices::SetStandard(const char* featureKind, const char* name, double value) {
  standards().values[keyOf(featureKind ? featureKind : "", name)] = value;
}

bool QAR3DModelingStandardServices::HasStandard(const char* featureKind, const char* name) {
  return standards().values.count(keyOf(featureKind ? featureKind : "", name)) != 0;
}

double QAR3DModelingStandardServices::GetStandard(const char* featureKind, const char* name) {
  // Uses find and not operator[], so that asking for a missing standard does not create it and
  // turn the answer of HasStandard to true. The 0.0 returned then looks like a stored zero, and
  // HasStandard tells the two apart.
  const auto found = standards().values.find(keyOf(featureKind ? featureKind : "", name));
  return found == standards().values.end() ? 0.0 : found->second;
}

int QAR3DModelingStandardServices::GetWriteCount() { return standards().writes; }

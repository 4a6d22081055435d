// The update: an object's content and the objects it builds on are built first, depth first,
// then the object itself; the object asked for is always built, the others only when they need it
// (or a test made them fail). A build fails or is interrupted as the test asked. Also the update
// error facade, the progress task and the interrupt extension base.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "UpdateBookkeeping.h"
#include "qar/features/facades.h"
#include "qar/features/featbuild.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/undo.h"

namespace {

int totalUpdates = 0;

// The objects found up to date with all they contain and build on, each with the count of
// losses of everything at which it was; it still is while the count has not moved and no object
// it reaches was made out of date since. Made once and kept for the process: objects are
// destroyed after the statics at its exit.
std::uint64_t& possibleLosses() {
  static std::uint64_t count = 1;
  return count;
}
// Every loss, of everything or of one object: a visit during which one came keeps nothing.
std::uint64_t& anyLosses() {
  static std::uint64_t count = 1;
  return count;
}
// What the update knows of an object: the count of losses of everything at which it was found
// whole (0: not found whole since it or something it reaches was made out of date), and the
// objects found whole whose visit went to it directly: when it is made out of date, they are no
// longer whole, nor what was found whole through them. A typed value makes one object out of
// date, and what the feature builds on beside it stays found.
struct Found {
  std::uint64_t wholeAt = 0;
  std::vector<const QARSpecObject*> reachedBy;
};
std::unordered_map<const QARSpecObject*, Found>& found() {
  static auto* known = new std::unordered_map<const QARSpecObject*, Found>;
  return *known;
}
bool knownWhole(const QARSpecObject* object) {
  if (!object->IsSelfUpToDate()) return false;
  const auto it = found().find(object);
  return it != found().end() && it->second.wholeAt == possibleLosses();
}
void foundThrough(const QARSpecObject* reached, const QARSpecObject* whole) {
  std::vector<const QARSpecObject*>& by = found()[reached].reachedBy;
  if (std::find(by.begin(), by.end(), whole) == by.end()) by.push_back(whole);
}

void resetUpdateCounters() {
  totalUpdates = 0;
  found().clear();
  ++possibleLosses();
  ++anyLosses();
}
const bool updateResetHooked = (QARAddSessionResetHook(resetUpdateCounters), true);

// The build steps of the families, by late type; declared at load time, kept for the process.
std::vector<std::pair<std::string, std::function<void(QARSpecObject&)>>>& buildSteps() {
  static std::vector<std::pair<std::string, std::function<void(QARSpecObject&)>>> steps;
  return steps;
}

std::vector<std::pair<std::string, std::function<QARMfErrUpdate*(QARSpecObject&)>>>& buildChecks() {
  static std::vector<std::pair<std::string, std::function<QARMfErrUpdate*(QARSpecObject&)>>> checks;
  return checks;
}

// The checks and steps that apply to the objects of a late type, by their place in their lists:
// the lists only grow and a late type's chain never changes, so that the answer holds for a late
// type until a list grows. Asked at each build, which compared each entry's late type with the
// object's chain by name.
struct LateTypeBuild {
  size_t checks = 0;
  size_t steps = 0;
  std::vector<size_t> checkPlaces;
  std::vector<size_t> stepPlaces;
};

const LateTypeBuild& buildOf(QARSpecObject* object) {
  static std::unordered_map<const QARMetaClass*, LateTypeBuild> known;
  LateTypeBuild& found = known[object->GetLateTypeMeta()];
  if (found.checks != buildChecks().size() || found.steps != buildSteps().size()) {
    found = LateTypeBuild{buildChecks().size(), buildSteps().size(), {}, {}};
    for (size_t i = 0; i < buildChecks().size(); ++i)
      if (object->IsSubTypeOf(buildChecks()[i].first.c_str())) found.checkPlaces.push_back(i);
    for (size_t i = 0; i < buildSteps().size(); ++i)
      if (object->IsSubTypeOf(buildSteps()[i].first.c_str())) found.stepPlaces.push_back(i);
  }
  return found;
}

// Raised through the update when the user interrupted it.
struct Interrupted {};

// The progress task of a feature, through its interrupt interface, with a reference; or null.
QARIProgressTaskUI_var progressTaskOf(QARSpecObject* object) {
  QARIInterrupt_var interrupt(object);
  if (!interrupt) return nullptr;
  QARIProgressTaskUI* task = nullptr;
  if (FAILED(interrupt->GetProgressTaskUI(&task))) return nullptr;
  return QARIProgressTaskUI_var::Adopt(task);
}

// A build stops with the error it was given (the feature keeps it) or that a check of its family found.
[[noreturn]] void failBuild(QARSpecObject* object, QARMfErrUpdate* error) {
  error->SetAssociatedFeature(object);
  error->AddSickFeature(object);
  object->SetUpdateState(false, error);  // the feature keeps its own reference
  error->Throw(__FILE__, __LINE__);
}

void checkBuild(QARSpecObject* object, const LateTypeBuild& family) {
  for (size_t place : family.checkPlaces)
    if (QARMfErrUpdate* error = buildChecks()[place].second(*object)) failBuild(object, error);
}

void build(QARSpecObject* object) {
  auto& host = object->Host();
  if (host.interruptNext) {
    if (auto* task = dynamic_cast<QARProgressTaskUI*>(progressTaskOf(object).get())) {
      host.interruptNext = false;
      task->Interrupt();
      object->SetUpdateState(false, nullptr);
      throw Interrupted{};
    }
  }
  // An edge fillet's build leaves the status a test asked of it (see QARIPrtEdgeFilletStatus),
  // whether it then fails (status 1) or not.
  // Looked for by a view of its name: made into a string, it would be allocated at every build.
  const QARSpecAttributes& own = object->GetOwnAttributes();
  if (own.find(std::string_view("NextUpdateStatus")) != own.end()) {
    object->SetAttribute("UpdateStatus", object->GetInteger("NextUpdateStatus"));
    object->RemoveAttribute("NextUpdateStatus");
  }
  if (host.failureError) {
    auto* error = static_cast<QARError*>(host.failureError.get());
    error->AddRef();  // the raise's reference
    host.failureError = nullptr;
    object->SetUpdateState(false, nullptr);
    error->Throw(__FILE__, __LINE__);
  }
  host.failedBuildReach = nullptr;
  // A deactivated feature is not computed, so the failures asked of its builds wait for it.
  if (host.failuresLeft != 0 && object->GetInteger("Inactive") == 0) {
    if (host.failuresLeft > 0) --host.failuresLeft;
    auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
    error->SetDiagnostic(host.failureDiagnostic);
    failBuild(object, error);
  }
  // Found once a build: the lists grow as families are declared, not while an object is built.
  const LateTypeBuild& family = buildOf(object);
  checkBuild(object, family);
  object->SetUpdateState(true, nullptr);
  for (size_t place : family.stepPlaces) buildSteps()[place].second(*object);
  if (auto* operators = static_cast<QARPrtOperatorManager*>(object->Host().operatorManager.get()))
    operators->CountBuild();
}

bool needsBuild(QARSpecObject* object) {
  const auto& host = object->Host();
  return !object->IsSelfUpToDate() || host.failuresLeft != 0 || host.interruptNext || host.failureError;
}

// Each object visited by one update, with whether it was found up to date with all it contains
// and builds on (false while its visit runs). The update of a feature whose parameter was typed
// visits a handful of objects: the first ones are kept in place and looked through in turn, the
// others hashed, and no entry moves while the update runs.
class Visits {
 public:
  // The entry of object, and whether it was made now (false while its visit runs).
  std::pair<bool*, bool> Emplace(const QARSpecObject* object) {
    for (size_t i = 0; i < inPlaceCount_; ++i)
      if (inPlace_[i].first == object) return {&inPlace_[i].second, false};
    if (inPlaceCount_ < inPlace_.size()) {
      inPlace_[inPlaceCount_] = {object, false};
      return {&inPlace_[inPlaceCount_++].second, true};
    }
    const auto [entry, made] = beyond_.emplace(object, false);
    return {&entry->second, made};
  }

 private:
  std::array<std::pair<const QARSpecObject*, bool>, 16> inPlace_{};
  size_t inPlaceCount_ = 0;
  std::unordered_map<const QARSpecObject*, bool> beyond_;
};

// What one update walks: the objects visited, and the children of the objects whose visit runs,
// each held while it is visited (a build may detach them), one after the other in one list.
struct Walk {
  Visits visited;
  std::vector<QARSpecObject_var> children;
};

// Builds what object contains and what it builds on, when they need it, then object itself when
// it needs it or is the object asked for. Each object is visited once per update, so that inputs
// that depend on each other do not loop; one found whole by an earlier update, with nothing lost
// since, is not walked again. Answers whether object is now up to date with all it holds and
// builds on, and keeps it so when nothing was lost during its visit.
bool update(QARSpecObject* object, bool asked, Walk& walk) {
  const auto [visit, first] = walk.visited.Emplace(object);
  if (!first) return *visit;
  bool& whole = *visit;
  if (!asked && knownWhole(object) && !needsBuild(object)) return whole = true;
  QARSpecObject_var keep(object);
  const std::uint64_t losses = possibleLosses();
  const std::uint64_t anyLoss = anyLosses();
  bool below = true;
  // The children as they are now, then the inputs as they are once the children are built, each
  // held at the end of the walk's list (which the visits below grow and shrink back) until the
  // object's visit ends.
  const size_t held = walk.children.size();
  size_t next = held;
  const auto visitHeld = [&] {
    for (; next < walk.children.size(); ++next) below = update(walk.children[next].get(), false, walk) && below;
  };
  walk.children.insert(walk.children.end(), object->GetChildren().begin(), object->GetChildren().end());
  visitHeld();
  QARForEachBuildInput(*object, [&walk](QARSpecObject* input) { walk.children.emplace_back(input); });
  visitHeld();
  if (asked || needsBuild(object)) build(object);
  whole = below && object->IsSelfUpToDate() && anyLoss == anyLosses();
  if (whole) {
    found()[object].wholeAt = losses;
    for (size_t i = held; i < walk.children.size(); ++i) foundThrough(walk.children[i].get(), object);
  }
  walk.children.resize(held);
  return whole;
}

}  // namespace

void QARMfRunUpdate(QARSpecObject* object) {
  (void)updateResetHooked;
  if (!object) return;
  ++object->Host().updateCount;
  ++totalUpdates;
  Walk walk;
  // The children and inputs of the feature a typed value updates: one allocation.
  walk.children.reserve(16);
  try {
    update(object, true, walk);
  } catch (const Interrupted&) {  // NOLINT(bugprone-empty-catch)
    // The update stops where the user interrupted it; nothing is raised.
  }
}

void QARMfUpdateStateMayBeLost() {
  ++possibleLosses();
  ++anyLosses();
}

void QARMfObjectMayNeedABuild(const QARSpecObject* object) {
  ++anyLosses();
  if (found().empty()) return;
  static std::vector<const QARSpecObject*> pending;
  pending.assign(1, object);
  while (!pending.empty()) {
    const QARSpecObject* lost = pending.back();
    pending.pop_back();
    // Kept in place, emptied: found whole again, it is found through them again.
    if (auto it = found().find(lost); it != found().end()) {
      it->second.wholeAt = 0;
      pending.insert(pending.end(), it->second.reachedBy.begin(), it->second.reachedBy.end());
      it->second.reachedBy.clear();
    }
  }
}

void QARMfForgetUpdateState(const QARSpecObject* object) {
  if (!found().empty()) found().erase(object);
}

void QARMfDeclareBuildStep(const char* lateType, std::function<void(QARSpecObject&)> step) {
  if (lateType && step) buildSteps().emplace_back(lateType, std::move(step));
}

void QARMfDeclareBuildCheck(const char* lateType, std::function<QARMfErrUpdate*(QARSpecObject&)> check) {
  if (lateType && check) buildChecks().emplace_back(lateType, std::move(check));
}

// ---------------------------------------------------------------------------------------------
// QARMfUpdateControl
// ---------------------------------------------------------------------------------------------
void QARMfUpdateControl::FailNextUpdates(QARBaseUnknown* feature, const QARUnicodeString& diagnostic, int count) {
  QARMfUpdateStateMayBeLost();
  QARSpecObject* spec = QARSpecObject::From(feature);
  if (!spec) return;
  spec->Host().failuresLeft = count;
  spec->Host().failureDiagnostic = diagnostic;
}

void QARMfUpdateControl::FailNextUpdateWith(QARBaseUnknown* feature, QARError* error, QARBaseUnknown* reached) {
  QARMfUpdateStateMayBeLost();
  QARSpecObject* spec = QARSpecObject::From(feature);
  if (!error) return;
  if (!spec) {
    error->Release();
    return;
  }
  spec->Host().failureError = QARBaseUnknown_var::Adopt(error);
  spec->Host().failedBuildReach = QARBaseUnknown_var(reached);
}

void QARMfUpdateControl::ClearFailures(QARBaseUnknown* feature) {
  if (QARSpecObject* spec = QARSpecObject::From(feature)) spec->Host().failuresLeft = 0;
}

void QARMfUpdateControl::InterruptNextUpdate(QARBaseUnknown* feature) {
  QARMfUpdateStateMayBeLost();
  if (QARSpecObject* spec = QARSpecObject::From(feature)) spec->Host().interruptNext = true;
}

int QARMfUpdateControl::GetUpdateCount(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  return spec ? spec->Host().updateCount : 0;
}

int QARMfUpdateControl::GetTotalUpdateCount() { return totalUpdates; }

bool QARMfUpdateControl::IsInError(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  if (!spec) return false;
  if (spec->GetUpdateError()) return true;
  for (const auto& child : spec->GetChildren())
    if (IsInError(child.get())) return true;
  return false;
}

const std::vector<std::string>& QARMfUpdateControl::GetEditionReports(QARBaseUnknown* feature) {
  static const std::vector<std::string> none;
  QARSpecObject* spec = QARSpecObject::From(feature);
  return spec ? spec->Host().editionEvents : none;
}

// ---------------------------------------------------------------------------------------------
// QARIUpdateError
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIUpdateError, QARBaseUnknown)

// Facade classes have external linkage: their meta-class accessors are then not "unused".
namespace qar_facades {

class QARUpdateErrorFacade : public QARSpecFacade<QARIUpdateError> {
  QAR_DECLARE_CLASS(QARUpdateErrorFacade)
 public:
  QARMfErrUpdate* GetCurrentError() override { return Spec().GetUpdateError(); }
  int IsInError() override { return Spec().GetUpdateError() ? 1 : 0; }
  // An update's finding rather than a change of the model: a roll-back of the changes made around
  // the reset (a cancelled edition) does not bring the error back, and leaves a feature that it
  // finds up to date as it is.
  HRESULT ResetUpdateError() override {
    Spec().SetUpdateState(false, nullptr);
    QARUndoLog::Get().RecordLasting(&Spec(), [feature = QARSpecObject_var(&Spec())] {
      if (feature->GetUpdateError()) feature->SetUpdateState(false, nullptr);
    });
    return S_OK;
  }
  HRESULT UpdateInterrupted() override { return Report("interrupted"); }
  HRESULT UpdateCompleted() override { return Report("completed"); }
  HRESULT EditionCancelled() override { return Report("cancelled"); }

 private:
  HRESULT Report(const char* what) {
    Spec().Host().editionEvents.emplace_back(what);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARUpdateErrorFacade, QARIUpdateError, TypeOfClass_CodeExtension, "MechanicalFeature", "QARHost")
const QARFacadeRegistration<QARUpdateErrorFacade, QARIUpdateError> updateErrorRegistration;

}  // namespace qar_facades

HRESULT DeleteTopoBody(QARIUpdateError* updateError, QARError*) {
  QARSpecObject* feature = QARSpecObject::From(updateError);
  if (!feature) return E_FAIL;
  if (!feature->Host().failedBuildReach) return S_FALSE;
  feature->Host().failedBuildReach = nullptr;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Progress task and interrupt base
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIProgressTaskUI, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIInterrupt, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARProgressTaskUI, QARIProgressTaskUI, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARExtInterrupt, QARIInterrupt, TypeOfClass_CodeExtension, "QARNull", "QARHost")

HRESULT QARProgressTaskUI::SetRange(int low, int high) {
  low_ = low;
  high_ = high;
  return S_OK;
}

HRESULT QARProgressTaskUI::SetValue(int value) {
  value_ = value;
  return S_OK;
}

QARExtInterrupt::QARExtInterrupt(void*, int, int) {}

QARSpecObject* QARExtInterrupt::Feature() const { return QARSpecObject::From(GetImpl()); }

HRESULT QARExtInterrupt::GetProgressTaskUI(QARIProgressTaskUI** task) {
  if (!task) return E_INVALIDARG;
  *task = nullptr;
  QARSpecObject* feature = Feature();
  if (!feature || !feature->Host().progressTask) return E_FAIL;
  return feature->Host().progressTask->QueryInterface(QARIProgressTaskUI::ClassId(), reinterpret_cast<void**>(task));
}

HRESULT QARExtInterrupt::IsInterruptible(int& interruptible) {
  interruptible = 0;
  return S_OK;
}

HRESULT QARExtInterrupt::GetTimeValue(double& value) {
  value = 0.0;
  return S_OK;
}

HRESULT QARExtInterrupt::SetProgressTaskUI(QARIProgressTaskUI* task) {
  QARSpecObject* feature = Feature();
  if (!feature) return E_FAIL;
  feature->Host().progressTask = QARBaseUnknown_var(task);
  return S_OK;
}

// The hybrid-body level, the modified-now event, the move between feature lists and the recorded
// insertion check of shape bodies.
#include "qar/features/insertion.h"
#include "qar/features/part.h"

namespace {

// The one list name QARSpecMoveToFather accepts, both for the list left and for the list entered.
constexpr const char* kFeatureList = "_FtrList";

struct InsertionState {
  int hybridBodyLevel = 1;
  HRESULT insertionResult = S_OK;
  std::vector<QARShapeBodyInsertionRecord> records;
};

void ResetInsertionState();

// The hook is registered on the first call and once only, since a function-local static is
// initialised a single time. A reset assigns a fresh value into the same object, so a reference
// handed out earlier, such as the one to the records, stays valid and then sees an empty list.
InsertionState& State() {
  static InsertionState state;
  static const bool hooked = (QARAddSessionResetHook(&ResetInsertionState), true);
  (void)hooked;
  return state;
}

void ResetInsertionState() { State() = InsertionState{}; }

std::string NameOf(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  return spec ? spec->GetName().ConvertToChar() : "";
}

}  // namespace

int QARUILevelManager::IRD_HYBRIDBODY() { return State().hybridBodyLevel; }

void QARUILevelManager::SetHybridBodyLevel(int level) { State().hybridBodyLevel = level; }

QAR_IMPLEMENT_CLASS(QARMuiModifyNow, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

QARMuiModifyNow::QARMuiModifyNow(QARBaseUnknown* object) : QARModelEntityNotification(object) {}

HRESULT QARSpecMoveToFather(QARBaseUnknown* object, const char* oldList, QARBaseUnknown* newFather,
                            const char* newList) {
  QARSpecObject* moved = QARSpecObject::From(object);
  QARSpecObject* father = QARSpecObject::From(newFather);
  // A null list name is turned into an empty string first, because building a std::string from
  // null is undefined; it then fails the comparison and gives E_INVALIDARG.
  if (!moved || !father || std::string(oldList ? oldList : "") != kFeatureList ||
      std::string(newList ? newList : "") != kFeatureList)
    return E_INVALIDARG;
  return father->InsertChild(moved);
}

HRESULT QARMecModServices::ValidateInsertInShapeBody(QARBaseUnknown* feature, QARBaseUnknown* input,
                                                     QARListValQARISpecObject_var* features) {
  // The call is recorded whatever result is set, so refused insertions are listed too. A count of
  // -1 means that no list was passed, 0 that the list was empty.
  State().records.push_back({NameOf(feature), NameOf(input), features ? features->Size() : -1});
  return State().insertionResult;
}

const std::vector<QARShapeBodyInsertionRecord>& QARGetShapeBodyInsertionRecords() { return State().records; }

void QARSetShapeBodyInsertionResult(HRESULT result) { State().insertionResult = result; }

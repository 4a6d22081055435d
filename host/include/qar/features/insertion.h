// The host's services for placing a feature in a shape-design body: the level that says whether
// hybrid bodies are available, the modified-now model event, the move of a feature from one
// father's feature list to another's, and the validation of an insertion in a shape body.
#pragma once

#include <string>
#include <vector>

#include "qar/features/events.h"
#include "qar/features/spec.h"

class QARUILevelManager {
 public:
  // 1 when hybrid bodies are available (the start of a session), 0 when they are not.
  static int IRD_HYBRIDBODY();
  // A test chooses the level for the session; the session reset puts 1 back.
  static void SetHybridBodyLevel(int level);
};

// The object was modified and its views must follow now.
class QARMuiModifyNow : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARMuiModifyNow)
 public:
  explicit QARMuiModifyNow(QARBaseUnknown* object = nullptr);
};

// Moves object out of its father's feature list oldList into newFather's list newList, at its end.
// A spec object's feature list is its children, "_FtrList": any other list name is E_INVALIDARG,
// as is an object or a father that is no spec object.
HRESULT QARSpecMoveToFather(QARBaseUnknown* object, const char* oldList, QARBaseUnknown* newFather,
                            const char* newList);

// QARMecModServices::ValidateInsertInShapeBody (features/part.h) answers what the test chose
// (S_OK by default) and records each call.
struct QARShapeBodyInsertionRecord {
  std::string feature;  // names of the spec objects, "" for none
  std::string input;
  int featureCount;  // size of the list given, -1 without one
};
const std::vector<QARShapeBodyInsertionRecord>& QARGetShapeBodyInsertionRecords();
// The answer of the next checks of this session (the reset puts S_OK back).
void QARSetShapeBodyInsertionResult(HRESULT result);

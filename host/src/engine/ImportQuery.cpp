// The import query of the picks of feature import agents: the answers a test set, by feature.
#include "qar/importquery.h"

#include <map>

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/path.h"

namespace {

struct ImportAnswer {
  // Holds a reference for as long as the answer is kept, so the address used as the map key cannot
  // pass to another object.
  QARBaseUnknown_var feature;
  int answer;
};

std::map<const QARBaseUnknown*, ImportAnswer>& ImportAnswers() {
  static std::map<const QARBaseUnknown*, ImportAnswer> answers;
  // Initialized on the first call only, so the reset hook that empties the map is added once.
  static const bool hooked = [] {
    QARAddSessionResetHook([] { ImportAnswers().clear(); });
    return true;
  }();
  (void)hooked;
  return answers;
}

}  // namespace

// Goes from the path to its cell, then to the cell's feature; a failed step or a feature without
// an answer gives 0.
int QARFeatureImportQuery(const QARFeatureImportAgent* agent, const QARPathElement* path) {
  if (!agent || !path) return 0;
  const auto access = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassName()));
  const QARIBRepAccess_var cell(access.get());
  const QARISpecObject_var feature = cell ? cell->GetSpecObject() : QARISpecObject_var();
  if (!feature) return 0;
  const auto& answers = ImportAnswers();
  const auto it = answers.find(feature.get());
  return it == answers.end() ? 0 : it->second.answer;
}

// The element just before the last: index 1 of 3, null for a path of one.
QARBaseUnknown* QARImportedElementOf(const QARPathElement* path) {
  return path && path->GetSize() >= 2 ? (*path)[path->GetSize() - 2] : nullptr;
}

// A second answer for the same feature replaces the first.
void QARSetImportAnswer(QARBaseUnknown* feature, int answer) {
  if (!feature) return;
  ImportAnswers().insert_or_assign(feature, ImportAnswer{QARBaseUnknown_var(feature), answer});
}

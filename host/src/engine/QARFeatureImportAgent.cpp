// Feature import agents: a path element agent made with its element type and its filter.
#include <map>

#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"

QAR_IMPLEMENT_CLASS(QARFeatureImportAgent, QARPathElementAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

QARFeatureImportAgent::QARFeatureImportAgent(const char* name, const char* elementType, QARAgentBehavior behavior,
                                             QARAcquisitionFilter* filter)
    : QARPathElementAgent(name, behavior) {
  if (elementType) SetElementType(elementType);
  SetFilter(filter);
}

namespace {

struct ImportAnswer {
  QARBaseUnknown_var feature;
  int answer;
};

// The answers a test set, by feature; dropped at session reset.
std::map<const QARBaseUnknown*, ImportAnswer>& ImportAnswers() {
  static std::map<const QARBaseUnknown*, ImportAnswer> answers;
  static const bool hooked = [] {
    QARAddSessionResetHook([] { ImportAnswers().clear(); });
    return true;
  }();
  (void)hooked;
  return answers;
}

}  // namespace

int QARFeatureImportAgent::IsImportPath(const QARPathElement* path) const {
  const auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
  const QARIBRepAccess_var cell(access.get());
  if (!cell) return 0;
  const QARISpecObject_var feature = cell->GetSpecObject();
  if (!feature) return 0;
  const auto& answers = ImportAnswers();
  if (const auto it = answers.find(feature.get()); it != answers.end()) return it->second.answer;
  return QARIMfBiDimResult_var(feature.get()) ? 1 : 0;
}

void QARFeatureImportAgent::SetImportAnswer(QARBaseUnknown* feature, int answer) {
  if (!feature) return;
  ImportAnswers().insert_or_assign(feature, ImportAnswer{QARBaseUnknown_var(feature), answer});
}

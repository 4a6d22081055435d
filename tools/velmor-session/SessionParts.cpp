// The session's parts, made with the test kit's builders.
#include "SessionParts.h"

#include <functional>
#include <utility>
#include <vector>

#include "qar/features/part.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARTestParts.h"

namespace {

using Builder = std::function<QARSpecObject*()>;

const std::vector<std::pair<std::string, Builder>>& Parts() {
  static const std::vector<std::pair<std::string, Builder>> parts = {
      {SessionParts::kDefault, [] { return QARBuildSamplePart().part; }},
      {"sample+cylinder",
       [] {
         QARSpecObject* part = QARBuildSamplePart().part;
         const QARTestSecondBody second = QARAddSecondBody(part);
         QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(second.pad));
         return part;
       }},
      {"sample+userpattern",
       [] {
         const QARSamplePart sample = QARBuildSamplePart();
         QARAddSampleUserPattern(sample);
         return sample.part;
       }},
  };
  return parts;
}

}  // namespace

QARSpecObject* SessionParts::Build(const std::string& name) {
  for (const auto& [partName, build] : Parts())
    if (partName == name) return build();
  return nullptr;
}

std::string SessionParts::Names() {
  std::string names;
  for (const auto& part : Parts()) names += (names.empty() ? "" : ", ") + part.first;
  return names;
}

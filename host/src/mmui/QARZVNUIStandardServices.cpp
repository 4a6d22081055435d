// The standards of the session: default values of feature parameters by key, as a test gives
// them.
#include <map>
#include <string>

#include "qar/zvn.h"

namespace {

struct Standards {
  std::map<std::string, double> doubles;
  std::map<std::string, QARUnicodeString> strings;
};
void resetStandards();
Standards& standards() {
  static Standards s;
  static const bool hooked = (QARAddSessionResetHook(resetStandards), true);
  (void)hooked;
  return s;
}
void resetStandards() { standards() = Standards(); }

}  // namespace

HRESULT QARZVNUIStandardServices::GetDoubleValue(const QARUnicodeString& key, QARParmMagnitude, double& value) {
  const auto& doubles = standards().doubles;
  auto it = doubles.find(key.str());
  if (it == doubles.end()) return E_FAIL;
  value = it->second;
  return S_OK;
}

HRESULT QARZVNUIStandardServices::GetStringValue(const QARUnicodeString& key, QARUnicodeString& value) {
  const auto& strings = standards().strings;
  auto it = strings.find(key.str());
  if (it == strings.end()) return E_FAIL;
  value = it->second;
  return S_OK;
}

void QARZVNUIStandardServices::SetDoubleValue(const QARUnicodeString& key, double value) {
  standards().doubles[key.str()] = value;
}

void QARZVNUIStandardServices::SetStringValue(const QARUnicodeString& key, const QARUnicodeString& value) {
  standards().strings[key.str()] = value;
}

// The shape-design settings, answered from the host's environment (the session overlay first).
#include <cstdlib>

#include "qar/env.h"
#include "qar/strings.h"

bool QARSrmEnvValueManager::IsSurfacicVariableSet(const QARUnicodeString& name, QARUnicodeString* value) {
  char* text = nullptr;
  if (QARGetEnvValue(name.ConvertToChar(), value ? &text : nullptr) != 0) return false;
  if (value) *value = QARUnicodeString(text ? text : "");
  std::free(text);
  return true;
}

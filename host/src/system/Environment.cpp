// The environment overlay over the process environment; the session reset clears the overlay.
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/objectmodeler.h"

namespace {

// Name -> value for a variable the session defines, nullopt for one it hides.
std::map<std::string, std::optional<std::string>>& overlay() {
  static std::map<std::string, std::optional<std::string>> variables;
  return variables;
}

void ClearOverlay() { overlay().clear(); }
const bool overlayResetRegistered = (QARAddSessionResetHook(&ClearOverlay), true);

char* CopyForCaller(const char* text) {
  size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy) std::memcpy(copy, text, size);
  return copy;
}

}  // namespace

int QARGetEnvValue(const char* name, char** value) {
  if (value) *value = nullptr;
  if (!name || !*name) return 1;
  const char* found = nullptr;
  auto it = overlay().find(name);
  if (it != overlay().end()) {
    if (!it->second) return 1;
    found = it->second->c_str();
  } else {
    found = std::getenv(name);
    if (!found) return 1;
  }
  if (value) *value = CopyForCaller(found);
  return 0;
}

int QARGetEnv(const char* name, char** value) { return QARGetEnvValue(name, value); }

void QARSetSessionEnv(const char* name, const char* value) { overlay()[name] = std::string(value ? value : ""); }

void QARUnsetSessionEnv(const char* name) { overlay()[name] = std::nullopt; }

QARString QARGetImagePathName(const QARString& imageName) {
  char* graphicPath = nullptr;
  QARString path;
  if (QARGetEnvValue("QARGraphicPath", &graphicPath) == 0 && graphicPath) path = QARFindPath(imageName, graphicPath);
  std::free(graphicPath);
  return path;
}

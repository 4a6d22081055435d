// Named traces: whether a trace is enabled, and writing its lines.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qar/env.h"
#include "qar/objectmodeler.h"
#include "qar/trace.h"

// Decides from the QAR_TRACE environment value whether a named trace writes its lines to stderr,
// and keeps a log of abend texts that the session reset empties. The value is read again at each
// IsActive call, so a change to it takes effect at the next TraPutLN.
QARTrace::QARTrace(const char* name, const char* title, int, const char*, int) : name_(name), title_(title) {}

bool QARTrace::IsActive() const {
  char* value = nullptr;
  if (QARGetEnvValue("QAR_TRACE", &value) != 0) return false;
  bool active = false;
  std::string names(value ? value : "");
  std::free(value);
  size_t from = 0;
  while (!active && from <= names.size()) {
    size_t end = names.find_first_of(",: \t", from);
    if (end == std::string::npos) end = names.size();
    std::string one = names.substr(from, end - from);
    // In "A,,B" the middle piece is empty and matches nothing, so a trace with an empty name is
    // enabled by ALL alone.
    active = one == "ALL" || (!one.empty() && one == name_.str());
    from = end + 1;
  }
  return active;
}

void QARTrace::TraPutLN(const QARString& text) const {
  if (!IsActive()) return;
  std::fprintf(stderr, "%s: %s\n", name_.CastToCharPtr(), text.CastToCharPtr());
}

namespace {
std::vector<std::string>& abendLog() {
  static std::vector<std::string> log;
  return log;
}
const bool abendLogResetHooked = (QARAddSessionResetHook([] { abendLog().clear(); }), true);
}  // namespace

void QARSysLogAbend(const char* text) { abendLog().emplace_back(text ? text : ""); }

const std::vector<std::string>& QARGetAbendLog() { return abendLog(); }

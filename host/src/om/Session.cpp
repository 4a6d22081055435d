// Session state of the host: each area registers how to reset its own state; the test kit resets
// them all between tests. The dictionary and the meta-classes are process-wide and stay.
#include "qar/objectmodeler.h"

namespace {
std::vector<QARSessionResetHook>& hooks() {
  static std::vector<QARSessionResetHook> h;
  return h;
}
}  // namespace

void QARAddSessionResetHook(QARSessionResetHook hook) {
  for (auto h : hooks())
    if (h == hook) return;
  hooks().push_back(hook);
}

void QARResetSession() {
  for (auto h : hooks()) h();
  QARProcessDelayedDestructions();
}

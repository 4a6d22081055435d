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
  // An object freed by the reset may, while it is destroyed, ask a session service that was
  // already reset and so make it again (a creation command whose destruction was delayed gives
  // the visualization back). Reset again until a pass frees nothing. Hooks are taken by index:
  // an area first used during the reset registers its hook then, and is reset in the same pass.
  constexpr int kMaxPasses = 8;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const long liveBefore = QARLiveObjectCount();
    for (size_t i = 0; i < hooks().size(); ++i) hooks()[i]();
    QARProcessDelayedDestructions();
    if (QARLiveObjectCount() == liveBefore) return;
  }
}

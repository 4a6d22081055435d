// The reversed elements of the session. Each one is held, so that its address cannot be reused by
// another element while its orientation is on record.
#include "qar/orientation.h"

#include <map>

namespace {

struct Oriented {
  QARBaseUnknown_var element;
  int orientation;
};

std::map<const QARBaseUnknown*, Oriented>& Orientations() {
  static std::map<const QARBaseUnknown*, Oriented> orientations;
  static const bool hooked = [] {
    QARAddSessionResetHook([] { Orientations().clear(); });
    return true;
  }();
  (void)hooked;
  return orientations;
}

}  // namespace

int QARGetOrientation(QARBaseUnknown* element, const QARString&) {
  const auto& orientations = Orientations();
  const auto it = orientations.find(element);
  return it == orientations.end() ? 1 : it->second.orientation;
}

void QARSetOrientation(QARBaseUnknown* element, int orientation) {
  if (!element) return;
  Orientations().insert_or_assign(element, Oriented{QARBaseUnknown_var(element), orientation < 0 ? -1 : 1});
}

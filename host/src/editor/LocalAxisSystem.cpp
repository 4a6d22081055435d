// The local axis systems of the session's editors. An editor lives until the session is reset,
// so its address keys its axes for that long.
#include <map>

#include "qar/localaxis.h"

namespace {

std::map<const QARFrmEditor*, QARMathAxis>& LocalAxes() {
  static std::map<const QARFrmEditor*, QARMathAxis> axes;
  static const bool hooked = [] {
    QARAddSessionResetHook([] { LocalAxes().clear(); });
    return true;
  }();
  (void)hooked;
  return axes;
}

}  // namespace

QARMathAxis QARGetCurrentLocalAxisSystem(const QARFrmEditor* editor) {
  const auto& axes = LocalAxes();
  const auto it = axes.find(editor);
  return it == axes.end() ? QARMathAxis() : it->second;
}

void QARSetCurrentLocalAxisSystem(const QARFrmEditor* editor, const QARMathAxis& axis) {
  LocalAxes().insert_or_assign(editor, axis);
}

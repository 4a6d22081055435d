// The session's plane features. Each one is held, so that its address cannot be reused by another
// feature while its mark is on record.
#include "qar/features/outputplane.h"

#include <map>

namespace {

std::map<const QARBaseUnknown*, QARBaseUnknown_var>& OutputPlanes() {
  static std::map<const QARBaseUnknown*, QARBaseUnknown_var> planes;
  static const bool hooked = [] {
    QARAddSessionResetHook([] { OutputPlanes().clear(); });
    return true;
  }();
  (void)hooked;
  return planes;
}

}  // namespace

bool IsFeatureAnOutputPlane(QARBaseUnknown* feature) { return feature && OutputPlanes().count(feature) != 0; }

void QARMarkFeatureAsOutputPlane(QARBaseUnknown* feature) {
  if (feature) OutputPlanes().insert_or_assign(feature, QARBaseUnknown_var(feature));
}

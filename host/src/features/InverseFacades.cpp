// The local inverse of the shape-design modeler: its late type and its facade.
#include "qar/zvninverse.h"

namespace {

const bool inverseFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("ZVNInverseLocal", "GSMFeature", "inverse");
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIZVNInverseLocal, QARIZVNInverseLocal_MEMBERS, "ZVNInverseLocal")

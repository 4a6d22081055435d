// The solid features that the workbench's generic extensions (cut/copy/paste, interrupt) serve and
// that no other area of this host declares yet, and the boolean operations between bodies.
#include <utility>

#include "qar/features/bodyops.h"

namespace {

[[maybe_unused]] const bool familiesDeclared = [] {
  QAREnsureFeatureFamilies();
  const std::pair<const char*, const char*> solids[] = {{"ThickSurface", "thickSurface"},
                                                        {"CloseSurface", "closeSurface"},
                                                        {"SewSurface", "sewSurface"},
                                                        {"Split", "split"},
                                                        {"Align", "align"},
                                                        {"Scaling", "scaling"},
                                                        {"Mirror", "mirror"},
                                                        {"Defeaturing", "defeaturing"}};
  for (const auto& [lateType, stem] : solids) QARDeclareFeatureFamily(lateType, "ShapeFeature", stem);
  QARDeclareFeatureFamily("Add", "BooleanOperation", "add");
  QARDeclareFeatureFamily("Remove", "BooleanOperation", "remove");
  QARDeclareFeatureFamily("Intersect", "BooleanOperation", "intersect");
  return true;
}();

}  // namespace

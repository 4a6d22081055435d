/*
 * Gathers the features below an object that are of a given type or a subtype, depth first with
 * fathers before children; the starting object is not tested.
 */
#include "testkit/QARTreeSearch.h"

namespace {

void Collect(QARSpecObject* object, const char* lateType, std::vector<QARSpecObject*>& found) {
  for (const auto& child : object->GetChildren()) {
    if (child->IsSubTypeOf(lateType)) found.push_back(child.get());
    Collect(child.get(), lateType, found);
  }
}

}  // namespace

std::vector<QARSpecObject*> QARFeaturesOfType(QARSpecObject* object, const char* lateType) {
  std::vector<QARSpecObject*> found;
  Collect(object, lateType, found);
  return found;
}

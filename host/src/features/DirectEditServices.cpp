// The direct-shape-editing features and their dimension.
#include <string>

#include "qar/features/directedit.h"
#include "qar/features/part.h"

namespace {

constexpr const char* kRdxFeature = "RdxFeature";

const bool rdxFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(kRdxFeature, "ShapeFeature", "rdxFeature");
  return true;
}();

QARSpecObject* lastRdxIn(QARSpecObject* tool) {
  const auto& children = tool->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->IsSubTypeOf(kRdxFeature)) return it->get();
    if (QARIBasicTool_var(it->get()))
      if (QARSpecObject* inner = lastRdxIn(it->get())) return inner;
  }
  return nullptr;
}

}  // namespace

HRESULT RetrieveRdxFeatureInTool(const QARISpecObject_var& element, QARISpecObject_var& feature) {
  (void)rdxFamilyDeclared;
  feature = QARISpecObject_var();
  QARSpecObject* spec = element ? QARSpecObject::From(element.get()) : nullptr;
  QARSpecObject* found = nullptr;
  if (spec && spec->IsSubTypeOf(kRdxFeature))
    found = spec;
  else if (spec && QARIBasicTool_var(spec))
    found = lastRdxIn(spec);
  else if (QARSpecObject* tool = spec ? spec->GetFatherObject() : nullptr; tool && QARIBasicTool_var(tool))
    found = lastRdxIn(tool);
  if (!found) return E_FAIL;
  feature = QARISpecObject_var(found);
  return S_OK;
}

HRESULT RetrieveDimensionOfRdxFeatureInTool(const QARISpecObject_var& feature, int& first, int& second, int& third,
                                            int& fourth) {
  QARSpecObject* spec = feature ? QARSpecObject::From(feature.get()) : nullptr;
  if (!spec || !spec->IsSubTypeOf(kRdxFeature)) return E_FAIL;
  int* flags[] = {&first, &second, &third, &fourth};
  for (int i = 0; i < 4; ++i) *flags[i] = spec->GetInteger("DimensionFlag" + std::to_string(i + 1), 1);
  return S_OK;
}

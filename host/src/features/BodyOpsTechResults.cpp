// Technological results: the output of a body that publishes them, and the results deleted from
// it until they are reset.
#include <algorithm>

#include "qar/features/bodyops.h"
#include "qar/features/facades.h"

QAR_IMPLEMENT_INTERFACE(QARITerTechResResults, QARBaseUnknown)

namespace {

constexpr const char* kOutputType = "TechResOutput";
constexpr const char* kDeleted = "DeletedResults";

[[maybe_unused]] const bool resultFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(kOutputType, "SpecObject", "techResOutput");
  QARDeclareFeatureFamily("QARTRHole", "SpecObject", "techResHole");
  QARDeclareFeatureFamily("QARTRThread", "SpecObject", "techResThread");
  QARDeclareFeatureFamily("QARTRUserFeature", "SpecObject", "techResUserFeature");
  return true;
}();

}  // namespace

namespace qar_facades {

class QARTechResResultsFacade : public QARSpecFacade<QARITerTechResResults> {
  QAR_DECLARE_CLASS(QARTechResResultsFacade)
 public:
  HRESULT ResetDeletedResults() override {
    const QARSpecObjectList deleted = Spec().GetObjectList(kDeleted);
    for (const QARBaseUnknown_var& result : deleted) Spec().InsertChild(QARSpecObject::From(result.get()));
    Spec().SetAttribute(kDeleted, QARSpecObjectList{});
    return S_OK;
  }
  HRESULT DeleteResult(const QARISpecObject_var& result) override {
    QARSpecObject* held = QARSpecObject::From(result.get());
    if (!held || held->GetFatherObject() != &Spec()) return E_INVALIDARG;
    QARSpecObjectList deleted = Spec().GetObjectList(kDeleted);
    deleted.emplace_back(held);
    Spec().SetAttribute(kDeleted, deleted);
    Spec().RemoveChild(held);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARTechResResultsFacade, QARITerTechResResults, TypeOfClass_CodeExtension, kOutputType, "QARHost")
const QARFacadeRegistration<QARTechResResultsFacade, QARITerTechResResults> resultsRegistration;

}  // namespace qar_facades

QARISpecObject_var QARTechResOutputOf(QARBaseUnknown* body, bool create) {
  QARSpecObject* tool = QARSpecObject::From(body);
  if (!tool) return nullptr;
  const auto& children = tool->GetChildren();
  const auto found = std::find_if(children.begin(), children.end(),
                                  [](const QARSpecObject_var& child) { return child->IsSubTypeOf(kOutputType); });
  if (found != children.end()) return QARISpecObject_var(found->get());
  if (!create) return nullptr;
  QARSpecObject_var output = QARSpecObject_var::Adopt(QARSpecObject::Create(kOutputType, "Technological Results"));
  tool->InsertChild(output.get());
  return QARISpecObject_var(output.get());
}

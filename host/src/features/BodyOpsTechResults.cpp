// Technological results: the output of a body that publishes them, and the results deleted from
// it until they are reset.
#include <algorithm>

#include "qar/features/bodyops.h"
#include "qar/features/facades.h"
#include "qar/tooltips.h"

// Emits the shared definitions of the results interface once for the program; the facade below
// implements it on the output object.
QAR_IMPLEMENT_INTERFACE(QARITerTechResResults, QARBaseUnknown)

namespace {

constexpr const char* kOutputType = "TechResOutput";
constexpr const char* kDeleted = "DeletedResults";
// Goes up by one at each reset, so comparing two readings tells whether a reset took place in
// between.
constexpr const char* kResets = "_ResetCount";
constexpr const char* kOnDemand = "_OnDemandDisplay";

// A function-local static is built on first use, so the list exists whenever it is asked for
// during static initialization. It holds the raw pointers as given and owns none of them.
std::vector<void*>& displayedArguments() {
  static std::vector<void*> arguments;
  return arguments;
}
// The comma expression registers the hook while statics are initialized and yields true; the flag
// exists only to carry that call.
const bool displaysResetHooked = (QARAddSessionResetHook([] { displayedArguments().clear(); }), true);

// Statics of one file are initialized in order, so these families are declared before the facade
// registrations further down name them.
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
    // The count goes up even when no result was deleted. With A and B deleted at count 0, a reset
    // puts both back, empties the list and leaves the count at 1.
    Spec().SetAttribute(kResets, Spec().GetInteger(kResets) + 1);
    const QARSpecObjectList deleted = Spec().GetObjectList(kDeleted);
    for (const QARBaseUnknown_var& result : deleted) Spec().InsertChild(QARSpecObject::From(result.get()));
    Spec().SetAttribute(kDeleted, QARSpecObjectList{});
    return S_OK;
  }
  HRESULT DeleteResult(const QARISpecObject_var& result) override {
    QARSpecObject* held = QARSpecObject::From(result.get());
    // Only a direct child of this output can be deleted; a result already deleted no longer has it
    // as father and is refused.
    if (!held || held->GetFatherObject() != &Spec()) return E_INVALIDARG;
    QARSpecObjectList deleted = Spec().GetObjectList(kDeleted);
    deleted.emplace_back(held);
    // Recorded before the child is removed, so the list holds a reference that keeps the result
    // alive until a reset.
    Spec().SetAttribute(kDeleted, deleted);
    Spec().RemoveChild(held);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARTechResResultsFacade, QARITerTechResResults, TypeOfClass_CodeExtension, kOutputType, "QARHost")
const QARFacadeRegistration<QARTechResResultsFacade, QARITerTechResResults> resultsRegistration;

class QARTechResultDisplayFacade : public QARSpecFacade<QARITTRSOnDemandDisplay> {
  QAR_DECLARE_CLASS(QARTechResultDisplayFacade)
 public:
  // Only a result whose flag was set, as GiveOnDemandDisplay does, can be displayed on demand.
  static bool Accepts(QARBaseUnknown* extended) {
    const QARSpecObject* spec = QARSpecObject::From(extended);
    return spec && spec->GetInteger(kOnDemand) != 0;
  }
  HRESULT Display(void* argument) override {
    (void)displaysResetHooked;
    displayedArguments().push_back(argument);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARTechResultDisplayFacade, QARITTRSOnDemandDisplay, TypeOfClass_CodeExtension, "QARTRHole",
                    "QARHost")
const QARFacadeRegistration<QARTechResultDisplayFacade, QARITTRSOnDemandDisplay> displayRegistration{
    "QARTRThread", "QARTRUserFeature"};

}  // namespace qar_facades

int QARTechResultControl::GetResetCount(QARBaseUnknown* body) {
  // Passing false keeps this a pure query: a body without an output reads 0 and gains none.
  const QARSpecObject* output = QARSpecObject::From(QARTechResOutputOf(body, false).get());
  return output ? output->GetInteger(kResets) : 0;
}

void QARTechResultControl::GiveOnDemandDisplay(QARSpecObject* result) {
  if (result) result->SetAttribute(kOnDemand, 1);
}

const std::vector<void*>& QARTechResultControl::GetDisplayedArguments() { return displayedArguments(); }

QARISpecObject_var QARTechResOutputOf(QARBaseUnknown* body, bool create) {
  QARSpecObject* tool = QARSpecObject::From(body);
  if (!tool) return nullptr;
  const auto& children = tool->GetChildren();
  // Only direct children are searched and the first match wins, so asking again with create set
  // returns the output made earlier instead of a second one.
  const auto found = std::find_if(children.begin(), children.end(),
                                  [](const QARSpecObject_var& child) { return child->IsSubTypeOf(kOutputType); });
  if (found != children.end()) return QARISpecObject_var(found->get());
  if (!create) return nullptr;
  QARSpecObject_var output = QARSpecObject_var::Adopt(QARSpecObject::Create(kOutputType, "Technological Results"));
  tool->InsertChild(output.get());
  return QARISpecObject_var(output.get());
}

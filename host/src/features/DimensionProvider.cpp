// The part's dimension provider: one dimension constraint per parameter, under its feature.
#include "qar/editor.h"
#include "qar/features/dimensions.h"
#include "qar/features/facades.h"
#include "qar/path.h"
#include "qar/sketch.h"

QAR_IMPLEMENT_INTERFACE(QARIDimProvider, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIDimVisualization, QARBaseUnknown)

namespace qar_facades {

class QARPrtDimProvider : public QARSpecFacade<QARIDimProvider> {
  QAR_DECLARE_CLASS(QARPrtDimProvider)
 public:
  HRESULT GetDimension(const QARISpecObject_var& feature, const QARIQvoParm_var& parameter,
                       QARPathElement** dimension) override {
    if (!dimension) return E_INVALIDARG;
    *dimension = nullptr;
    QARSpecObject* owner = feature ? QARSpecObject::From(feature.get()) : nullptr;
    if (!owner || !parameter) return E_INVALIDARG;
    QARSpecObject* made = Find(*owner, parameter);
    if (!made) {
      made = QARSpecObject::Create("DimCst", "Dimension");
      // The dimension shows the parameter; the feature holding it stays its owner.
      auto* held = dynamic_cast<QARQvoParm*>(parameter->GetImpl());
      QARSpecObject* keeper = held ? held->GetOwner() : nullptr;
      made->SetAttribute("Parameter", QARBaseUnknown_var(parameter->GetImpl()));
      if (held) held->SetOwner(keeper);
      owner->InsertChild(made);
      owner->Host().dimensionsByParameter[parameter->GetImpl()] = QARBaseUnknown_var(made);
      made->Release();
    }
    const QARIPathAccess_var access(made);
    return access ? access->GetPathElement(dimension) : E_FAIL;
  }
  HRESULT RemoveDimension(const QARISpecObject_var& feature, const QARIQvoParm_var& parameter) override {
    QARSpecObject* owner = feature ? QARSpecObject::From(feature.get()) : nullptr;
    if (!owner || !parameter) return E_INVALIDARG;
    QARSpecObject* made = Find(*owner, parameter);
    owner->Host().dimensionsByParameter.erase(parameter->GetImpl());
    return made ? owner->RemoveChild(made) : S_FALSE;
  }

 private:
  // The feature's dimension of parameter, or null. A feature may hold many dimensions, each asked
  // for again and again: the one found last is remembered, and trusted while it is still a child
  // of the feature showing that parameter (an undo or a removal may have taken it away).
  static QARSpecObject* Find(QARSpecObject& owner, const QARIQvoParm_var& parameter) {
    QARBaseUnknown* shown = parameter->GetImpl();
    auto& known = owner.Host().dimensionsByParameter;
    if (const auto at = known.find(shown); at != known.end()) {
      QARSpecObject* dimension = QARSpecObject::From(at->second.get());
      if (dimension && owner.GetChildPosition(dimension) && dimension->GetObject("Parameter") == shown)
        return dimension;
      known.erase(at);
    }
    for (const auto& child : owner.GetChildren())
      if (child->IsSubTypeOf("DimCst") && child->GetObject("Parameter") == shown) {
        known[shown] = QARBaseUnknown_var(child.get());
        return child.get();
      }
    return nullptr;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtDimProvider, QARIDimProvider, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPrtDimProvider, QARIDimProvider> dimProviderRegistration;

}  // namespace qar_facades

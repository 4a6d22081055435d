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
      const long changes = owner->CountChildChangesOfType("DimCst");
      const bool indexedWhole = owner->Host().dimensionsIndexedAt == changes;
      owner->InsertChild(made);
      owner->Host().dimensionsByParameter[parameter->GetImpl()] = QARBaseUnknown_var(made);
      // The index stays whole when this dimension is the only one that came meanwhile.
      if (indexedWhole && owner->CountChildChangesOfType("DimCst") == changes + 1)
        owner->Host().dimensionsIndexedAt = changes + 1;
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
  // for again and again, and one is asked for every new parameter: its dimensions are indexed by
  // the parameter each shows. An entry is trusted while it is still a child of the feature showing
  // that parameter (an undo or a removal may have taken it away); a parameter the index lacks is
  // looked for among the children only when a dimension came or left since they were indexed.
  static QARSpecObject* Find(QARSpecObject& owner, const QARIQvoParm_var& parameter) {
    QARBaseUnknown* shown = parameter->GetImpl();
    auto& host = owner.Host();
    if (const auto at = host.dimensionsByParameter.find(shown); at != host.dimensionsByParameter.end()) {
      if (QARSpecObject* dimension = DimensionOf(owner, at->second.get(), shown)) return dimension;
      host.dimensionsByParameter.erase(at);
    }
    const long changes = owner.CountChildChangesOfType("DimCst");
    if (host.dimensionsIndexedAt == changes) return nullptr;
    IndexDimensions(owner);
    host.dimensionsIndexedAt = changes;
    const auto at = host.dimensionsByParameter.find(shown);
    return at != host.dimensionsByParameter.end() ? QARSpecObject::From(at->second.get()) : nullptr;
  }
  // The dimension held, when it is still a child of owner showing shown.
  static QARSpecObject* DimensionOf(QARSpecObject& owner, QARBaseUnknown* held, const QARBaseUnknown* shown) {
    QARSpecObject* dimension = QARSpecObject::From(held);
    return dimension && owner.GetChildPosition(dimension) && dimension->GetObject("Parameter") == shown ? dimension
                                                                                                        : nullptr;
  }
  // Enters every dimension child of owner under the parameter it shows: the first child showing a
  // parameter stands for it, unless the index holds a dimension of that parameter still.
  static void IndexDimensions(QARSpecObject& owner) {
    auto& known = owner.Host().dimensionsByParameter;
    for (const auto& child : owner.GetChildren()) {
      QARBaseUnknown* shown = child->IsSubTypeOf("DimCst") ? child->GetObject("Parameter") : nullptr;
      if (!shown) continue;
      const auto [at, added] = known.try_emplace(shown, QARBaseUnknown_var(child.get()));
      if (!added && !DimensionOf(owner, at->second.get(), shown)) at->second = QARBaseUnknown_var(child.get());
    }
  }
};
QAR_IMPLEMENT_CLASS(QARPrtDimProvider, QARIDimProvider, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPrtDimProvider, QARIDimProvider> dimProviderRegistration;

}  // namespace qar_facades

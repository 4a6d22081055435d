// The semantic painters of the shape features: their "Semantic." attributes, copied from one
// feature onto another.
#include <string>

#include "qar/features/bodyops.h"
#include "qar/features/facades.h"

QAR_IMPLEMENT_INTERFACE(QARISemanticPainter, QARBaseUnknown)

namespace qar_facades {

namespace {

constexpr std::string_view kSemanticPrefix = "Semantic.";

bool isLocked(const QARSpecObject& spec) { return spec.GetInteger("SemanticLocked") != 0; }

}  // namespace

class QARSemanticPainterFacade : public QARSpecFacade<QARISemanticPainter> {
  QAR_DECLARE_CLASS(QARSemanticPainterFacade)
 public:
  HRESULT GetAttributesToCopy(std::vector<QARString>& names) override {
    for (const auto& [key, value] : Spec().GetOwnAttributes())
      if (key.starts_with(kSemanticPrefix)) names.emplace_back(key.c_str());
    return S_OK;
  }
  HRESULT Paste(const QARISpecObject_var& source, const std::vector<QARString>& names) override {
    const QARSpecObject* from = QARSpecObject::From(source.get());
    if (!from) return E_INVALIDARG;
    for (const QARString& name : names) {
      const std::string& key = name.str();
      if (const QARSpecAttrValue* value = from->FindAttribute(key))
        Spec().SetAttribute(key, *value);
      else
        Spec().EraseAttribute(key);
    }
    return S_OK;
  }
  HRESULT GetPainterKind(QARString& kind) override {
    kind = QARString(("QARIPrt" + Spec().GetType().str()).c_str());
    return S_OK;
  }
  HRESULT IsCompatible(const QARISpecObject_var& candidate, bool& compatible) override {
    const QARSpecObject* other = QARSpecObject::From(candidate.get());
    if (!other) return E_INVALIDARG;
    compatible = !isLocked(*other);
    return S_OK;
  }
  HRESULT CanBeCopied(bool& copiable) override {
    copiable = !isLocked(Spec());
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSemanticPainterFacade, QARISemanticPainter, TypeOfClass_CodeExtension, "ShapeFeature", "QARHost")
const QARFacadeRegistration<QARSemanticPainterFacade, QARISemanticPainter> painterRegistration;

}  // namespace qar_facades

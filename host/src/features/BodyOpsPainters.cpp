// The semantic painters of features: the attributes they offer, copied from one feature onto
// another.
#include <algorithm>
#include <string>

#include "qar/features/bodyops.h"
#include "qar/features/facades.h"

// Copies named attributes from one feature onto another and answers whether a feature may be
// copied, and onto which. Everything it knows is held in attributes of the features: GivePainter
// writes the kind and the names, and the two Refuse functions add marks that the facade reads.
// Paste runs on the target and does not consult those marks, so callers ask CanBeCopied and
// IsCompatible on the source first.
QAR_IMPLEMENT_INTERFACE(QARISemanticPainter, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIDimConstraint, QARIDimConstraint_MEMBERS, "DimCst")

namespace {

constexpr const char* kKind = "_SemanticPainterKind";
constexpr const char* kAttributes = "_SemanticPainterAttributes";  // the names, each ended by '\n'
constexpr const char* kCopyRefused = "_SemanticPainterCopyRefused";
constexpr const char* kRefusedTargets = "_SemanticPainterRefusedTargets";

std::vector<QARString> attributesOf(const QARSpecObject& spec) {
  std::vector<QARString> names;
  const std::string held = spec.GetString(kAttributes).str();
  // Each name runs up to its '\n': "Color\nLayer\n" gives Color and Layer. Text after the last
  // '\n' is not returned.
  for (size_t start = 0, end; (end = held.find('\n', start)) != std::string::npos; start = end + 1)
    names.emplace_back(held.substr(start, end - start));
  return names;
}

}  // namespace

namespace qar_facades {

class QARSemanticPainterFacade : public QARSpecFacade<QARISemanticPainter> {
  QAR_DECLARE_CLASS(QARSemanticPainterFacade)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    const QARSpecObject* spec = QARSpecObject::From(extended);
    // The presence of the kind counts, not its value, so a feature given a null kind is accepted
    // too.
    return spec && spec->FindAttribute(kKind);
  }
  HRESULT GetAttributesToCopy(std::vector<QARString>& names) override {
    // Names are appended, so what the caller's vector already holds stays.
    for (const QARString& name : attributesOf(Spec())) names.push_back(name);
    return S_OK;
  }
  HRESULT Paste(const QARISpecObject_var& source, const std::vector<QARString>& names) override {
    const QARSpecObject* from = QARSpecObject::From(source.get());
    if (!from) return E_INVALIDARG;
    for (const QARString& name : names) {
      const std::string& key = name.str();
      // A name the source lacks is erased from the target, so both agree on all listed names
      // afterwards; other attributes stay.
      if (const QARSpecAttrValue* value = from->FindAttribute(key))
        Spec().SetAttribute(key, *value);
      else
        Spec().EraseAttribute(key);
    }
    return S_OK;
  }
  HRESULT GetPainterKind(QARString& kind) override {
    kind = QARString(Spec().GetString(kKind).str());
    return S_OK;
  }
  HRESULT IsCompatible(const QARISpecObject_var& candidate, bool& compatible) override {
    const QARSpecObject* other = QARSpecObject::From(candidate.get());
    if (!other) return E_INVALIDARG;
    const QARSpecObjectList refused = Spec().GetObjectList(kRefusedTargets);
    // Compares object identity, not content, and only this feature's own list: refusing B for A
    // says nothing about A for B.
    compatible = std::none_of(refused.begin(), refused.end(), [other](const QARBaseUnknown_var& held) {
      return QARSpecObject::From(held.get()) == other;
    });
    return S_OK;
  }
  HRESULT CanBeCopied(bool& copiable) override {
    copiable = Spec().GetInteger(kCopyRefused) == 0;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSemanticPainterFacade, QARISemanticPainter, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARSemanticPainterFacade, QARISemanticPainter> painterRegistration;

}  // namespace qar_facades

void QARSemanticPainterControl::GivePainter(QARSpecObject* feature, const char* kind,
                                            const std::vector<std::string>& attributes) {
  if (!feature) return;
  std::string names;
  // The last name gets its '\n' as well, since attributesOf drops an unended one. A name must not
  // contain '\n' itself, or it would be read back as two.
  for (const std::string& attribute : attributes) names += attribute + "\n";
  feature->SetAttribute(kKind, QARUnicodeString(kind ? kind : ""));
  feature->SetAttribute(kAttributes, QARUnicodeString(names));
}

void QARSemanticPainterControl::RefuseCopy(QARSpecObject* source) {
  if (source) source->SetAttribute(kCopyRefused, 1);
}

void QARSemanticPainterControl::RefuseCompatibility(QARSpecObject* source, QARSpecObject* candidate) {
  if (!source || !candidate) return;
  // The list is extended locally and has to be written back to take effect. Refusing the same
  // candidate twice changes no answer.
  QARSpecObjectList refused = source->GetObjectList(kRefusedTargets);
  refused.emplace_back(candidate);
  source->SetAttribute(kRefusedTargets, refused);
}

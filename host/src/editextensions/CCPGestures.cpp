// The user's cut, copy, delete and paste of features: the copy check each feature's extension answers, the
// clipboard of the session, and the paste of a fresh feature for each copy.
#include <string>
#include <variant>
#include <vector>

#include "qar/ccp.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"

namespace {

std::vector<QARSpecObject_var>& clipboard() {
  static std::vector<QARSpecObject_var> copies;
  return copies;
}
const bool clipboardResetHooked = (QARAddSessionResetHook([] { clipboard().clear(); }), true);

// A free copy of feature: its late type, its name and its own attributes but the host's
// bookkeeping; a parameter it holds is a parameter of the copy's own, so that the copies' values
// are edited apart.
QARSpecObject_var copyOf(QARSpecObject& feature, const std::string& name) {
  QARSpecObject_var copy =
      QARSpecObject_var::Adopt(QARSpecObject::Create(feature.GetType().str().c_str(), name.c_str()));
  for (const auto& [key, value] : feature.GetOwnAttributes()) {
    if (key.empty() || key[0] == '_') continue;
    const auto* object = std::get_if<QARBaseUnknown_var>(&value);
    auto* parameter = object ? dynamic_cast<QARQvoParm*>(object->get()) : nullptr;
    if (parameter)
      copy->SetAttribute(
          key, QARBaseUnknown_var::Adopt(QARCreateParameter(parameter->GetName().str().c_str(),
                                                            parameter->GetMagnitude(), parameter->GetRealValue())));
    else
      copy->SetAttribute(key, value);
  }
  return copy;
}

// S_OK when every element's extension lets the elements be copied together; the reason of the
// first refusal otherwise.
HRESULT checkCopiable(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message) {
  if (elements.Size() == 0) return E_INVALIDARG;
  for (int i = 1; i <= elements.Size(); ++i) {
    const QARICCPable_var ccp(elements[i].get());
    int copiable = 0;
    if (ccp) ccp->CanBeCopied(elements, copiable, message);
    if (copiable != 1 || !QARSpecObject::From(elements[i].get())) {
      if (message.str().empty()) message = QARUnicodeString("This element cannot be copied");
      return E_FAIL;
    }
  }
  return S_OK;
}

// S_OK when every element is a feature of a tree whose extension, when it has one, lets the
// elements be deleted together; the reason of the first refusal otherwise.
HRESULT checkDeletable(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message) {
  if (elements.Size() == 0) return E_INVALIDARG;
  for (int i = 1; i <= elements.Size(); ++i) {
    const QARSpecObject* feature = QARSpecObject::From(elements[i].get());
    if (!feature || !feature->GetFatherObject()) {
      message = QARUnicodeString("This element cannot be deleted");
      return E_FAIL;
    }
    const QARICCPable_var ccp(elements[i].get());
    int deletable = 1;
    if (ccp && FAILED(ccp->CanBeDeleted(elements, deletable, message))) deletable = 0;
    if (deletable != 1) {
      if (message.str().empty()) message = QARUnicodeString("This element cannot be deleted");
      return E_FAIL;
    }
  }
  return S_OK;
}

// The elements taken out of the feature tree.
void takeOut(const QARListValQARBaseUnknown_var& elements) {
  for (int i = 1; i <= elements.Size(); ++i) {
    QARSpecObject_var feature(QARSpecObject::From(elements[i].get()));
    if (QARSpecObject* father = feature ? feature->GetFatherObject() : nullptr) father->RemoveChild(feature.get());
  }
}

}  // namespace

HRESULT QARCopyFeatures(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message) {
  (void)clipboardResetHooked;
  if (const HRESULT checked = checkCopiable(elements, message); checked != S_OK) return checked;
  clipboard().clear();
  for (int i = 1; i <= elements.Size(); ++i) {
    QARSpecObject* feature = QARSpecObject::From(elements[i].get());
    clipboard().push_back(copyOf(*feature, feature->GetName().str()));
  }
  return S_OK;
}

HRESULT QARCutFeatures(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message) {
  if (const HRESULT deletable = checkDeletable(elements, message); deletable != S_OK) return deletable;
  if (const HRESULT copied = QARCopyFeatures(elements, message); copied != S_OK) return copied;
  takeOut(elements);
  return S_OK;
}

HRESULT QARDeleteFeatures(const QARListValQARBaseUnknown_var& elements, QARUnicodeString& message) {
  if (const HRESULT deletable = checkDeletable(elements, message); deletable != S_OK) return deletable;
  takeOut(elements);
  return S_OK;
}

HRESULT QARPasteFeatures(QARBaseUnknown* target, QARListValQARBaseUnknown_var& pasted) {
  QARSpecObject* into = QARSpecObject::From(target);
  if (!into) return E_INVALIDARG;
  if (clipboard().empty()) return S_FALSE;
  const QARSpecObject* part = into->GetPartObject();
  for (const QARSpecObject_var& copied : clipboard()) {
    const std::string type = copied->GetType().str();
    const long count = part ? part->CountDescendantsOfType(type.c_str()) : 0;
    QARSpecObject_var feature = copyOf(*copied, type + "." + std::to_string(count + 1));
    into->InsertChild(feature.get());
    pasted.Append(QARBaseUnknown_var(feature.get()));
  }
  return S_OK;
}

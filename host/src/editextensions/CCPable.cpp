// The copy check of the mechanical features.
#include "qar/ccp.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"

// Decides whether features may be copied or deleted, and converts element lists to feature lists.
// The two adaptor checks work alike: the verdict goes into the output flag, and one unfit element
// refuses the whole list. CanKstFeatureBeDeleted instead judges one feature, by its refusal mark
// and by searching its part for remaining users.
QAR_IMPLEMENT_INTERFACE(QARICCPable, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARMechFeatCCPableAdaptor, QARICCPable, TypeOfClass_CacheExtension, "QARNull", "QARHost")

HRESULT QARMechFeatCCPableAdaptor::CanBeCopied(const QARListValQARBaseUnknown_var& elements, int& copiable,
                                               QARUnicodeString& message) {
  copiable = 0;
  if (elements.Size() == 0) return E_INVALIDARG;
  for (int i = 1; i <= elements.Size(); ++i) {
    QARSpecObject* feature = QARSpecObject::From(elements[i].get());
    if (!feature || !feature->GetFather()) {
      message = QARUnicodeString("Only features of the tree can be copied");
      // A refusal is still S_OK, so callers must read the flag and not just the result.
      return S_OK;
    }
  }
  copiable = 1;
  return S_OK;
}

HRESULT QARMechFeatCCPableAdaptor::CanBeDeleted(const QARListValQARBaseUnknown_var& elements, int& deletable,
                                                QARUnicodeString& message) {
  deletable = 0;
  if (elements.Size() == 0) return E_INVALIDARG;
  for (int i = 1; i <= elements.Size(); ++i) {
    QARSpecObject* feature = QARSpecObject::From(elements[i].get());
    if (!feature || !feature->GetFather()) {
      message = QARUnicodeString("Only features of the tree can be deleted");
      return S_OK;
    }
  }
  deletable = 1;
  return S_OK;
}

HRESULT QARMfCCPServices::ConvertListToFeatures(const QARListValQARBaseUnknown_var& elements,
                                                QARListValQARISpecObject_var& features) {
  // Elements that do not answer QARISpecObject are dropped, so fewer features than elements may be
  // appended.
  for (int i = 1; i <= elements.Size(); ++i)
    if (QARISpecObject_var feature(elements[i].get()); feature) features.Append(feature);
  return S_OK;
}

namespace {

bool inList(const QARListValQARISpecObject_var& features, const QARSpecObject* object) {
  for (int i = 1; i <= features.Size(); ++i)
    if (QARSpecObject::From(features[i].get()) == object) return true;
  return false;
}

// Whether user, or a feature below it, takes feature among its inputs.
bool takesAsInput(QARSpecObject& user, const QARSpecObject* feature, const QARListValQARISpecObject_var& going) {
  // A user that is being deleted too is no obstacle, and returning here also skips everything
  // below it.
  if (inList(going, &user)) return false;
  for (const QARBaseUnknown_var& input : user.GetObjectList("Inputs"))
    if (QARSpecObject::From(input.get()) == feature) return true;
  for (const QARSpecObject_var& child : user.GetChildren())
    if (takesAsInput(*child, feature, going)) return true;
  return false;
}

}  // namespace

HRESULT CanKstFeatureBeDeleted(const QARListValQARISpecObject_var& features, const QARISpecObject_var& feature,
                               int& deletable) {
  QARSpecObject* object = QARSpecObject::From(feature.get());
  if (!object) return E_INVALIDARG;
  QARSpecObject* part = object->GetPartObject();
  // The flag is only ever lowered, so the caller must set it to 1 beforehand. Without a part, the
  // refusal mark alone decides.
  if (object->GetInteger("_DeletionRefused") != 0 || (part && takesAsInput(*part, object, features))) deletable = 0;
  return S_OK;
}

void QARKstDeletionRuleControl::Refuse(QARSpecObject* feature) {
  // The mark stays on the feature as an attribute; CanKstFeatureBeDeleted reads it back.
  if (feature) feature->SetAttribute("_DeletionRefused", 1);
}

// Automation objects: every spec object's OrvekBase, the part's OrvekPart (which performs what a
// replayed macro line asks) and references to features and to cells of their results.
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/journal.h"

QAR_IMPLEMENT_INTERFACE(OrvekBase, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekReference, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekPart, QARBaseUnknown)

namespace qar_facades {

class QARAutomationReference : public OrvekReference {
  QAR_DECLARE_CLASS(QARAutomationReference)
 public:
  explicit QARAutomationReference(QARBaseUnknown* referenced)
      : referenced_(referenced ? referenced->GetImpl() : nullptr) {}
  QARBaseUnknown* GetReferencedObject() override { return referenced_.get(); }

 private:
  QARBaseUnknown_var referenced_;
};
QAR_IMPLEMENT_CLASS(QARAutomationReference, OrvekReference, TypeOfClass_Implementation, "QARNull", "QARHost")

class QARAutomationBase : public QARSpecFacade<OrvekBase> {
  QAR_DECLARE_CLASS(QARAutomationBase)
 public:
  HRESULT get_Name(QARUnicodeString& name) override {
    name = Spec().GetName();
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationBase, OrvekBase, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARAutomationBase, OrvekBase> baseRegistration;

class QARAutomationPart : public QARSpecFacade<OrvekPart> {
  QAR_DECLARE_CLASS(QARAutomationPart)
 public:
  HRESULT put_InWorkObject(OrvekBase* tool) override {
    QARIPrtPart_var part(&Spec());
    QARSpecObject* spec = QARSpecObject::From(tool);
    if (!part || !spec) return E_INVALIDARG;
    return part->SetInWorkObject(QARISpecObject_var(spec));
  }
  HRESULT Update() override {
    return QARXHContext::Guard([this] { Spec().Update(); }) ? S_OK : E_FAIL;
  }
  OrvekReference_var GetNullReference() override {
    return OrvekReference_var::Adopt(new QARAutomationReference(nullptr));
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationPart, OrvekPart, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARAutomationPart, OrvekPart> partRegistration;

}  // namespace qar_facades

OrvekReference_var GetReferenceFromSpec(QARBaseUnknown* featureOrElement) {
  if (!featureOrElement) return nullptr;
  return OrvekReference_var::Adopt(new qar_facades::QARAutomationReference(featureOrElement));
}

// Fillets and their limiting elements: their late types, the facades over their attributes and
// the fillet's automation object, which performs what a replayed "put_FilletTrimSupport" asks.
#include "qar/features/fillet.h"

QAR_IMPLEMENT_INTERFACE(OrvekFillet, QARBaseUnknown)

namespace {

// Declared before the facades of this file are registered for them.
const bool filletFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Fillet", "ShapeFeature", "fillet");
  QARDeclareFeatureFamily("LimitingElement", "SpecObject", "limitingElement");
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIFillet, QARIFillet_MEMBERS, "Fillet")
QAR_IMPLEMENT_FACADE(QARIPrtLimitingElement, QARIPrtLimitingElement_MEMBERS, "LimitingElement")

namespace qar_facades {

class QARAutomationFillet : public QARSpecFacade<OrvekFillet> {
  QAR_DECLARE_CLASS(QARAutomationFillet)
 public:
  HRESULT put_FilletTrimSupport(int mode) override {
    QARIFillet_var fillet(&Spec());
    return fillet ? fillet->SetTrimSupport(mode) : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationFillet, OrvekFillet, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<QARAutomationFillet, OrvekFillet> filletAutomationRegistration;

}  // namespace qar_facades

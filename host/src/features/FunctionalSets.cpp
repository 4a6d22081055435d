// Functional sets and bodies: their late types, and the interfaces that tell them apart, answered
// as extensions along the late-type chain.
#include "qar/features/facades.h"
#include "qar/features/functional.h"

QAR_IMPLEMENT_INTERFACE(QARIFunctionalSet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIFunctionalBody, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalSpecification, QARBaseUnknown)

namespace {

// A functional set is a tool that is not a body; a functional body is a body.
const bool functionalFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("FunctionalSet", "BasicTool", "functionalSet");
  QARDeclareFeatureFamily("FunctionalBody", "Body", "body");
  return true;
}();

}  // namespace

namespace qar_facades {

class QARFunctionalSetFacade : public QARSpecFacade<QARIFunctionalSet> {
  QAR_DECLARE_CLASS(QARFunctionalSetFacade)
};
QAR_IMPLEMENT_CLASS(QARFunctionalSetFacade, QARIFunctionalSet, TypeOfClass_CodeExtension, "FunctionalSet", "QARHost")
const QARFacadeRegistration<QARFunctionalSetFacade, QARIFunctionalSet> functionalSetRegistration{"FunctionalBody"};

class QARFunctionalBodyFacade : public QARSpecFacade<QARIFunctionalBody> {
  QAR_DECLARE_CLASS(QARFunctionalBodyFacade)
};
QAR_IMPLEMENT_CLASS(QARFunctionalBodyFacade, QARIFunctionalBody, TypeOfClass_CodeExtension, "FunctionalBody", "QARHost")
const QARFacadeRegistration<QARFunctionalBodyFacade, QARIFunctionalBody> functionalBodyRegistration;

class QARFunctionalSpecificationFacade : public QARSpecFacade<QARIPrtFunctionalSpecification> {
  QAR_DECLARE_CLASS(QARFunctionalSpecificationFacade)
};
QAR_IMPLEMENT_CLASS(QARFunctionalSpecificationFacade, QARIPrtFunctionalSpecification, TypeOfClass_CodeExtension,
                    "FunctionalFillet", "QARHost")
const QARFacadeRegistration<QARFunctionalSpecificationFacade, QARIPrtFunctionalSpecification>
    functionalSpecificationRegistration;

}  // namespace qar_facades

// Functional modifiers: their late type and facade, and the interface of the functional design
// services' dress-up queries.
#include "qar/features/functionalmodifier.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalDressupServices, QARIPrtFunctionalServices)

namespace {

const bool modifierFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("FunctionalModifier", "MechanicalFeature", "functionalModifier");
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIPrtFunctionalModifier, QARIPrtFunctionalModifier_MEMBERS, "FunctionalModifier")

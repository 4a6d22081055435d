// The facades over what the fillet definition commands keep on fillets and limiting elements.
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"

namespace {

// The limiting elements' family, declared before a facade of this file is registered for it.
const bool limitingFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("LimitingElement", "SpecObject", "limitingElement");
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIFilletContext, QARIFilletContext_MEMBERS, "Fillet")
QAR_IMPLEMENT_FACADE(QARIPrtLimitingSide, QARIPrtLimitingSide_MEMBERS, "LimitingElement")
QAR_IMPLEMENT_FACADE(QARIPrtEdgeFilletStatus, QARIPrtEdgeFilletStatus_MEMBERS, "EdgeFillet")

QARISpecObject_var QARBooleanOperatedBody(const QARISpecObject_var& operation) {
  QARSpecObject* spec = QARSpecObject::From(operation.get());
  if (!spec || !QARIPrtBooleanOperation_var(spec)) return nullptr;
  return QARISpecObject_var(dynamic_cast<QARISpecObject*>(spec->GetObject("OperatedBody")));
}

// The facades over what the fillet definition commands keep on fillets and limiting elements.
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/path.h"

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

namespace {

// The body a feature lies in: its father.
QARSpecObject* FilletedBodyOf(const QARISpecObject_var& feature) {
  return feature ? QARSpecObject::From(feature->GetFather().get()) : nullptr;
}

}  // namespace

bool QARTritangentFilletAcceptsFace(const QARISpecObject_var& fillet, QARPathElement* path) {
  QARIRSur_var face(path ? path->FindElement("QARIRSur") : nullptr);
  if (!face) return false;
  QARSpecObject* body = FilletedBodyOf(fillet);
  return !body || FilletedBodyOf(face->GetFeature()) == body;
}

HRESULT QARTritangentFilletCheckFace(const QARISpecObject_var& fillet, QARPathElement* path) {
  QARIRSur_var face(path ? path->FindElement("QARIRSur") : nullptr);
  if (!face) return E_FAIL;
  // In a geometrical set the fillet works on the feature it takes as input, wherever it lies.
  QARIShapeInOutAccess_var access(fillet.get());
  const QARISpecObject_var input = access ? access->GetInputShape() : nullptr;
  if (!input) return S_OK;
  return QARSpecObject::From(input.get()) == QARSpecObject::From(face->GetFeature().get()) ? S_OK : E_FAIL;
}

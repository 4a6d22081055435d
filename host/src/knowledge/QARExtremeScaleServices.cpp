// The unit context of parameters: the model scale of a feature's part; free parameters made in it.
#include "qar/features/spec.h"
#include "qar/knowledge.h"

namespace {

const QARSpecObject* PartOf(QARBaseUnknown* feature) {
  const QARSpecObject* spec = QARSpecObject::From(feature);
  return spec ? spec->GetPartObject() : nullptr;
}

}  // namespace

HRESULT QARExtremeScaleServices::SetContextOnGivenParam(QARBaseUnknown* feature, QARIQvoParm* parameter) {
  auto* hostParameter = dynamic_cast<QARQvoParm*>(parameter);
  const QARSpecObject* part = PartOf(feature);
  if (!hostParameter || !part) return E_FAIL;
  hostParameter->SetModelScale(part->GetDouble("ModelScale", 1.0));
  return S_OK;
}

double QARExtremeScaleServices::GetScaleFactor(QARBaseUnknown* feature) {
  const QARSpecObject* part = PartOf(feature);
  return part ? part->GetDouble("ModelScale", 1.0) : 1.0;
}

QARIQvoParm_var QARExtremeScaleServices::CreateVolatileLiteral(QARBaseUnknown* feature, QARParmMagnitude magnitude,
                                                               const char* name) {
  QARIQvoParm_var literal = QARIQvoParm_var::Adopt(QARCreateParameter(name, magnitude, 0.0));
  SetContextOnGivenParam(feature, literal.get());
  return literal;
}

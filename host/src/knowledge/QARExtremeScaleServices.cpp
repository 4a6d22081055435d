// The unit context of parameters: the model scale of a feature's part; free parameters made in it.
#include "qar/features/spec.h"
#include "qar/knowledge.h"

HRESULT QARExtremeScaleServices::SetContextOnGivenParam(QARBaseUnknown* feature, QARIQvoParm* parameter) {
  auto* hostParameter = dynamic_cast<QARQvoParm*>(parameter);
  const QARSpecObject* spec = QARSpecObject::From(feature);
  const QARSpecObject* part = spec ? spec->GetPartObject() : nullptr;
  if (!hostParameter || !part) return E_FAIL;
  hostParameter->SetModelScale(part->GetDouble("ModelScale", 1.0));
  return S_OK;
}

QARIQvoParm_var QARExtremeScaleServices::CreateVolatileLiteral(QARBaseUnknown* feature, QARParmMagnitude magnitude,
                                                               const char* name) {
  QARIQvoParm_var literal = QARIQvoParm_var::Adopt(QARCreateParameter(name, magnitude, 0.0));
  SetContextOnGivenParam(feature, literal.get());
  return literal;
}

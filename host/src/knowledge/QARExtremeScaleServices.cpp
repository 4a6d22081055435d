// The unit context of parameters: the model scale of a feature's part.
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

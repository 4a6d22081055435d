// The software configuration of features, read from the level each was made at.
#include "qar/features/algoconfig.h"
#include "qar/features/spec.h"

QAR_IMPLEMENT_CLASS(QARMfAlgoConfig, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

int QARMfAlgoConfig::GetModificationLevel(const char*) const { return level_; }

QARMfAlgoConfig* QARMfAlgoConfigServices::GetConfiguration(QARISpecObject* feature) {
  const QARSpecObject* spec = feature ? QARSpecObject::From(feature->GetImpl()) : nullptr;
  if (!spec) return nullptr;
  const int level = spec->GetInteger("CreationLevel", QARMfCurrentModificationLevel);
  return level > 0 ? new QARMfAlgoConfig(level) : nullptr;
}

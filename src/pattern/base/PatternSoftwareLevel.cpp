// The software level a pattern was made at.
#include "pattern/base/PatternSoftwareLevel.h"

#include "qar/features/algoconfig.h"

int PatternPolarityLevel(const QARISpecObject_var& pattern) {
  const auto configuration =
      QARHandle<QARMfAlgoConfig>::Adopt(pattern ? QARMfAlgoConfigServices::GetConfiguration(pattern.get()) : nullptr);
  return configuration ? static_cast<short>(configuration->GetModificationLevel(QARModifNewPolarity1)) : 0;
}

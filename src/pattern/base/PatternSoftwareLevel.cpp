// The software level a pattern was made at.
#include "pattern/base/PatternSoftwareLevel.h"

#include "qar/features/algoconfig.h"

namespace {

int PolarityLevel(const QARISpecObject_var& pattern, bool added) {
  int isNew = 0;
  const auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(
      pattern ? QARMfAlgoConfigServices::GetConfiguration(pattern.get(), isNew) : nullptr);
  if (!configuration) return 0;
  if (added && isNew != 0) configuration->AddModification(QARModifNewPolarity1);
  return static_cast<short>(configuration->GetModificationLevel(QARModifNewPolarity1));
}

}  // namespace

int PatternPolarityLevel(const QARISpecObject_var& pattern) { return PolarityLevel(pattern, false); }

int PatternPolarityLevelAdded(const QARISpecObject_var& pattern) { return PolarityLevel(pattern, true); }

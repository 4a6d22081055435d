/*
 * Reads the ModifThickSurface1 level from the feature's algorithm configuration, with 0 also
 * standing for a null feature.
 */
#include "thicksurface/ThickSurfaceLevel.h"

#include "qar/features/algoconfig.h"
#include "qar/features/thicksurface.h"

int ThickSurfaceLevel(const QARISpecObject_var& feature) {
  if (!feature) return 0;
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature.get()));
  return configuration ? static_cast<short>(configuration->GetModificationLevel(ModifThickSurface1)) : 0;
}

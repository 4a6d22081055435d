/*
 * Sets or clears the operator manager on a feature's build manager, then optionally resets its
 * operators.
 */
#include "framework/sketchbased/EditionBuildOperators.h"

#include "qar/features/featbuild.h"

void HandEditionBuildOperators(const QARISpecObject_var& feature, bool start, bool resetOperators) {
  QARIPrtManageFeatBuild_var build(feature);
  if (!build) return;
  // The temporary handle owns the new manager only until this statement ends.
  build->SetOperatorManager(start ? QARPrtOperatorManager_var::Adopt(new QARPrtOperatorManager(feature.get())).get()
                                  : nullptr);
  if (resetOperators) build->ResetOperators();
}

// QARPrtEditHole: the edit extension of holes (late types "Hole" and "FunctionalHole"): the
// surfacic services' edition when they take it, else QARPrtEditHoleCom.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "hole/QARPrtEditHoleCom.h"

class QARPrtEditHole : public FeatureEditExtension<QARPrtEditHoleCom> {
  QAR_DECLARE_CLASS(QARPrtEditHole)
};

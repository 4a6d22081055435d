// QARPrtTriFilletEdit: the edit extension of tritangent fillets, never offered to the surfacic services (late types
// "TritangentFillet" and "FunctionalTritangentFillet").
#pragma once

#include "fillet/launchers/QARPrtEditTriFilletCommand.h"
#include "framework/commands/FeatureEditActivation.h"

class QARPrtTriFilletEdit : public FeatureEditExtension<QARPrtEditTriFilletCommand, SurfacicEditionOffer::kNever> {
  QAR_DECLARE_CLASS(QARPrtTriFilletEdit)
};

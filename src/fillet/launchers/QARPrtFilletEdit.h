// QARPrtFilletEdit: the edit extension of edge fillets, offered first to the surfacic services (late types "EdgeFillet"
// and "FunctionalEdgeFillet").
#pragma once

#include "fillet/launchers/QARPrtEditFilletCommand.h"
#include "framework/commands/FeatureEditActivation.h"

class QARPrtFilletEdit : public FeatureEditExtension<QARPrtEditFilletCommand, SurfacicEditionOffer::kAlways> {
  QAR_DECLARE_CLASS(QARPrtFilletEdit)
};

// QARPrtFaceFilletEdit: the edit extension of face-face fillets, offered first to the surfacic services (late types
// "FaceFillet" and "FunctionalFaceFillet").
#pragma once

#include "fillet/launchers/QARPrtEditFaceFilletCommand.h"
#include "framework/commands/FeatureEditActivation.h"

class QARPrtFaceFilletEdit : public FeatureEditExtension<QARPrtEditFaceFilletCommand, SurfacicEditionOffer::kAlways> {
  QAR_DECLARE_CLASS(QARPrtFaceFilletEdit)
};

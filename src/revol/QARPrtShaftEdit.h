// QARPrtShaftEdit: the edit extension of shafts (late type "Shaft"): the command that edits an
// existing shaft, the surfacic services' when they take it, else QARPrtEditShaftCom.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "revol/QARPrtEditShaftCom.h"

class QARPrtShaftEdit : public FeatureEditExtension<QARPrtEditShaftCom> {
  QAR_DECLARE_CLASS(QARPrtShaftEdit)
};

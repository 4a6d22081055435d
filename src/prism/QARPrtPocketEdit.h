// QARPrtPocketEdit: the edit extension of pockets (late type "Pocket"): the command that edits an
// existing pocket, the surfacic services' when they take it, else QARPrtEditPocketCom.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "prism/QARPrtEditPocketCom.h"

class QARPrtPocketEdit : public FeatureEditExtension<QARPrtEditPocketCom> {
  QAR_DECLARE_CLASS(QARPrtPocketEdit)
};

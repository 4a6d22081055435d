// QARPrtPadEdit: the edit extension of pads (late type "Pad"): the command that edits an
// existing pad, the surfacic services' when they take it, else QARPrtEditPadCom.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "prism/QARPrtEditPadCom.h"

class QARPrtPadEdit : public FeatureEditExtension<QARPrtEditPadCom> {
  QAR_DECLARE_CLASS(QARPrtPadEdit)
};

// QARPrtStiffenerEditExt: the edit extension of stiffeners (late type "Stiffener"): the command
// that edits an existing stiffener, the surfacic services' when they take it, else
// QARPrtStiffenerEditCmd.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "stiffener/QARPrtStiffenerEditCmd.h"

class QARPrtStiffenerEditExt : public FeatureEditExtension<QARPrtStiffenerEditCmd> {
  QAR_DECLARE_CLASS(QARPrtStiffenerEditExt)
};

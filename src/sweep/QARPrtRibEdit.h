// QARPrtRibEdit: the edit extension of ribs (late type "Rib"): the command that edits an
// existing rib, the surfacic services' when they take it, else QARPrtRibEditCmd.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "sweep/QARPrtRibEditCmd.h"

class QARPrtRibEdit : public FeatureEditExtension<QARPrtRibEditCmd> {
  QAR_DECLARE_CLASS(QARPrtRibEdit)
};

// QARPrtGrooveEdit: the edit extension of grooves (late type "Groove"): the command that edits an
// existing groove, the surfacic services' when they take it, else QARPrtEditGrooveCom.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "revol/QARPrtEditGrooveCom.h"

class QARPrtGrooveEdit : public FeatureEditExtension<QARPrtEditGrooveCom> {
  QAR_DECLARE_CLASS(QARPrtGrooveEdit)
};

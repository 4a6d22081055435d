// QARPrtSolidCombineEdit: the edit extension of solid combines (late type "SolidCombine"): the
// command that edits an existing solid combine, the surfacic services' when they take it, else
// QARPrtSolidCombineEditCom.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "solidcombine/QARPrtSolidCombineEditCom.h"

class QARPrtSolidCombineEdit : public FeatureEditExtension<QARPrtSolidCombineEditCom> {
  QAR_DECLARE_CLASS(QARPrtSolidCombineEdit)
};

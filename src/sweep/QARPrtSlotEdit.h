// QARPrtSlotEdit: the edit extension of slots (late type "Slot"): the command that edits an
// existing slot, the surfacic services' when they take it, else QARPrtSlotEditCmd.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "sweep/QARPrtSlotEditCmd.h"

class QARPrtSlotEdit : public FeatureEditExtension<QARPrtSlotEditCmd> {
  QAR_DECLARE_CLASS(QARPrtSlotEdit)
};

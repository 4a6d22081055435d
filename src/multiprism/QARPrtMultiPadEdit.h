// QARPrtMultiPadEdit: the edit extension of multi-pads (late type "MultiPad"): the multi-pad edit
// command on the extended feature.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "multiprism/QARPrtEditMultiPadCom.h"

class QARPrtMultiPadEdit : public FeatureEditExtension<QARPrtEditMultiPadCom, SurfacicEditionOffer::kNever> {
  QAR_DECLARE_CLASS(QARPrtMultiPadEdit)
};

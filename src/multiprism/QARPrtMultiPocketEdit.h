// QARPrtMultiPocketEdit: the edit extension of multi-pockets (late type "MultiPocket"): the
// multi-pocket edit command on the extended feature.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "multiprism/QARPrtEditMultiPocketCom.h"

class QARPrtMultiPocketEdit : public FeatureEditExtension<QARPrtEditMultiPocketCom, SurfacicEditionOffer::kNever> {
  QAR_DECLARE_CLASS(QARPrtMultiPocketEdit)
};

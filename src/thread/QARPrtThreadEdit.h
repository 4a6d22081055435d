// QARPrtThreadEdit: the edit extension of threads (late type "Thread"): it always edits the thread
// with QARPrtThreadEditCom.
#pragma once

#include "framework/commands/FeatureEditActivation.h"
#include "thread/QARPrtThreadEditCom.h"

class QARPrtThreadEdit : public FeatureEditExtension<QARPrtThreadEditCom, SurfacicEditionOffer::kNever> {
  QAR_DECLARE_CLASS(QARPrtThreadEdit)
};

// QAREHoleTooltipItem: the tooltip item of a hole, which hands the tooltip to the hole's on-demand
// display service.
#pragma once

#include "qar/tooltips.h"

class QAREHoleTooltipItem : public QARI3DMTooltipItem {
  QAR_DECLARE_CLASS(QAREHoleTooltipItem)
 public:
  HRESULT Prepare() override { return 0; }
  HRESULT Display(void* argument) override;
};

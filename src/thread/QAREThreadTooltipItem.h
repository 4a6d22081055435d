// QAREThreadTooltipItem: the tooltip item of a thread, which hands the tooltip to the thread's on-demand
// display service.
#pragma once

#include "qar/tooltips.h"

class QAREThreadTooltipItem : public QARI3DMTooltipItem {
  QAR_DECLARE_CLASS(QAREThreadTooltipItem)
 public:
  HRESULT Prepare() override { return 0; }
  HRESULT Display(void* argument) override;
};

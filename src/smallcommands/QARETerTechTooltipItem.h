// QARETerTechTooltipItem: the tooltip item of a technological result (a hole, thread or user
// feature result), which hands the tooltip to the result's on-demand display.
#pragma once

#include "qar/tooltips.h"

class QARETerTechTooltipItem : public QARI3DMTooltipItem {
  QAR_DECLARE_CLASS(QARETerTechTooltipItem)
 public:
  HRESULT Prepare() override;
  // The display's answer; the failure of the request when the result has no on-demand display.
  HRESULT Display(void* argument) override;
};

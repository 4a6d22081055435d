// QARETerTechTooltipItemProvider: a technological result is its own tooltip item.
#pragma once

#include "qar/tooltips.h"

class QARETerTechTooltipItemProvider : public QARI3DMTooltipItemProvider {
  QAR_DECLARE_CLASS(QARETerTechTooltipItemProvider)
 public:
  HRESULT GetItems(QARListValQARBaseUnknown_var& items) override;
};

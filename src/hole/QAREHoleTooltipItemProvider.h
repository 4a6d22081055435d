// QAREHoleTooltipItemProvider: the tooltip items of a hole: the hole itself is its only one.
#pragma once

#include "qar/tooltips.h"

class QAREHoleTooltipItemProvider : public QARI3DMTooltipItemProvider {
  QAR_DECLARE_CLASS(QAREHoleTooltipItemProvider)
 public:
  HRESULT GetItems(QARListValQARBaseUnknown_var& items) override;
};

// QAREThreadTooltipItemProvider: the tooltip items of a thread: the thread itself is its only one.
#pragma once

#include "qar/tooltips.h"

class QAREThreadTooltipItemProvider : public QARI3DMTooltipItemProvider {
  QAR_DECLARE_CLASS(QAREThreadTooltipItemProvider)
 public:
  HRESULT GetItems(QARListValQARBaseUnknown_var& items) override;
};

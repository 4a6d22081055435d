// Tooltips of the viewer: an object's tooltip items, each of which hands its tooltip to the host's
// on-demand display service of the object.
#pragma once

#include "qar/lists.h"
#include "qar/objectmodeler.h"

class QARI3DMTooltipItem : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARI3DMTooltipItem)
 public:
  // Prepares the item; 0 when done.
  virtual HRESULT Prepare() = 0;
  // Shows the tooltip of the item's object with argument through its on-demand display.
  virtual HRESULT Display(void* argument) = 0;
};
using QARI3DMTooltipItem_var = QARHandle<QARI3DMTooltipItem>;

class QARI3DMTooltipItemProvider : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARI3DMTooltipItemProvider)
 public:
  // Appends the object's tooltip items.
  virtual HRESULT GetItems(QARListValQARBaseUnknown_var& items) = 0;
};
using QARI3DMTooltipItemProvider_var = QARHandle<QARI3DMTooltipItemProvider>;

// The host's display of an object's tooltip on demand; a feature without one answers nothing.
class QARITTRSOnDemandDisplay : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARITTRSOnDemandDisplay)
 public:
  virtual HRESULT Display(void* argument) = 0;
};
using QARITTRSOnDemandDisplay_var = QARHandle<QARITTRSOnDemandDisplay>;

// The technological results' tooltip item.
#include "smallcommands/QARETerTechTooltipItem.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARETerTechTooltipItem, QARI3DMTooltipItem, TypeOfClass_CacheExtension, "QARTRHole",
                        "QARTRThread", "QARTRUserFeature")

HRESULT QARETerTechTooltipItem::Prepare() { return S_OK; }

HRESULT QARETerTechTooltipItem::Display(void* argument) {
  QARITTRSOnDemandDisplay* display = nullptr;
  const HRESULT request =
      GetImpl()->QueryInterface(QARITTRSOnDemandDisplay::ClassId(), reinterpret_cast<void**>(&display));
  if (FAILED(request) || !display) return request;
  const HRESULT shown = display->Display(argument);
  display->Release();
  return shown;
}

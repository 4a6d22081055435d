// The thread's tooltip item.
#include "thread/QAREThreadTooltipItem.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QAREThreadTooltipItem, QARI3DMTooltipItem, TypeOfClass_CacheExtension, "Thread")

HRESULT QAREThreadTooltipItem::Display(void* argument) {
  QARITTRSOnDemandDisplay* display = nullptr;
  const HRESULT found =
      GetImpl()->QueryInterface(QARITTRSOnDemandDisplay::ClassId(), reinterpret_cast<void**>(&display));
  if (FAILED(found) || !display) return found;
  const HRESULT shown = display->Display(argument);
  display->Release();
  return shown;
}

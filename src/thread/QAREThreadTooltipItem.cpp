// The thread's tooltip item.
#include "thread/QAREThreadTooltipItem.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "threading/OnDemandTooltip.h"

// Attaches the class to "Thread" as an extension, so GetImpl() in Display gives the service the
// extended thread.
QAR_PRT_IMPLEMENT_CLASS(QAREThreadTooltipItem, QARI3DMTooltipItem, TypeOfClass_CacheExtension, "Thread")

HRESULT QAREThreadTooltipItem::Display(void* argument) { return DisplayOnDemandTooltip(GetImpl(), argument); }

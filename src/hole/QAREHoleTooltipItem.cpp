// The hole's tooltip item.
#include "hole/QAREHoleTooltipItem.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "threading/OnDemandTooltip.h"

// Answers the tooltip request of a hole by passing its implementation object and the caller's
// argument to DisplayOnDemandTooltip, whose result it returns.
QAR_PRT_IMPLEMENT_CLASS(QAREHoleTooltipItem, QARI3DMTooltipItem, TypeOfClass_CacheExtension, "Hole")

HRESULT QAREHoleTooltipItem::Display(void* argument) { return DisplayOnDemandTooltip(GetImpl(), argument); }

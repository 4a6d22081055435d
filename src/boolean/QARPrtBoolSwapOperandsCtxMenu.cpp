// QARPrtBoolSwapOperandsCtxMenu: its texts and the notification it hands out.
#include "boolean/QARPrtBoolSwapOperandsCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtBoolSwapOperandsCtxMenu,
                                  QARPrtNewItemNotification<QARPrtSwapOperandNotification>(), "SwapOperandsCtxMenu",
                                  "SwapOperands", "QARPrtBoolPanel", "", true)

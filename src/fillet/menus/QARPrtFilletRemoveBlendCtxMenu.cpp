// QARPrtFilletRemoveBlendCtxMenu: its texts and the notification it hands out.
#include "fillet/menus/QARPrtFilletRemoveBlendCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtFilletRemoveBlendCtxMenu,
                                  QARPrtNewItemNotification<QARPrtRemoveBlendNotification>(), "RemoveBlendCtxMenu",
                                  "RemoveBlend", "QARPrtCreateVarFilletPanel", "", false)

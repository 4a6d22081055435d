// QARPrtFilletClearAllBlendCtxMenu: its texts and the notification it hands out.
#include "fillet/menus/QARPrtFilletClearAllBlendCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtFilletClearAllBlendCtxMenu,
                                  QARPrtNewItemNotification<QARKstClearAllBlendNotificationCtx>(0),
                                  "ClearAllBlendCtxMenu", "Key_ClearAllBlend", "QARPrtFilletPanelVidWidget", "", true)

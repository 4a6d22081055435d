// QARPrtFilletClearAllLimitingCtxMenu: its texts and the notification it hands out.
#include "fillet/menus/QARPrtFilletClearAllLimitingCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

// Defines the menu entry through the shared macro: its notification, built with argument 0, its
// message keys and the catalog they belong to.
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtFilletClearAllLimitingCtxMenu,
                                  QARPrtNewItemNotification<QARKstClearAllLimitingEltNotificationCtx>(0),
                                  "ClearAllLimitingCtxMenu", "Key_ClearAllLimiting", "QARPrtFilletPanelVidWidget", "",
                                  true)

// QARPrtFilletClearAllVariationPointCtxMenu: its texts and the notification it hands out.
#include "fillet/menus/QARPrtFilletClearAllVariationPointCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

// Defines the menu entry through the shared macro, pairing its notification, built with argument
// 0, with its message keys and their catalog.
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtFilletClearAllVariationPointCtxMenu,
                                  QARPrtNewItemNotification<QARKstClearAllVariationPointNotificationCtx>(0),
                                  "ClearAllVariationPointCtxMenu", "Key_ClearAllVariationPoint",
                                  "QARPrtFilletPanelVidWidget", "", true)

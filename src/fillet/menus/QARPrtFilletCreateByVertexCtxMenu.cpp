// QARPrtFilletCreateByVertexCtxMenu: its texts and the notification it hands out.
#include "fillet/menus/QARPrtFilletCreateByVertexCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

// Defines the menu entry through the shared macro, pairing its notification with its message keys
// and the classic panel's catalog.
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtFilletCreateByVertexCtxMenu,
                                  QARPrtNewItemNotification<QARPrtCreateBlendByVertexNotification>(),
                                  "CreateByVertexCtxMenu", "CreateBlendByVertex", "QARPrtCreateVarFilletPanel", "",
                                  false)

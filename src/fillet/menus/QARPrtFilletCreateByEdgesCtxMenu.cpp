// QARPrtFilletCreateByEdgesCtxMenu: its texts and the notification it hands out.
#include "fillet/menus/QARPrtFilletCreateByEdgesCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtFilletCreateByEdgesCtxMenu,
                                  QARPrtNewItemNotification<QARPrtCreateBlendByEdgeNotification>(),
                                  "CreateByEdgesCtxMenu", "CreateBlendByEdges", "QARPrtCreateVarFilletPanel", "", true)

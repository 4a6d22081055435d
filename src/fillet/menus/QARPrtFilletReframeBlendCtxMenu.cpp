// QARPrtFilletReframeBlendCtxMenu: its texts and the notification it hands out.
#include "fillet/menus/QARPrtFilletReframeBlendCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtFilletReframeBlendCtxMenu,
                                  QARPrtNewItemNotification<QARPrtReframeOnBlendNotification>(), "ReframeBlendCtxMenu",
                                  "ReframeOn", "QARPrtCreateVarFilletPanel", "", true)

/*
 * The whole item comes from one macro, which is given the notification that choosing the item
 * creates.
 */
#include "sewing/QARPrtSewingTanPropCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtSewingTanPropCtxMenu,
                                  QARPrtNewItemNotification<QARPrtRemoveFaceTanPropNotification>(), "TanPropCtxMenu",
                                  "TangencyPropagation", "QARPrtSewSurfacePanelVidWidget", "", false)

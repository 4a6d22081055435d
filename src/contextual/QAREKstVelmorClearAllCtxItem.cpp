// QAREKstVelmorClearAllCtxItem: its texts and the notification it hands out.
#include "contextual/QAREKstVelmorClearAllCtxItem.h"

#include "notifications/QARPrtNotifications.h"
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QAREKstVelmorClearAllCtxItem,
                                  QARPrtNewItemNotification<QARKstClearSelectionNotificationCtx>(0),
                                  "VelmorClearAllCtxMenu", "Clear_All", "VelmorNLS", "", true)

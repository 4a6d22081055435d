// QAREKstVelmorGetCurrentSolidCtxItem: its texts and the notification it hands out.
#include "contextual/QAREKstVelmorGetCurrentSolidCtxItem.h"

#include "notifications/QARPrtNotifications.h"
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QAREKstVelmorGetCurrentSolidCtxItem,
                                  QARPrtNewItemNotification<QARKstGetCurrentSolidNotificationCtx>(0),
                                  "VelmorGetCurrentSolidCtxMenu", "Get_Current_Solid", "VelmorNLS", "", true)

// QARPrtEditVariableValuesFilletCtxMenu: its texts and the notification it hands out.
#include "contextual/QARPrtEditVariableValuesFilletCtxMenu.h"

#include "notifications/QARPrtNotifications.h"
// Defines the whole entry through the macro; its choice hands out a
// QARKstEditValuesNotificationCtx, and its text key is paired with QARPrtFilletPanelVidWidget
// instead of VelmorNLS.
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtEditVariableValuesFilletCtxMenu,
                                  QARPrtNewItemNotification<QARKstEditValuesNotificationCtx>(0),
                                  "KstEditVariableValuesCtxMenu", "Key_EditValues", "QARPrtFilletPanelVidWidget", "",
                                  true)

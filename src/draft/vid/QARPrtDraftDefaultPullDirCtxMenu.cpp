// QARPrtDraftDefaultPullDirCtxMenu: its texts and the notification it hands out.
#include "draft/vid/QARPrtDraftDefaultPullDirCtxMenu.h"

#include "notifications/QARPrtNotifications.h"

// Defines the pulling-direction menu entry through one macro, which gets a new associativity
// notification built with 0 and the same name as the widget's message catalog.
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtDraftDefaultPullDirCtxMenu,
                                  QARPrtNewItemNotification<QARPrtPullDirAssociativityNotification>(0),
                                  "DraftDefaultPullDirCtxMenu", "DraftDefaultPullDir", "QARPrtDraftPanelVidWidget", "",
                                  false)

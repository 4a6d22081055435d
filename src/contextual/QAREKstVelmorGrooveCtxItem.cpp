// QAREKstVelmorGrooveCtxItem: its texts and the notification it hands out.
#include "contextual/QAREKstVelmorGrooveCtxItem.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QAREKstVelmorGrooveCtxItem,
                                  QARPrtNewFeatureItemNotification("Groove", "VelmorGrooveCtxMenu"),
                                  "VelmorGrooveCtxMenu", "Groove", "VelmorNLS", "I_Groove", false)

// QAREKstVelmorShaftCtxItem: its texts and the notification it hands out.
#include "contextual/QAREKstVelmorShaftCtxItem.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QAREKstVelmorShaftCtxItem,
                                  QARPrtNewFeatureItemNotification("Shaft", "VelmorShaftCtxMenu"), "VelmorShaftCtxMenu",
                                  "Shaft", "VelmorNLS", "I_Shaft", true)

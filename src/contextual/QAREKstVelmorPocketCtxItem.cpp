// QAREKstVelmorPocketCtxItem: its texts and the notification it hands out.
#include "contextual/QAREKstVelmorPocketCtxItem.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QAREKstVelmorPocketCtxItem,
                                  QARPrtNewFeatureItemNotification("Pocket", "VelmorPocketCtxMenu"),
                                  "VelmorPocketCtxMenu", "Pocket", "VelmorNLS", "I_Pocket", false)

// QAREKstVelmorPadCtxItem: its texts and the notification it hands out.
#include "contextual/QAREKstVelmorPadCtxItem.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QAREKstVelmorPadCtxItem, QARPrtNewFeatureItemNotification("Pad", "VelmorPadCtxMenu"),
                                  "VelmorPadCtxMenu", "Pad", "VelmorNLS", "I_Pad", true)

// QAREKstVelmorHoleCtxItem: its texts and the notification it hands out.
#include "contextual/QAREKstVelmorHoleCtxItem.h"

QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QAREKstVelmorHoleCtxItem,
                                  QARPrtNewFeatureItemNotification("Hole", "VelmorHoleCtxMenu"), "VelmorHoleCtxMenu",
                                  "Hole", "VelmorNLS", "I_Hole", true)

// The remove-face contextual items: their texts and the notification each hands out.
#include "removeface/menus/RemoveFaceContextItems.h"

#include "notifications/QARPrtNotifications.h"

namespace {

// Defines the eight contextual items through one macro, tying each item class to the notification
// it creates and to a text key in the shared catalog. A panel offers an item by passing its class
// name as a string to SetContextualItem, then receives the item's notification through a callback
// registered for that notification class.
constexpr const char* kCatalog = "QARPrtCreateRemoveFacePanel";

}  // namespace

// The class names are also used as strings by QARPrtCreateRemoveFacePanel, so renaming one here
// without changing the string there would still compile. The two tangency items pass the same
// TangencyPropagation key but create different notifications, one for edges and one for faces; the
// panel answers both with TanPropagationCB.
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceAutoPropCtxMenu,
                                  QARPrtNewItemNotification<QARPrtRemoveFaceAutoPropNotification>(), "AutoPropCtxMenu",
                                  "AutoPropagation", kCatalog, "", false)
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceClearAllCtxMenu,
                                  QARPrtNewItemNotification<QARPrtClearAllLimitiedFaceCTXNotif>(), "ClearAllCtxMenu",
                                  "ClearAll", kCatalog, "", false)
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceCreateCtxMenu,
                                  QARPrtNewItemNotification<QARPrtCreateLimitiedFaceCTXNotif>(), "CreateCtxMenu",
                                  "CreateLimitedFace", kCatalog, "", false)
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceEditCtxMenu,
                                  QARPrtNewItemNotification<QARPrtEditLimitiedFaceCTXNotif>(), "EditCtxMenu",
                                  "EditLimitedFace", kCatalog, "", false)
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceFilletPropCtxMenu,
                                  QARPrtNewItemNotification<QARPrtRemoveFaceFilletPropNotification>(),
                                  "FilletPropagation", "FilletPropagation", kCatalog, "", false)
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceRemoveCtxMenu,
                                  QARPrtNewItemNotification<QARPrtRemoveLimitiedFaceCTXNotif>(), "RemoveCtxMenu",
                                  "RemoveLimitedFace", kCatalog, "", false)
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceTanEdgPropCtxMenu,
                                  QARPrtNewItemNotification<QARPrtRemoveFaceTanEdgPropNotification>(),
                                  "TanEdgPropCtxMenu", "TangencyPropagation", kCatalog, "", false)
QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(QARPrtRemoveFaceTanPropCtxMenu,
                                  QARPrtNewItemNotification<QARPrtRemoveFaceTanPropNotification>(), "TanPropCtxMenu",
                                  "TangencyPropagation", kCatalog, "", false)

// The eight contextual items of the remove-face panels: four propagations offered on the
// faces-to-remove field and four limited-face actions offered on the limited-face list or table.
// Each makes a notification of its own, which the panel (or the widget) turns into its action.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceAutoPropCtxMenu)
QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceClearAllCtxMenu)
QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceCreateCtxMenu)
QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceEditCtxMenu)
QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceFilletPropCtxMenu)
QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceRemoveCtxMenu)
QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceTanEdgPropCtxMenu)
QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtRemoveFaceTanPropCtxMenu)

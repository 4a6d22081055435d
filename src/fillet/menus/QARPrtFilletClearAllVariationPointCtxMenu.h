// QARPrtFilletClearAllVariationPointCtxMenu: the entry of a variable-radius point list that clears every variation
// point.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtFilletClearAllVariationPointCtxMenu)

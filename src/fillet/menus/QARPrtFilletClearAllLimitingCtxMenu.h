// QARPrtFilletClearAllLimitingCtxMenu: the entry of a limiting-element list that clears every limiting element.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtFilletClearAllLimitingCtxMenu)

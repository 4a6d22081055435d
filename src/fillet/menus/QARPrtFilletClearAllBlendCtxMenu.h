// QARPrtFilletClearAllBlendCtxMenu: the entry of a blend or corner list that clears every blend.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtFilletClearAllBlendCtxMenu)

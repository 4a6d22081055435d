// QARPrtFilletRemoveBlendCtxMenu: the entry of a blend or corner list that removes the selected blends.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtFilletRemoveBlendCtxMenu)

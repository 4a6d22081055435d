// QARPrtFilletCreateByEdgesCtxMenu: the entry of a blend or corner list that creates a blend from edges.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtFilletCreateByEdgesCtxMenu)

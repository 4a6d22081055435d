// QARPrtFilletCreateByVertexCtxMenu: the entry of the classic blend list that creates a blend from a vertex.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtFilletCreateByVertexCtxMenu)

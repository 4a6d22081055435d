// QARPrtFilletReframeBlendCtxMenu: the entry that frames the view on a blend.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtFilletReframeBlendCtxMenu)

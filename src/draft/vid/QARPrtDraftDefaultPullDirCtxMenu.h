// QARPrtDraftDefaultPullDirCtxMenu: the entry of the draft widget's pulling-direction field that
// lets the draft go back to its default pulling direction, told to the definition command as the
// pulling direction's associativity broken.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtDraftDefaultPullDirCtxMenu)

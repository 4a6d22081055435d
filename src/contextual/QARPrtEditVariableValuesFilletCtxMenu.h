// QARPrtEditVariableValuesFilletCtxMenu: the edit-values entry of the edge-fillet panel's selection field: its choice
// tells the command to edit the values of a variable fillet.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtEditVariableValuesFilletCtxMenu)

// QAREKstVelmorGetCurrentSolidCtxItem: the get-current-solid entry of a selection field: its choice tells the panel's
// command to take the current solid as the input.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QAREKstVelmorGetCurrentSolidCtxItem)

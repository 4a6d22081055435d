// QAREKstVelmorClearAllCtxItem: the clear-all entry of a selection field: its choice tells the panel's command
// to empty the field.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QAREKstVelmorClearAllCtxItem)

// QAREKstVelmorPocketCtxItem: the pocket entry of a selection field: its choice starts the pocket command
// stacked on the running one, which recognises the item's name.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QAREKstVelmorPocketCtxItem)

// QAREKstVelmorPadCtxItem: the pad entry of a selection field: its choice starts the pad command stacked on
// the running one, which recognises the item's name.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QAREKstVelmorPadCtxItem)

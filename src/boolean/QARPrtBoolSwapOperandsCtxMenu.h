// QARPrtBoolSwapOperandsCtxMenu: the contextual item that swaps the two operands of a volume
// operation; its notification reaches the boolean command (through the classic panel, or the
// widget's relay).
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtBoolSwapOperandsCtxMenu)

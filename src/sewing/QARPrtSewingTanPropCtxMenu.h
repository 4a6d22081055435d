// QARPrtSewingTanPropCtxMenu: the tangency-propagation item of the sew widget's faces-to-remove
// field; choosing it hands the widget the propagation notification, which it sends on to the sew
// command.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

QAR_PRT_DECLARE_CONTEXTUAL_ITEM(QARPrtSewingTanPropCtxMenu)

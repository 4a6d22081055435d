// The side arrows a split, sew-surface or replace-face command makes as it builds its graph:
// fathered by the command, readied and drawn again as what they stand on changes.
#pragma once

#include "split/QARPrtSplitMultiAxis.h"

QARPrtSplitMultiAxis* MakeSideArrowsOf(QARCommand* command);

// The tooltip of a hole or a thread: handed to the on-demand display service of the feature the
// tooltip item extends.
#pragma once

#include "qar/tooltips.h"

// What the feature's display answers, or the failed query when it has none.
HRESULT DisplayOnDemandTooltip(QARBaseUnknown* feature, void* argument);

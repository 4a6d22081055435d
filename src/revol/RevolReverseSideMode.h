// Which side of its profile a shaft or groove lets the user reverse: the panels' reverse-side
// buttons and the side arrow follow the same rule, so it is decided here once.
#pragma once

#include "qar/objectmodeler.h"

// 0: nothing to reverse (no revolution, no valid axis, no contour, or an open contour lying on
// the axis); 1: the material side of a single open contour with an end point off the axis (the
// revolution's side value); 2: the outer side of a groove whose closed or multi-contour profile is
// used whole (profile mode 0) in a body that adds material (the revolution's outer flag).
int RevolReverseSideMode(QARBaseUnknown* revolution);

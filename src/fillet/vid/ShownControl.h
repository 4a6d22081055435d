// A control of the fillet widgets shown or hidden, its visible flag set only when it changes; a
// control not built is passed over.
#pragma once

#include "qar/widgets.h"

inline void SetControlShown(QARVidWidget* control, bool shown) {
  if (control && (control->GetVisibleFlag() != 0) != shown) control->SetVisibleFlag(shown ? 1 : 0);
}

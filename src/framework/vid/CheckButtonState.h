// The check state of a widget's check box or radio button read and written as a flag, for a
// button the style may lack (nothing is read or written then).
#pragma once

#include "qar/vidcontrols.h"

// Whether button exists and is checked.
inline bool IsButtonChecked(const QARVidCtlButton* button) {
  return button && button->GetCheckState() == QARVidChecked;
}

// Checks button, or unchecks it, when it exists.
inline void SetButtonChecked(QARVidCtlButton* button, bool checked) {
  if (button) button->SetCheckState(checked ? QARVidChecked : QARVidUnchecked);
}

// Makes a classic panel control sensitive or not, whichever panel holds it; a control the panel
// does not have (null) is passed over.
#pragma once

#include "qar/dialog.h"

inline void SetControlSensitive(QARDialog* control, bool on) {
  if (control) control->SetSensitivity(on ? QARDlgEnable : QARDlgDisable);
}

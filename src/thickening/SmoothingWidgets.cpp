#include "thickening/SmoothingWidgets.h"

namespace {

void Enable(QARVidWidget* control, bool on) {
  if (control) control->SetEnableFlag(on ? 1 : 0);
}

}  // namespace

void SmoothingWidgets::Show(int mode, int constant, int regularization) const {
  if (constantThickness) constantThickness->SetCheckState(constant == 1 ? QARVidChecked : QARVidUnchecked);
  const bool localChosen = mode == 0 ? regularization != 2 : regularization == 1;
  if (local && global) {
    local->SetCheckState(localChosen ? QARVidChecked : QARVidUnchecked);
    global->SetCheckState(localChosen ? QARVidUnchecked : QARVidChecked);
  }
  if (mode < 0 || mode > 2) return;
  if (combo) combo->SetSelectedIndex(mode);
  Enable(constantThickness, mode != 0);
  Enable(maxDeviation, mode == 1);
  Enable(local, mode != 0);
  Enable(global, mode != 0);
}

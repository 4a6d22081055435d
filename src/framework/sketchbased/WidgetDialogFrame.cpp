/*
 * Applies one fixed set of window settings to a dialog its caller owns; only the choice of
 * standard buttons varies between callers.
 */
#include "framework/sketchbased/WidgetDialogFrame.h"

#include "qar/widgets.h"

void SetUpWidgetDialogFrame(QARVidFraDialog& dialog, int buttons) {
  dialog.SetAutoCloseFlag(0);
  dialog.SetStandardButtons(buttons);
  dialog.SetDefaultButton(QARVidButtonOK);
  dialog.SetEscapeButton(QARVidButtonCancel);
  dialog.SetMinimizeButtonFlag(0);
  dialog.SetResizableFlag(1);
  dialog.SetCompactFlag(0);
  dialog.SetVerticallyCompactFlag(1);
}

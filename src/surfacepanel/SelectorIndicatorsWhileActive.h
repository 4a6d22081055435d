// A surface feature's widget shows its selectors' indicators while its command is active: they are
// shown before the activation of the command's base runs and hidden before its deactivation runs.
// The command gives its widget, null without the widget generation.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/engine.h"

// shown is false where the command keeps the indicators hidden (the split under its flag).
template <class Widget>
QARStatusChangeRC ActivateShowingIndicators(QARPrtModifyCmd& command, Widget* widget, QARCommand* cmd,
                                            QARNotification* notification, bool shown = true) {
  if (widget) widget->SetSelectorIndicatorVisibility(shown ? 1 : 0);
  return command.QARPrtModifyCmd::Activate(cmd, notification);
}

template <class Widget>
QARStatusChangeRC DesactivateHidingIndicators(QARPrtModifyCmd& command, Widget* widget, QARCommand* cmd,
                                              QARNotification* notification) {
  if (widget) widget->SetSelectorIndicatorVisibility(0);
  return command.QARPrtPanelCmd::Desactivate(cmd, notification);
}

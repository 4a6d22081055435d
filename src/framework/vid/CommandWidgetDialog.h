// The widget dialog a command makes as its panel: made with the command as its first argument,
// the command then marked as showing the widget generation, and the dialog's father command set.
#pragma once

#include <utility>

#include "qar/mmui.h"

template <class Dialog, class Command, class... Arguments>
Dialog* MakeCommandWidgetDialog(Command* command, Arguments&&... arguments) {
  auto* dialog = new Dialog(command, std::forward<Arguments>(arguments)...);
  command->SetVidStatus(1);
  dialog->SetFatherCommand(command);
  return dialog;
}

// The command's widget dialog shown for its feature with OK, Cancel and Preview, and the widget it
// made: null when it made another kind.
template <class Widget, class Dialog, class Feature>
Widget* ShowForFeature(Dialog* dialog, const Feature& feature) {
  dialog->SetFeature(feature);
  dialog->InitializeWithOkCancelPreview();
  dialog->SetVisibleFlag(1);
  return dynamic_cast<Widget*>(dialog->GetApplicativeWidget());
}

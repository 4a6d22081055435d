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

// The command's widget dialog shown for its feature, its buttons set up by initialize (one of the
// dialog's Initialize… steps), and the widget it made: null when it made another kind.
template <class Widget, class Dialog, class Feature, class Initialize>
Widget* ShowForFeatureWith(Dialog* dialog, const Feature& feature, Initialize initialize) {
  dialog->SetFeature(feature);
  (dialog->*initialize)();
  dialog->SetVisibleFlag(1);
  return dynamic_cast<Widget*>(dialog->GetApplicativeWidget());
}

// The same with OK, Cancel and Preview.
template <class Widget, class Dialog, class Feature>
Widget* ShowForFeature(Dialog* dialog, const Feature& feature) {
  return ShowForFeatureWith<Widget>(dialog, feature, &Dialog::InitializeWithOkCancelPreview);
}

// The same with OK and Cancel only.
template <class Widget, class Dialog, class Feature>
Widget* ShowWithOkCancelForFeature(Dialog* dialog, const Feature& feature) {
  return ShowForFeatureWith<Widget>(dialog, feature, &Dialog::InitializeWithOkCancel);
}

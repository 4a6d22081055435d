// The command's widget dialog shown for its feature with OK and Cancel only, and the widget it made:
// null when it made another kind. (`ShowForFeature` in CommandWidgetDialog.h adds Preview.)
#pragma once

template <class Widget, class Dialog, class Feature>
Widget* ShowWithOkCancelForFeature(Dialog* dialog, const Feature& feature) {
  dialog->SetFeature(feature);
  dialog->InitializeWithOkCancel();
  dialog->SetVisibleFlag(1);
  return dynamic_cast<Widget*>(dialog->GetApplicativeWidget());
}

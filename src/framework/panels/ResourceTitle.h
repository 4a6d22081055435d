// A classic control titled as its panel's resources give it, under the control's name followed by
// a suffix (".Title" unless the kind keys its titles by the bare name); a control the resources do
// not title keeps its own.
#pragma once

#include <string>

#include "qar/dialog.h"

template <class Control>
Control* TitledFromResources(const QARDialog& panel, Control* control, const char* suffix = ".Title") {
  QARUnicodeString title;
  if (control && panel.GetResourceValueFromKey(QARString(std::string(control->GetName()) + suffix), title))
    control->SetTitle(title);
  return control;
}

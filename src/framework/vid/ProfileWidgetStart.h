// The widget of a feature built on a profile, made by its dialog, starts alike in every kind: the
// default template of its own style file, and the command stack's notifications (a profile to
// edit among them) handed on to its command.
#pragma once

#include "framework/vid/QARPrtVidCommandStackRelay.h"

template <class Widget>
void StartProfileWidget(Widget* widget, const char* styleFile) {
  widget->SetTemplateName("Default");
  widget->SetCustomStyle(styleFile, "Default", "");
  QARPrtVidCommandStackRelay::SubscribeCommandStack(widget);
  QARPrtVidCommandStackRelay::SubscribeGoToProfile(widget);
}

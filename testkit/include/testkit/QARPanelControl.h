// A control of a panel by its name in each panel generation: the classic dialog's and the widget's.
#pragma once

struct QARPanelControl {
  const char* classic;
  const char* widget;
  // The control's name in the generation shown.
  constexpr const char* Named(bool inWidget) const { return inWidget ? widget : classic; }
};

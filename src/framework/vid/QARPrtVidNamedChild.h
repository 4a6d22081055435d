// How a panel widget finds one named child of its style once the template is built: the child
// cast to the class the widget expects, or null when the style has none or one of another class
// (then the panel works without that control).
#pragma once

#include "qar/vidcheck.h"
#include "qar/widgets.h"

template <class Control>
Control* QARPrtVidNamedChild(const QARVidCtl& widget, const char* name) {
  return static_cast<Control*>(
      QARSysDynamicCast(Control::MetaObject(), widget.RetrieveSypNamedObject(name), Control::ClassName()));
}

// For a widget that looks its children up from a table: a child's name and the finder of the class
// it must be of (QARPrtVidChildFinder<Control>).
template <class Control>
QARVidWidget* QARPrtVidChildFinder(const QARVidCtl& widget, const char* name) {
  return QARPrtVidNamedChild<Control>(widget, name);
}
struct QARPrtVidChildSpec {
  using Finder = QARVidWidget* (*)(const QARVidCtl& widget, const char* name);
  const char* name;
  Finder find;
};

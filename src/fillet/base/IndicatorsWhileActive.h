// A fillet kind's widget shows its fields' indicators while its command is active: shown once the
// activation of the command's base has run, hidden before its deactivation runs. The kind names its
// widget, the widget's own visibility setter and the base step it goes through.
#pragma once

#include "qar/engine.h"

template <class Widget, class Step>
QARStatusChangeRC ShowIndicatorsAfter(Widget* widget, void (Widget::*setVisibility)(unsigned char), Step&& activate) {
  const QARStatusChangeRC status = activate();
  if (widget) (widget->*setVisibility)(1);
  return status;
}

template <class Widget, class Step>
QARStatusChangeRC HideIndicatorsBefore(Widget* widget, void (Widget::*setVisibility)(unsigned char),
                                       Step&& desactivate) {
  if (widget) (widget->*setVisibility)(0);
  return desactivate();
}

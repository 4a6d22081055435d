// The widget of a panel dialog, made on the dialog's first request and then given again: the
// window holds the widget once it shows it, so the dialog keeps only a pointer to it.
#pragma once

#include <new>
#include <utility>

#include "qar/engine.h"

// cached, or a new Widget made in dialog under name, given what else its kind takes (args; null
// when it cannot be made).
template <class Widget, class... Args>
Widget* QARPrtVidCachedWidget(Widget*& cached, QARCommand* dialog, const char* name, Args&&... args) {
  if (cached) return cached;
  try {
    cached = new Widget(dialog, name, std::forward<Args>(args)...);
  } catch (const std::bad_alloc&) {
    cached = nullptr;
  }
  return cached;
}

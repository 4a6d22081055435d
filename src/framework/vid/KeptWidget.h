// The widget a widget dialog makes once and keeps: what its GiveMyVidPanelWidget hands out.
#pragma once

#include <new>
#include <utility>

// cached when the dialog made it already, else a new Widget made of arguments and kept in cached;
// null when it cannot be made.
template <class Widget, class... Arguments>
Widget* KeptWidget(Widget*& cached, Arguments&&... arguments) {
  if (cached) return cached;
  try {
    cached = new Widget(std::forward<Arguments>(arguments)...);
  } catch (const std::bad_alloc&) {
    cached = nullptr;
  }
  return cached;
}

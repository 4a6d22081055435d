// A command's handlers of its widget's events written as a table, each row an event of the
// widget's class and the method it calls, and subscribed in one call.
#pragma once

#include <cstddef>

#include "framework/vid/QARPrtVidEventSubscription.h"

template <class Subscriber>
struct WidgetEventRow {
  QARSYPEvent* (*event)();
  QARPrtVidEventSubscription::Method<Subscriber> handler;
};

// Subscribes, for each row, subscriber's handler to the row's event on widget.
template <class Subscriber, std::size_t N>
void SubscribeEventTable(QARVidWidget* widget, Subscriber* subscriber, const WidgetEventRow<Subscriber> (&rows)[N]) {
  for (const WidgetEventRow<Subscriber>& row : rows)
    QARPrtVidEventSubscription::Subscribe(widget, row.event(), subscriber, row.handler);
}

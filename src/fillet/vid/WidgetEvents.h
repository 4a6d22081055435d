// How the fillet and chamfer commands and widgets subscribe to their widgets' events: a table of
// events, each with the member that answers it, and one event of a field the style may lack.
#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>

#include "framework/vid/QARPrtVidEventSubscription.h"

template <class Subscriber>
using WidgetEventRow = std::pair<QARSYPEvent*, QARPrtVidEventSubscription::Method<Subscriber>>;

// Subscribes, in order, the member of each row to its event of widget.
template <class Subscriber>
void SubscribeEvents(QARVidWidget* widget, Subscriber* subscriber,
                     std::initializer_list<WidgetEventRow<Subscriber>> rows) {
  for (const auto& [event, method] : rows) QARPrtVidEventSubscription::Subscribe(widget, event, subscriber, method);
}

// Subscribes method to event of field; a field the style lacks takes nothing.
template <class Subscriber>
void SubscribeFieldEvent(QARVidWidget* field, QARSYPEvent* event, Subscriber* subscriber,
                         std::type_identity_t<QARPrtVidEventSubscription::Method<Subscriber>> method) {
  if (field) QARPrtVidEventSubscription::Subscribe(field, event, subscriber, method);
}

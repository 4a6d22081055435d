// An event of a field the fillet and chamfer widgets' style may lack: subscribed only where the
// field exists. (A widget's own events are subscribed from a table, framework/vid/WidgetEventTable.h.)
#pragma once

#include <type_traits>

#include "framework/vid/QARPrtVidEventSubscription.h"

// Subscribes method to event of field; a field the style lacks takes nothing.
template <class Subscriber>
void SubscribeFieldEvent(QARVidWidget* field, QARSYPEvent* event, Subscriber* subscriber,
                         std::type_identity_t<QARPrtVidEventSubscription::Method<Subscriber>> method) {
  if (field) QARPrtVidEventSubscription::Subscribe(field, event, subscriber, method);
}

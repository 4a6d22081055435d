// The dispatcher of an object's model events, null for an object that sends none.
#pragma once

#include "qar/features/events.h"

inline QARNotificationDispatcher* ModelEventsDispatcherOf(QARBaseUnknown* object) {
  QARIModelEvents_var events(object);
  return events ? events->GetDispatcher() : nullptr;
}

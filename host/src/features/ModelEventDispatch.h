// The host's own model events of a spec object, for the host's facades that dispatch one event
// each: asked through the interface, they would make a facade for that one dispatch.
#pragma once

#include "qar/features/spec.h"

class QARNotification;

// Records the event, shows or hides the constraints it is about, and delivers it to the
// object's dispatcher: what the object's model events interface does.
void QARDispatchModelEvent(QARSpecObject& object, QARNotification* event);

// Whether the object's model events are the host's (see QARHostFacadeAnswers).
bool QARModelEventsAreTheHosts(QARSpecObject& object);

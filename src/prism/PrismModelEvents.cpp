/*
 * Ties a caller's handlers to the objects of a prism that publish the events. The caller names
 * each publisher by its role, and the role is resolved to the prism's current sub-object at the
 * time of the call. A sub-object replaced later is therefore followed only after another call.
 */
#include "prism/PrismModelEvents.h"

#include "qar/features/part.h"

void FollowPrismModel(ModelCallbackSet& callbacks, const QARIPrism_var& prism, bool on,
                      std::initializer_list<PrismModelEvent> events) {
  // Comes before the prism test, so that following can be stopped with a null prism too.
  if (!on) {
    callbacks.RemoveAll();
    return;
  }
  if (!prism) return;
  const QARISpecObject_var direction = prism->GetDirection();
  const QARIPrtLimit_var first(prism->GetFirstLimit());
  const QARIPrtLimit_var second(prism->GetSecondLimit());
  // A missing limit gives a null length, and publisherOf then hands a null publisher to Add for
  // that event.
  const QARIQvoParm_var firstLength = first ? first->GetLength() : QARIQvoParm_var();
  const QARIQvoParm_var secondLength = second ? second->GetLength() : QARIQvoParm_var();
  const QARISpecObject_var profile = prism->GetProfile();
  auto publisherOf = [&](PrismPublisher publisher) -> QARBaseUnknown* {
    switch (publisher) {
      case PrismPublisher::Prism:
        return prism.get();
      case PrismPublisher::Direction:
        return direction.get();
      case PrismPublisher::FirstLimit:
        return first.get();
      case PrismPublisher::FirstLength:
        return firstLength.get();
      case PrismPublisher::SecondLimit:
        return second.get();
      case PrismPublisher::SecondLength:
        return secondLength.get();
      case PrismPublisher::Profile:
        return profile.get();
    }
    return nullptr;
  };
  for (const PrismModelEvent& event : events)
    callbacks.Add(event.slot, publisherOf(event.publisher), event.eventClass, event.handler);
}

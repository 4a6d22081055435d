// The pad's and pocket's model events that their panel and 3D objects follow, each on the object
// that publishes it: the prism itself, its direction, a limit or a limit's length, its profile.
#pragma once

#include <functional>
#include <initializer_list>

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/prism.h"

enum class PrismPublisher { Prism, Direction, FirstLimit, FirstLength, SecondLimit, SecondLength, Profile };

struct PrismModelEvent {
  int slot;
  PrismPublisher publisher;
  const char* eventClass;  // null: every event of a length
  std::function<void()> handler;
};

// With on, follows each event of prism in its slot of callbacks (nothing without a prism);
// without, stops following every event.
void FollowPrismModel(ModelCallbackSet& callbacks, const QARIPrism_var& prism, bool on,
                      std::initializer_list<PrismModelEvent> events);

// The model callbacks a 3D handle, arrow or agent keeps on a feature and its sub-objects: one slot
// per (publisher, event), each remembering the dispatcher it was added to, so that it is removed
// from that same dispatcher even after the feature changed its sub-objects.
#pragma once

#include <functional>
#include <vector>

#include "qar/features/events.h"

class ModelCallbackSet {
 public:
  explicit ModelCallbackSet(int slots) : slots_(static_cast<size_t>(slots)) {}
  ~ModelCallbackSet() { RemoveAll(); }
  ModelCallbackSet(const ModelCallbackSet&) = delete;
  ModelCallbackSet& operator=(const ModelCallbackSet&) = delete;

  // Calls handler for each event of eventClass (every event when null) that publisher (a spec
  // object's model events or a parameter's events) dispatches. Nothing when the slot is already
  // set or the publisher publishes nothing. A host error the handler raises is flushed.
  void Add(int slot, QARBaseUnknown* publisher, const char* eventClass, std::function<void()> handler);
  // The same on a dispatcher the caller found (a parameter's state changes, say); nothing when null.
  void AddOnDispatcher(int slot, QARNotificationDispatcher* dispatcher, const char* eventClass,
                       std::function<void()> handler);
  void Remove(int slot);
  void RemoveAll();
  // The callback identifier of the slot, 0 when not set.
  unsigned GetId(int slot) const { return slots_[static_cast<size_t>(slot)].id; }

 private:
  // What a slot calls, held by the slot and freed by it, or by its last running call when the
  // slot was emptied during that call.
  struct Handler;
  struct Slot {
    QARHandle<QARNotificationDispatcher> dispatcher;
    unsigned id = 0;
    Handler* handler = nullptr;
  };
  std::vector<Slot> slots_;
};

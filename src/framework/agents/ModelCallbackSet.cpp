// The model callbacks of the 3D handles, arrows and agents.
#include "framework/agents/ModelCallbackSet.h"

#include "qar/errors.h"
#include "qar/knowledge.h"

namespace {

QARNotificationDispatcher* DispatcherOfPublisher(QARBaseUnknown* publisher) {
  if (!publisher) return nullptr;
  if (QARIModelEvents_var events{publisher}) return events->GetDispatcher();
  if (QARIParmEvents_var events{publisher}) return events->GetDispatcher();
  return nullptr;
}

}  // namespace

void ModelCallbackSet::Add(int slot, QARBaseUnknown* publisher, const char* eventClass, std::function<void()> handler) {
  AddOnDispatcher(slot, DispatcherOfPublisher(publisher), eventClass, std::move(handler));
}

void ModelCallbackSet::AddOnDispatcher(int slot, QARNotificationDispatcher* dispatcher, const char* eventClass,
                                       std::function<void()> handler) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  if (s.id != 0 || !dispatcher) return;
  s.dispatcher = dispatcher;
  s.id = dispatcher->AddCallback([eventClass, handler = std::move(handler)](QARNotification* event) {
    if (!event || (eventClass && !event->IsAKindOf(eventClass))) return;
    // The model is changing under the caller: a host error of the follower stops here.
    try {
      handler();
    } catch (QARError* error) {
      error->Flush();
    }
  });
}

void ModelCallbackSet::Remove(int slot) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  if (s.id != 0 && s.dispatcher) s.dispatcher->RemoveCallback(s.id);
  s = Slot();
}

void ModelCallbackSet::RemoveAll() {
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) Remove(i);
}

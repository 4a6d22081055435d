// The model callbacks of the 3D handles, arrows and agents.
#include "framework/agents/ModelCallbackSet.h"

#include <array>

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

// The callback holds a pointer alone: the handler outlives a call that empties its own slot.
struct ModelCallbackSet::Handler {
  const char* eventClass;
  std::function<void()> handle;
  int running = 0;
  bool removed = false;
  // Whether the classes of the last two notifications met are kinds of eventClass: a notification's
  // kind is its meta-class's, and a dispatcher delivers the same few classes again and again.
  struct KnownClass {
    const QARMetaClass* meta = nullptr;
    bool taken = false;
  };
  std::array<KnownClass, 2> known{};
  size_t older = 0;

  bool Takes(QARNotification* event) {
    if (!eventClass) return true;
    const QARMetaClass* eventMeta = event->GetMetaObject();
    for (const KnownClass& k : known)
      if (k.meta == eventMeta) return k.taken;
    KnownClass& learnt = known[older];
    older = 1 - older;
    learnt = KnownClass{eventMeta, event->IsAKindOf(eventClass) != 0};
    return learnt.taken;
  }
};

void ModelCallbackSet::AddOnDispatcher(int slot, QARNotificationDispatcher* dispatcher, const char* eventClass,
                                       std::function<void()> handler) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  if (s.id != 0 || !dispatcher) return;
  s.dispatcher = dispatcher;
  s.handler = new Handler{eventClass, std::move(handler)};
  s.id = dispatcher->AddCallback([h = s.handler](QARNotification* event) {
    if (!event || !h->Takes(event)) return;
    // The handler may empty its own slot: the last running call then frees it.
    struct Running {
      Handler* handler;
      ~Running() {
        if (--handler->running == 0 && handler->removed) delete handler;
      }
    };
    ++h->running;
    const Running running{h};
    // The model is changing under the caller: a host error of the follower stops here.
    try {
      h->handle();
    } catch (QARError* error) {
      error->Flush();
    }
  });
}

void ModelCallbackSet::Remove(int slot) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  if (s.id != 0 && s.dispatcher) s.dispatcher->RemoveCallback(s.id);
  if (s.handler && s.handler->running > 0)
    s.handler->removed = true;
  else
    delete s.handler;
  s = Slot();
}

void ModelCallbackSet::RemoveAll() {
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) Remove(i);
}

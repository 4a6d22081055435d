// The event kit: named events made once per owner class, the arguments of a dispatch and the
// base of handlers.
#include "qar/sypevents.h"

#include <cstring>

QAR_IMPLEMENT_CLASS(QARSYPEventArgs, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARSYPEventHandlerBase, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARSYPEvent::QARSYPEvent(const char* name, int propagation, const QARMetaClass* argsMeta, const QARMetaClass* ownerMeta)
    : name_(name), propagation_(propagation), argsMeta_(argsMeta), ownerMeta_(ownerMeta) {}

QARSYPEventFactory& QARSYPEventFactory::Get() {
  static QARSYPEventFactory factory;
  return factory;
}

QARSYPEvent* QARSYPEventFactory::NewEvent(const char* name, int propagation, const QARMetaClass* argsMeta,
                                          const QARMetaClass* ownerMeta) {
  if (!name) return nullptr;
  std::lock_guard lock(mutex_);
  for (const auto& event : events_)
    if (event->ownerMeta_ == ownerMeta && event->name_ == name) return event.get();
  // Events live as long as the process, like the static getters that hand them out.
  events_.emplace_back(new QARSYPEvent(name, propagation, argsMeta, ownerMeta));
  return events_.back().get();
}

QARSYPEvent* QARSYPEventFactory::FindEvent(const char* name, const QARMetaClass* widgetClass) const {
  if (!name) return nullptr;
  std::lock_guard lock(mutex_);
  for (const QARMetaClass* meta = widgetClass; meta; meta = meta->GetBaseMetaClass())
    for (const auto& event : events_)
      if (event->ownerMeta_ == meta && event->name_ == name) return event.get();
  return nullptr;
}

QARSYPEventArgs::QARSYPEventArgs(const QARSYPEvent* event) : event_(event) {}
QARSYPEventArgs::~QARSYPEventArgs() = default;

const char* QARSYPEventArgs::GetEventName() const { return event_ ? event_->GetName() : ""; }

bool IsEventSentTypeOf(const QARSYPEventArgs* args, const char* eventName) {
  return args && args->GetEvent() && eventName && std::strcmp(args->GetEventName(), eventName) == 0;
}

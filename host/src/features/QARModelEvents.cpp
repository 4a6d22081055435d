// Model events: the event classes, the dispatchers, the model-events and redraw facades of spec
// objects, and the session's record of what was dispatched through them.
#include <algorithm>
#include <array>
#include <typeinfo>

#include "HostFacadeAnswers.h"
#include "ModelEventDispatch.h"
#include "qar/features/events.h"
#include "qar/features/facades.h"

QAR_IMPLEMENT_CLASS(QARModelEntityNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARModify, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARRestored, QARModify, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARModifyUpdate, QARModify, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDelete, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARMuiAppendConstraint, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_CLASS(QARMuiRemoveConstraint, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_CLASS(QARModifyShowAttribut, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARNotificationDispatcher, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_INTERFACE(QARIModelEvents, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIRedrawEvent, QARBaseUnknown)

QARModelEntityNotification::QARModelEntityNotification(QARBaseUnknown* object) : object_(object) {}
QARModify::QARModify(QARBaseUnknown* object, const IID&, int) : QARModelEntityNotification(object) {}
QARRestored::QARRestored(QARBaseUnknown* object) : QARModify(object) {}

QARModifyUpdate::QARModifyUpdate(QARBaseUnknown* object, const IID& iid) : QARModify(object, iid) {}
QARDelete::QARDelete(QARBaseUnknown* object, const IID&, int) : QARModelEntityNotification(object) {}
QARMuiAppendConstraint::QARMuiAppendConstraint(QARBaseUnknown* implementation)
    : QARModelEntityNotification(implementation) {}
QARMuiRemoveConstraint::QARMuiRemoveConstraint(QARBaseUnknown* implementation)
    : QARModelEntityNotification(implementation) {}
QARModifyShowAttribut::QARModifyShowAttribut(QARBaseUnknown* object, int attribute, int, int)
    : QARModelEntityNotification(object), attribute_(attribute) {}

// ---------------------------------------------------------------------------------------------
// QARNotificationDispatcher
// ---------------------------------------------------------------------------------------------
QARNotificationDispatcher::QARNotificationDispatcher(const char* connexion) : connexion_(connexion ? connexion : "") {}

unsigned QARNotificationDispatcher::AddCallback(Callback callback) {
  const unsigned id = nextId_++;
  callbacks_.push_back(std::make_unique<Entry>(Entry{id, std::move(callback)}));
  return id;
}

void QARNotificationDispatcher::RemoveCallback(unsigned id) {
  const auto it =
      std::lower_bound(callbacks_.begin(), callbacks_.end(), id,
                       [](const std::unique_ptr<Entry>& entry, unsigned wanted) { return entry->id < wanted; });
  if (it == callbacks_.end() || (*it)->id != id || (*it)->removed) return;
  if (deliveries_ == 0) {
    // Dropped once the list is whole again: what the callback holds may, released, remove others.
    const std::unique_ptr<Entry> dropped = std::move(*it);
    callbacks_.erase(it);
    return;
  }
  // A delivery may be calling it, or come to it later: it stays where it stands, skipped.
  (*it)->removed = true;
  ++removedMeanwhile_;
}

void QARNotificationDispatcher::TakeOutRemoved() {
  // Those removed are dropped once the list is whole again, as by RemoveCallback.
  std::vector<std::unique_ptr<Entry>> kept;
  std::vector<std::unique_ptr<Entry>> dropped;
  kept.reserve(callbacks_.size() - static_cast<size_t>(removedMeanwhile_));
  for (std::unique_ptr<Entry>& entry : callbacks_) (entry->removed ? dropped : kept).push_back(std::move(entry));
  callbacks_ = std::move(kept);
  removedMeanwhile_ = 0;
}

void QARNotificationDispatcher::Dispatch(QARNotification* event) {
  // A callback may add or remove others, or this dispatcher's owner may drop it: hold it, and call
  // only the callbacks that were registered when the delivery began and still are when their turn
  // comes. Those added meanwhile stand after the ones present now; those removed meanwhile stay
  // marked where they stand until the last delivery under way ends.
  if (callbacks_.empty()) return;
  QARBaseUnknown_var keep(this);
  struct Delivery {
    QARNotificationDispatcher& dispatcher;
    explicit Delivery(QARNotificationDispatcher& d) : dispatcher(d) { ++dispatcher.deliveries_; }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
      if (--dispatcher.deliveries_ == 0 && dispatcher.removedMeanwhile_ != 0) dispatcher.TakeOutRemoved();
    }
  } delivery(*this);
  const size_t present = callbacks_.size();
  for (size_t i = 0; i < present; ++i)
    if (Entry& entry = *callbacks_[i]; !entry.removed) entry.callback(event);
}

// ---------------------------------------------------------------------------------------------
// The record of dispatched events
// ---------------------------------------------------------------------------------------------
namespace {

std::vector<QARModelEventEntry>& dispatched() {
  static std::vector<QARModelEventEntry> entries;
  return entries;
}

void resetDispatched() { dispatched().clear(); }
const bool dispatchedResetHooked = (QARAddSessionResetHook(resetDispatched), true);

std::string nameOf(QARBaseUnknown* object) {
  if (QARSpecObject* spec = QARSpecObject::From(object)) return spec->GetName().str();
  return object ? object->IsA() : "";
}

void record(QARModelEventEntry entry) {
  (void)dispatchedResetHooked;
  dispatched().push_back(std::move(entry));
}

// A new entry at the end of the record, to be filled.
QARModelEventEntry& recorded() {
  (void)dispatchedResetHooked;
  return dispatched().emplace_back();
}

}  // namespace

const std::vector<QARModelEventEntry>& QARGetDispatchedModelEvents() { return dispatched(); }

// ---------------------------------------------------------------------------------------------
// Facades
// ---------------------------------------------------------------------------------------------
namespace {

QARNotificationDispatcher* dispatcherOf(QARSpecObject& spec) {
  auto& host = spec.Host();
  if (!host.dispatcher) host.dispatcher = QARBaseUnknown_var::Adopt(new QARNotificationDispatcher("QARModelEvents"));
  return static_cast<QARNotificationDispatcher*>(host.dispatcher.get());
}

// What a dispatch makes of an event of a class: whether it is about an object (an entity
// notification), whether it shows or hides that object (a show-attribute event), and whether it
// shows or hides the object's constraints (an append- or remove-constraint event). A class's
// answer never changes and the dispatches meet the same few classes again and again: the last
// ones met are remembered by their type information, which the casts and the class-name checks
// would walk each time.
struct EventClass {
  const std::type_info* type = nullptr;
  bool entity = false;
  bool showAttribute = false;
  bool appendConstraint = false;
  bool removeConstraint = false;
};
const EventClass& classOf(QARNotification* event) {
  thread_local std::array<EventClass, 4> known{};
  thread_local size_t older = 0;
  const std::type_info* type = &typeid(*event);
  for (const EventClass& k : known)
    if (k.type == type) return k;
  EventClass& learnt = known[older];
  older = (older + 1) % known.size();
  learnt = {type, dynamic_cast<QARModelEntityNotification*>(event) != nullptr,
            dynamic_cast<QARModifyShowAttribut*>(event) != nullptr,
            event->IsAKindOf(QARMuiAppendConstraint::ClassName()) != 0,
            event->IsAKindOf(QARMuiRemoveConstraint::ClassName()) != 0};
  return learnt;
}

// The host shows the constraints of the object an append-constraint event is about, and hides
// them on a remove-constraint event; a show-attribute event shows or hides the object itself.
void showConstraints(QARModelEntityNotification* event, const EventClass& kind) {
  QARSpecObject* about = QARSpecObject::From(event->GetObject());
  if (!about) return;
  if (kind.appendConstraint) about->Host().constraintsShown = true;
  if (kind.removeConstraint) about->Host().constraintsShown = false;
  if (kind.showAttribute) about->Host().showAttribute = static_cast<QARModifyShowAttribut*>(event)->GetAttribute();
}

}  // namespace

// Facade classes have external linkage: their meta-class accessors are then not "unused".
namespace qar_facades {

class QARModelEventsFacade : public QARSpecFacade<QARIModelEvents> {
  QAR_DECLARE_CLASS(QARModelEventsFacade)
 public:
  HRESULT Dispatch(QARNotification* event) override {
    if (!event) return E_INVALIDARG;
    QARDispatchModelEvent(Spec(), event);
    return S_OK;
  }
  QARNotificationDispatcher* GetDispatcher() override { return dispatcherOf(Spec()); }
};
QAR_IMPLEMENT_CLASS(QARModelEventsFacade, QARIModelEvents, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARModelEventsFacade, QARIModelEvents> modelEventsRegistration;

class QARRedrawEventFacade : public QARSpecFacade<QARIRedrawEvent> {
  QAR_DECLARE_CLASS(QARRedrawEventFacade)
 public:
  HRESULT RaiseRedrawEvent() override {
    record({Spec().GetName().str(), QARIRedrawEvent::ClassName(), Spec().GetName().str()});
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARRedrawEventFacade, QARIRedrawEvent, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARRedrawEventFacade, QARIRedrawEvent> redrawRegistration;

}  // namespace qar_facades

void QARDispatchModelEvent(QARSpecObject& object, QARNotification* event) {
  const EventClass& kind = classOf(event);
  auto* entity = kind.entity ? static_cast<QARModelEntityNotification*>(event) : nullptr;
  // Made in place in the record rather than copied into it: an event or two a user event.
  QARModelEventEntry& entry = recorded();
  entry.object = object.GetName().str();
  entry.event = event->IsA();
  if (entity) entry.about = nameOf(entity->GetObject());
  if (entity) showConstraints(entity, kind);
  dispatcherOf(object)->Dispatch(event);
}

bool QARModelEventsAreTheHosts(QARSpecObject& object) {
  return QARHostFacadeAnswers(&object, qar_facades::QARModelEventsFacade::MetaObject()->GetLateType());
}

// The event kit of the widget toolkit: named events that a widget class declares once, the
// arguments made fresh for each dispatch, and the handlers that subscribers add to a widget. A
// handler keeps its subscriber by a weak reference, so a widget never keeps a command alive.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qar/objectmodeler.h"
#include "qar/strings.h"
#include "qar/vidcheck.h"
#include "qar/weakref.h"

// How a dispatched event travels. Direct: only the handlers added on the widget that dispatches
// it. Bubble: then those of the widget's father widgets in turn, up to the window, until a
// handler consumes the arguments.
enum QARSYPPropagation : int { QARSYPPropagationDirect = 0, QARSYPPropagationBubble = 2 };

// A named event of a widget class. Events are made by the event factory and live as long as the
// process (they are plain objects, not reference counted); a widget class answers each of its
// events from a static getter, the same object on every call.
class QARSYPEvent {
 public:
  QARSYPEvent(const QARSYPEvent&) = delete;
  QARSYPEvent& operator=(const QARSYPEvent&) = delete;

  const char* GetName() const { return name_.c_str(); }
  int GetPropagation() const { return propagation_; }
  // The class of the arguments the event is dispatched with, and the widget class declaring it.
  const QARMetaClass* GetArgsMetaClass() const { return argsMeta_; }
  const QARMetaClass* GetOwnerMetaClass() const { return ownerMeta_; }

 private:
  friend class QARSYPEventFactory;
  QARSYPEvent(const char* name, int propagation, const QARMetaClass* argsMeta, const QARMetaClass* ownerMeta);
  std::string name_;
  int propagation_;
  const QARMetaClass* argsMeta_;
  const QARMetaClass* ownerMeta_;
};

// Makes the events. One factory per process; QARVidWidget::GetEventFactory is how the library
// reaches it (a test can make it absent). Safe to call from several threads.
class QARSYPEventFactory {
 public:
  static QARSYPEventFactory& Get();

  // The event of this name declared by the owner class: made on the first request, the same
  // object afterwards (whatever the other arguments of later requests).
  QARSYPEvent* NewEvent(const char* name, int propagation, const QARMetaClass* argsMeta, const QARMetaClass* ownerMeta);
  // The event of this name declared by widgetClass or the nearest of its bases; null when none.
  QARSYPEvent* FindEvent(const char* name, const QARMetaClass* widgetClass) const;

 private:
  QARSYPEventFactory() = default;
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<QARSYPEvent>> events_;  // for the process's life
};

// The arguments of one dispatch: made on the event, dispatched, then released by whoever made them.
class QARSYPEventArgs : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSYPEventArgs)
 public:
  explicit QARSYPEventArgs(const QARSYPEvent* event);
  ~QARSYPEventArgs() override;

  const QARSYPEvent* GetEvent() const { return event_; }
  // The name of the event that triggered the dispatch ("" without an event).
  const char* GetEventName() const;
  // A handler that took care of the event: a bubbling event goes no further.
  void Consume() { consumed_ = true; }
  bool IsConsumed() const { return consumed_; }

 private:
  const QARSYPEvent* event_;
  bool consumed_ = false;
};

// True when args were made on the event named eventName.
bool IsEventSentTypeOf(const QARSYPEventArgs* args, const char* eventName);

// What a widget calls when one of the events it was added for is dispatched. A handler is
// reference counted: the widget keeps one reference, the subscriber releases its own.
class QARSYPEventHandlerBase : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSYPEventHandlerBase)
 public:
  // sender: the widget that dispatched the event.
  virtual void HandleEvent(QARBaseUnknown* sender, QARSYPEventArgs* args) = 0;
};

// Calls a member function of an object of class C (taking the sender and the arguments, of class
// A). The object is held by a weak reference: once it is gone the handler does nothing. An object
// that is an extension is refused (reported; the handler then does nothing). At each call the
// object is cast to C and the arguments to A; when either cast fails nothing is called.
template <class C, class A = QARSYPEventArgs>
class QARSYPWRefMethEventHandler : public QARSYPEventHandlerBase {
 public:
  using Method = void (C::*)(QARBaseUnknown* sender, A* args);

  QARSYPWRefMethEventHandler(QARBaseUnknown* object, Method method) : method_(method) {
    if (QAR_VID_CHECK(object, "i_pObj") &&
        QAR_VID_CHECK(object->GetImpl(0) == object,
                      "i_pObj may be an extension; referencing an extension with a weak-ref is not possible."))
      object_ = QARBaseUnknown_WR(object);
  }

  void HandleEvent(QARBaseUnknown* sender, QARSYPEventArgs* args) override {
    C* target = dynamic_cast<C*>(object_.Get());
    A* typedArgs = dynamic_cast<A*>(args);
    if (target && typedArgs && method_) (target->*method_)(sender, typedArgs);
  }

  // The object while it lives (null once gone, or when it was refused).
  QARBaseUnknown* GetObject() const { return object_.Get(); }

 private:
  QARBaseUnknown_WR object_;
  Method method_;
};

// The toolkit's other name for the same handler.
template <class C, class A = QARSYPEventArgs>
using QARSYPEventHandler = QARSYPWRefMethEventHandler<C, A>;

// The static named events of the library's widgets. Each event is a static member function of
// its widget that answers the event bearing its own name, made once by the toolkit's factory with
// the widget's class as owner; while the toolkit has no factory the getter reports it and answers
// null, remembering nothing, so a later call tries again. Widgets dispatch an event with
// DispatchNew (fresh arguments on the event, Dispatch on the widget itself, Release).
#pragma once

#include "qar/sypevents.h"
#include "qar/widgets.h"

class QARPrtVidNamedEvent {
 public:
  // The toolkit's event factory; null, reported as a failed check "pEventFactory", when absent.
  static QARSYPEventFactory* Factory();
};

// Defines Widget::Event, declared in the widget's class as `static QARSYPEvent* Event();`.
#define QAR_PRT_VID_DEFINE_EVENT(Widget, Event)                                                                  \
  QARSYPEvent* Widget::Event() {                                                                                 \
    QARSYPEventFactory* factory = QARPrtVidNamedEvent::Factory();                                                \
    if (!factory) return nullptr;                                                                                \
    static QARSYPEvent* const event =                                                                            \
        factory->NewEvent(#Event, QARSYPPropagationBubble, QARSYPEventArgs::MetaObject(), Widget::MetaObject()); \
    return event;                                                                                                \
  }

// How a command, or a widget for its children's events, subscribes one of its member functions to
// a named event of a widget or of a dialog window: through a handler that holds the subscriber by
// a weak reference, so that a subscriber that is gone is simply no longer called.
#pragma once

#include "qar/sypevents.h"
#include "qar/vidcheck.h"
#include "qar/widgets.h"

class QARPrtVidEventSubscription {
 public:
  template <class Subscriber>
  using Method = void (Subscriber::*)(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // Adds a handler calling subscriber->method for event on widget. A null widget or event is
  // reported as a failed pointer check and nothing is subscribed; an extension as subscriber is
  // refused by the handler (reported), which then calls nothing. Answers whether a handler was
  // added.
  template <class Subscriber>
  static bool Subscribe(QARVidWidget* widget, const QARSYPEvent* event, Subscriber* subscriber,
                        Method<Subscriber> method) {
    if (!QAR_VID_CHECK(widget, "i_pWidget") || !QAR_VID_CHECK(event, "i_pEvent")) return false;
    auto* handler = new QARSYPWRefMethEventHandler<Subscriber>(subscriber, method);
    widget->AddHandler(event, handler, 0);
    handler->Release();
    return true;
  }
};

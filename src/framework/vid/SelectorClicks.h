// A widget answers a click on a selector's editor and one on its indicator alike (both ask for the
// field's element): one handler is subscribed to both.
#pragma once

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/kstselectors.h"

// Subscribes subscriber's method to both clicks of selector; nothing without a selector.
template <class Subscriber>
void SubscribeSelectorClicks(QARKstVidSelector* selector, Subscriber* subscriber,
                             QARPrtVidEventSubscription::Method<Subscriber> method) {
  if (!selector) return;
  QARPrtVidEventSubscription::Subscribe(selector, QARKstVidSelector::QARKstClickOnSelectorEditor(), subscriber, method);
  QARPrtVidEventSubscription::Subscribe(selector, QARKstVidSelector::QARKstClickOnSelectorIndicator(), subscriber,
                                        method);
}

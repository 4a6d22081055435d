// How the feature-panel controls declare their static events: each getter answers the event of
// its own name made once by the toolkit's factory for the control's class, or null (a failed
// check) while the factory is absent, so that a later call tries again.
#pragma once

#include "qar/vidcheck.h"
#include "qar/widgets.h"

#define QAR_KST_DEFINE_EVENT(Class, Event)                                                                      \
  QARSYPEvent* Class::Event() {                                                                                 \
    QARSYPEventFactory* factory = QARVidWidget::GetEventFactory();                                              \
    if (!QAR_VID_CHECK(factory, "pEventFactory")) return nullptr;                                               \
    static QARSYPEvent* const event =                                                                           \
        factory->NewEvent(#Event, QARSYPPropagationBubble, QARSYPEventArgs::MetaObject(), Class::MetaObject()); \
    return event;                                                                                               \
  }

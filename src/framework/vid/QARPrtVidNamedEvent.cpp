// The event factory as the library's widgets reach it.
#include "framework/vid/QARPrtVidNamedEvent.h"

#include "qar/vidcheck.h"

QARSYPEventFactory* QARPrtVidNamedEvent::Factory() {
  QARSYPEventFactory* factory = QARVidWidget::GetEventFactory();
  QAR_VID_CHECK(factory, "pEventFactory");
  return factory;
}

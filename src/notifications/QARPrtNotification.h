// The library's notification base: every event that the workbench's panels, handles and contextual
// items send to its commands is a kind of QARPrtNotification (or, for a few contextual events, of the
// host's QARNotification directly). It adds nothing but a class identity of its own.
#pragma once

#include "qar/notification.h"

class QARPrtNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARPrtNotification)
 public:
  // The library's events carry the host mode -1.
  QARPrtNotification();
  QARPrtNotification(const QARPrtNotification& other);
  QARPrtNotification& operator=(const QARPrtNotification& other);
  ~QARPrtNotification() override;
};

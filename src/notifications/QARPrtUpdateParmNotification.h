// Sent by the hole command to itself when its thread parameters change. Being an error notification,
// it also passes the hole preview's error look-up, where it normally carries no error.
#pragma once

#include "notifications/QARPrtErrorNotification.h"

class QARPrtUpdateParmNotification : public QARPrtErrorNotification {
  QAR_DECLARE_CLASS(QARPrtUpdateParmNotification)
 public:
  QARPrtUpdateParmNotification();
  explicit QARPrtUpdateParmNotification(QARError* error);
  QARPrtUpdateParmNotification(const QARPrtUpdateParmNotification& other);
  QARPrtUpdateParmNotification& operator=(const QARPrtUpdateParmNotification& other);
  ~QARPrtUpdateParmNotification() override;
};

// A notification that may carry a host error, which the hole preview looks for in its command's last
// notification. The error is only pointed to: the notification neither references nor releases it.
#pragma once

#include "notifications/QARPrtNotification.h"

class QARError;

class QARPrtErrorNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtErrorNotification)
 public:
  QARPrtErrorNotification();
  explicit QARPrtErrorNotification(QARError* error);
  // The copy starts from a fresh base, as a new notification would, and holds the same error.
  QARPrtErrorNotification(const QARPrtErrorNotification& other);
  QARPrtErrorNotification& operator=(const QARPrtErrorNotification& other);
  ~QARPrtErrorNotification() override;

  // Writes the held error, or null when there is none, into *error; adds no reference.
  virtual void GetError(QARError** error) const;
  // Holds error from now on; the error held before is not released.
  virtual void SetErrorId(QARError* error);

 private:
  QARError* error_;
};

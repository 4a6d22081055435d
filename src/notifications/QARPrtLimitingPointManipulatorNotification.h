// Sent by the limiting-point handle of the fillet commands when it is activated. It carries that handle, which it only
// points to: it neither references nor releases it.
#pragma once

#include "notifications/QARPrtNotification.h"

class QARAuiActivator;

class QARPrtLimitingPointManipulatorNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtLimitingPointManipulatorNotification)
 public:
  explicit QARPrtLimitingPointManipulatorNotification(QARAuiActivator* handle);
  QARPrtLimitingPointManipulatorNotification(const QARPrtLimitingPointManipulatorNotification& other);
  QARPrtLimitingPointManipulatorNotification& operator=(const QARPrtLimitingPointManipulatorNotification& other);
  ~QARPrtLimitingPointManipulatorNotification() override;

  QARAuiActivator* GetPointManipulatorAgent() const;

 private:
  QARAuiActivator* handle_;
};

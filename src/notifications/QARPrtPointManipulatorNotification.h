// Sent by a variation-point handle of the variable-radius fillet or a draft parameter handle when it is activated. It
// carries that handle, which it only points to: it neither references nor releases it.
#pragma once

#include "notifications/QARPrtNotification.h"

class QARAuiActivator;

class QARPrtPointManipulatorNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtPointManipulatorNotification)
 public:
  explicit QARPrtPointManipulatorNotification(QARAuiActivator* handle);
  QARPrtPointManipulatorNotification(const QARPrtPointManipulatorNotification& other);
  QARPrtPointManipulatorNotification& operator=(const QARPrtPointManipulatorNotification& other);
  ~QARPrtPointManipulatorNotification() override;

  QARAuiActivator* GetPointManipulatorAgent() const;

 private:
  QARAuiActivator* handle_;
};

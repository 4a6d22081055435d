// Sent by the corner-setback point handle of the edge fillet when it is activated. It carries that handle, which it
// only points to: it neither references nor releases it.
#pragma once

#include "notifications/QARPrtNotification.h"

class QARAuiActivator;

class QARPrtSetbackPointManipulatorNotification : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtSetbackPointManipulatorNotification)
 public:
  explicit QARPrtSetbackPointManipulatorNotification(QARAuiActivator* handle);
  QARPrtSetbackPointManipulatorNotification(const QARPrtSetbackPointManipulatorNotification& other);
  QARPrtSetbackPointManipulatorNotification& operator=(const QARPrtSetbackPointManipulatorNotification& other);
  ~QARPrtSetbackPointManipulatorNotification() override;

  QARAuiActivator* GetPointManipulatorAgent() const;

 private:
  QARAuiActivator* handle_;
};

// The notification of an activated point handle: a copy points to the same handle.
#include "notifications/QARPrtLimitingPointManipulatorNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtLimitingPointManipulatorNotification, QARPrtNotification, TypeOfClass_Implementation,
                    "QARNull", kVelmorUIFramework)

QARPrtLimitingPointManipulatorNotification::QARPrtLimitingPointManipulatorNotification(QARAuiActivator* handle)
    : handle_(handle) {}
QARPrtLimitingPointManipulatorNotification::QARPrtLimitingPointManipulatorNotification(
    const QARPrtLimitingPointManipulatorNotification&) = default;
QARPrtLimitingPointManipulatorNotification& QARPrtLimitingPointManipulatorNotification::operator=(
    const QARPrtLimitingPointManipulatorNotification&) = default;
// The handle belongs to the command that shows it: forget it, never release it.
QARPrtLimitingPointManipulatorNotification::~QARPrtLimitingPointManipulatorNotification() { handle_ = nullptr; }

QARAuiActivator* QARPrtLimitingPointManipulatorNotification::GetPointManipulatorAgent() const { return handle_; }

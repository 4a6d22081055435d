// The notification of an activated point handle: a copy points to the same handle.
#include "notifications/QARPrtPointManipulatorNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtPointManipulatorNotification, QARPrtNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtPointManipulatorNotification::QARPrtPointManipulatorNotification(QARAuiActivator* handle) : handle_(handle) {}
QARPrtPointManipulatorNotification::QARPrtPointManipulatorNotification(const QARPrtPointManipulatorNotification&) =
    default;
QARPrtPointManipulatorNotification& QARPrtPointManipulatorNotification::operator=(
    const QARPrtPointManipulatorNotification&) = default;
// The handle belongs to the command that shows it: forget it, never release it.
QARPrtPointManipulatorNotification::~QARPrtPointManipulatorNotification() { handle_ = nullptr; }

QARAuiActivator* QARPrtPointManipulatorNotification::GetPointManipulatorAgent() const { return handle_; }

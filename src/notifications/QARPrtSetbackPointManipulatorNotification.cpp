// The notification of an activated point handle: a copy points to the same handle.
#include "notifications/QARPrtSetbackPointManipulatorNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtSetbackPointManipulatorNotification, QARPrtNotification, TypeOfClass_Implementation,
                    "QARNull", kVelmorUIFramework)

QARPrtSetbackPointManipulatorNotification::QARPrtSetbackPointManipulatorNotification(QARAuiActivator* handle)
    : handle_(handle) {}
QARPrtSetbackPointManipulatorNotification::QARPrtSetbackPointManipulatorNotification(
    const QARPrtSetbackPointManipulatorNotification&) = default;
QARPrtSetbackPointManipulatorNotification& QARPrtSetbackPointManipulatorNotification::operator=(
    const QARPrtSetbackPointManipulatorNotification&) = default;
// The handle belongs to the command that shows it: forget it, never release it.
QARPrtSetbackPointManipulatorNotification::~QARPrtSetbackPointManipulatorNotification() { handle_ = nullptr; }

QARAuiActivator* QARPrtSetbackPointManipulatorNotification::GetPointManipulatorAgent() const { return handle_; }

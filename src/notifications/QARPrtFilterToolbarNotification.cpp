// The intersect-edge mode change: two independent modes, copied with the notification.
#include "notifications/QARPrtFilterToolbarNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtFilterToolbarNotification, QARPrtNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtFilterToolbarNotification::QARPrtFilterToolbarNotification()
    : oldMode_(QARPrtUserFilterToolbarListener::NoIntersectionEdges),
      newMode_(QARPrtUserFilterToolbarListener::NoIntersectionEdges) {}
QARPrtFilterToolbarNotification::QARPrtFilterToolbarNotification(const QARPrtFilterToolbarNotification&) = default;
QARPrtFilterToolbarNotification& QARPrtFilterToolbarNotification::operator=(const QARPrtFilterToolbarNotification&) =
    default;
QARPrtFilterToolbarNotification::~QARPrtFilterToolbarNotification() = default;

QARPrtFilterToolbarNotification::BrepMode QARPrtFilterToolbarNotification::GetOldMode() const { return oldMode_; }
QARPrtFilterToolbarNotification::BrepMode QARPrtFilterToolbarNotification::GetNewMode() const { return newMode_; }
void QARPrtFilterToolbarNotification::SetOldMode(const BrepMode& mode) { oldMode_ = mode; }
void QARPrtFilterToolbarNotification::SetNewMode(const BrepMode& mode) { newMode_ = mode; }

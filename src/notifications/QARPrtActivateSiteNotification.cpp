// The site notification of a pattern instance turned active: a copy points to the same handle.
#include "notifications/QARPrtActivateSiteNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtActivateSiteNotification, QARPrtNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtActivateSiteNotification::QARPrtActivateSiteNotification(QARPrtSingleSite* site) : site_(site) {}
QARPrtActivateSiteNotification::QARPrtActivateSiteNotification(const QARPrtActivateSiteNotification&) = default;
QARPrtActivateSiteNotification& QARPrtActivateSiteNotification::operator=(const QARPrtActivateSiteNotification&) =
    default;
// The handle belongs to the pattern command's representation: forget it, never release it.
QARPrtActivateSiteNotification::~QARPrtActivateSiteNotification() { site_ = nullptr; }

QARPrtSingleSite* QARPrtActivateSiteNotification::GetSingleSite() const { return site_; }

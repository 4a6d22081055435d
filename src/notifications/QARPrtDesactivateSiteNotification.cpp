// The site notification of a pattern instance turned inactive: a copy points to the same handle.
#include "notifications/QARPrtDesactivateSiteNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtDesactivateSiteNotification, QARPrtNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtDesactivateSiteNotification::QARPrtDesactivateSiteNotification(QARPrtSingleSite* site) : site_(site) {}
QARPrtDesactivateSiteNotification::QARPrtDesactivateSiteNotification(const QARPrtDesactivateSiteNotification&) =
    default;
QARPrtDesactivateSiteNotification& QARPrtDesactivateSiteNotification::operator=(
    const QARPrtDesactivateSiteNotification&) = default;
// The handle belongs to the pattern command's representation: forget it, never release it.
QARPrtDesactivateSiteNotification::~QARPrtDesactivateSiteNotification() { site_ = nullptr; }

QARPrtSingleSite* QARPrtDesactivateSiteNotification::GetSingleSite() const { return site_; }

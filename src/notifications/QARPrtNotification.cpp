// The library's notification base: its meta-class, made on first use, and its construction.
#include "notifications/QARPrtNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtNotification, QARNotification, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

QARPrtNotification::QARPrtNotification() : QARNotification(-1) {}
QARPrtNotification::QARPrtNotification(const QARPrtNotification& other) = default;
QARPrtNotification& QARPrtNotification::operator=(const QARPrtNotification& other) = default;
QARPrtNotification::~QARPrtNotification() = default;

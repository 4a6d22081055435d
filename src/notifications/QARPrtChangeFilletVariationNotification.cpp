// The fillet variation change: the type is copied at construction and copied with the notification.
#include "notifications/QARPrtChangeFilletVariationNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtChangeFilletVariationNotification, QARPrtNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtChangeFilletVariationNotification::QARPrtChangeFilletVariationNotification(const int& type) : type_(type) {}
QARPrtChangeFilletVariationNotification::QARPrtChangeFilletVariationNotification(
    const QARPrtChangeFilletVariationNotification&) = default;
QARPrtChangeFilletVariationNotification& QARPrtChangeFilletVariationNotification::operator=(
    const QARPrtChangeFilletVariationNotification&) = default;
QARPrtChangeFilletVariationNotification::~QARPrtChangeFilletVariationNotification() = default;

int QARPrtChangeFilletVariationNotification::GetType() const { return type_; }

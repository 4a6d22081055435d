// The thread-parameter update notification: everything it holds is its error-notification base.
#include "notifications/QARPrtUpdateParmNotification.h"

#include "library/VelmorUIFramework.h"

// The base given is the error notification, as in the class declaration, not the plain
// QARPrtNotification.
QAR_IMPLEMENT_CLASS(QARPrtUpdateParmNotification, QARPrtErrorNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtUpdateParmNotification::QARPrtUpdateParmNotification() = default;
// The error goes straight to the base, which alone holds it; this class adds no pointer of its
// own.
QARPrtUpdateParmNotification::QARPrtUpdateParmNotification(QARError* error) : QARPrtErrorNotification(error) {}
QARPrtUpdateParmNotification::QARPrtUpdateParmNotification(const QARPrtUpdateParmNotification&) = default;
QARPrtUpdateParmNotification& QARPrtUpdateParmNotification::operator=(const QARPrtUpdateParmNotification&) = default;
QARPrtUpdateParmNotification::~QARPrtUpdateParmNotification() = default;

// The error-carrying notification: the error pointer is handed in and out without reference counting.
#include "notifications/QARPrtErrorNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtErrorNotification, QARPrtNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtErrorNotification::QARPrtErrorNotification() : error_(nullptr) {}
QARPrtErrorNotification::QARPrtErrorNotification(QARError* error) : error_(error) {}
// The base's own constructor gives the mode that every library notification has, the one a copy would carry.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
QARPrtErrorNotification::QARPrtErrorNotification(const QARPrtErrorNotification& other)
    : QARPrtNotification(), error_(other.error_) {}
QARPrtErrorNotification& QARPrtErrorNotification::operator=(const QARPrtErrorNotification& other) = default;
// The error belongs to whoever raised it: forget it, never release it.
QARPrtErrorNotification::~QARPrtErrorNotification() { error_ = nullptr; }

void QARPrtErrorNotification::GetError(QARError** error) const {
  if (error) *error = error_;
}

void QARPrtErrorNotification::SetErrorId(QARError* error) { error_ = error; }

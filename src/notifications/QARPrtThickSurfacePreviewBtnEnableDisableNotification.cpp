// The Preview-button request: the value is set at construction and copied with the notification.
#include "notifications/QARPrtThickSurfacePreviewBtnEnableDisableNotification.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtThickSurfacePreviewBtnEnableDisableNotification, QARPrtNotification,
                    TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

QARPrtThickSurfacePreviewBtnEnableDisableNotification::QARPrtThickSurfacePreviewBtnEnableDisableNotification(
    eEnableOrDisable type)
    : type_(type) {}
QARPrtThickSurfacePreviewBtnEnableDisableNotification::QARPrtThickSurfacePreviewBtnEnableDisableNotification(
    const QARPrtThickSurfacePreviewBtnEnableDisableNotification&) = default;
QARPrtThickSurfacePreviewBtnEnableDisableNotification& QARPrtThickSurfacePreviewBtnEnableDisableNotification::operator=(
    const QARPrtThickSurfacePreviewBtnEnableDisableNotification&) = default;
QARPrtThickSurfacePreviewBtnEnableDisableNotification::~QARPrtThickSurfacePreviewBtnEnableDisableNotification() =
    default;

QARPrtThickSurfacePreviewBtnEnableDisableNotification::eEnableOrDisable
QARPrtThickSurfacePreviewBtnEnableDisableNotification::GetType() const {
  return type_;
}

// The sub-element panel event: the value is set at construction and copied with the notification.
#include "notifications/QARPrtThickSurfaceSubElemPanelOpenCloseNotification.h"

#include "library/VelmorUIFramework.h"

// The base named here repeats the one in the class declaration, so the two have to change
// together.
QAR_IMPLEMENT_CLASS(QARPrtThickSurfaceSubElemPanelOpenCloseNotification, QARPrtNotification, TypeOfClass_Implementation,
                    "QARNull", kVelmorUIFramework)

QARPrtThickSurfaceSubElemPanelOpenCloseNotification::QARPrtThickSurfaceSubElemPanelOpenCloseNotification(
    eOpenOrClose type)
    : type_(type) {}
// A copy takes type_ along: one made from an eClosed notification answers eClosed too.
QARPrtThickSurfaceSubElemPanelOpenCloseNotification::QARPrtThickSurfaceSubElemPanelOpenCloseNotification(
    const QARPrtThickSurfaceSubElemPanelOpenCloseNotification&) = default;
QARPrtThickSurfaceSubElemPanelOpenCloseNotification& QARPrtThickSurfaceSubElemPanelOpenCloseNotification::operator=(
    const QARPrtThickSurfaceSubElemPanelOpenCloseNotification&) = default;
QARPrtThickSurfaceSubElemPanelOpenCloseNotification::~QARPrtThickSurfaceSubElemPanelOpenCloseNotification() = default;

QARPrtThickSurfaceSubElemPanelOpenCloseNotification::eOpenOrClose
QARPrtThickSurfaceSubElemPanelOpenCloseNotification::GetType() const {
  // Set by the constructor, type_ has no setter, so only an assignment from another notification
  // changes it later.
  return type_;
}

// The fillet panels' ends and trim choices as the fillet definition commands read them.
#include "fillet/base/FilletPanelChoices.h"

#include "notifications/QARPrtNotifications.h"

// The widget's choice wins whenever there is a widget. It is cast straight to the enum, so the
// widget's numbering has to stay equal to that of QARPrtBoundariesRelimitationMode.
QARPrtBoundariesRelimitationMode QARPrtFilletPanelChoices::BoundaryMode(const QARPrtFilletPanelVidWidget* widget,
                                                                        QARPrtBoundariesRelimitationMode classic) {
  if (!widget) return classic;
  return static_cast<QARPrtBoundariesRelimitationMode>(widget->GetCurrentBoundaryRelimitation());
}

QARPrtTrimSupportMode QARPrtFilletPanelChoices::TrimMode(const QARPrtFilletPanelVidWidget* widget,
                                                         QARPrtTrimSupportMode classic) {
  return widget ? static_cast<QARPrtTrimSupportMode>(widget->GetCurrentTrimMode()) : classic;
}

// Each call allocates a new notification, chosen by class alone: the mode itself is not stored in
// it here.
QARNotification* QARPrtFilletPanelChoices::RelimitationNotification(QARPrtBoundariesRelimitationMode mode) {
  switch (mode) {
    case QARPrtBoundariesRelimitationConnect:
      return new QARPrtConnectRelimitationNotification();
    case QARPrtBoundariesRelimitationUV:
      return new QARPrtUVRelimitationNotification();
    case QARPrtBoundariesRelimitationMaximum:
      return new QARPrtMaxRelimitationNotification();
    case QARPrtBoundariesRelimitationMinimum:
      return new QARPrtMinRelimitationNotification();
    // Callers have to test for null before they send the result on.
    default:
      return nullptr;
  }
}

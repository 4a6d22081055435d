// What a fillet definition command reads of the ends relimitation and trim choices
// of the panel it shows (the widget's when it shows the widget panel, else the classic panel's),
// and the notification that carries a new ends choice of the widget to its state graph as the
// classic panel's would.
#pragma once

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "qar/engine.h"

class QARPrtFilletPanelChoices {
 public:
  // widget null: the classic panel's answer.
  static QARPrtBoundariesRelimitationMode BoundaryMode(const QARPrtFilletPanelVidWidget* widget,
                                                       QARPrtBoundariesRelimitationMode classic);
  static QARPrtTrimSupportMode TrimMode(const QARPrtFilletPanelVidWidget* widget, QARPrtTrimSupportMode classic);
  // A new notification of mode, null for a mode the panels do not offer.
  static QARNotification* RelimitationNotification(QARPrtBoundariesRelimitationMode mode);
};

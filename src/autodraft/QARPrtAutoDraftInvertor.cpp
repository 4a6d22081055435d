// The automatic draft's pulling-direction arrow: a click is sent to the owning command.
#include "autodraft/QARPrtAutoDraftInvertor.h"

#include "framework/agents/InvertorStyle.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/settings.h"

QARPrtAutoDraftInvertor::QARPrtAutoDraftInvertor(QARCommand* father)
    : QARAuiInvertor(father, "Invertor", kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
  // A zero setting turns the 3D arrow off, whatever 3D mode was set just before.
  if (new_manip_3d == 0) Disable3D();
}

QARPrtAutoDraftInvertor::~QARPrtAutoDraftInvertor() = default;

// Changes nothing itself: the draft and the arrow turn only when the command handles the request.
void QARPrtAutoDraftInvertor::ActivateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtAxisRev2Notification());
}

// The request is sent ahead of the base class's handling, which still gets the press with its own
// arguments.
void QARPrtAutoDraftInvertor::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  SendAndDelete(new QARPrtAxisRev2Notification());
  QARAuiInvertor::PressCB(cmd, notification, data);
}

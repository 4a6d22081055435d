// The arrow of a pattern direction: its label, its manner, and a press that reverses it and tells
// the command.
#include "pattern/handles/QARPrtPatternAxis.h"

#include "framework/agents/InvertorStyle.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "qar/settings.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPatternAxis, QARAuiInvertor, TypeOfClass_Implementation, "QARNull")

QARPrtPatternAxis::QARPrtPatternAxis(int direction, int pickable, QARCommand* father)
    : QARAuiInvertor(father, "Invertor", kInvertorStyle), direction_(direction), pickable_(pickable) {
  GetPatternModuleTrace().TraPutLN("QARPrtPatternAxis::QARPrtPatternAxis");
  // Directions other than 1 and 2 stay unlabelled, though PressAction still treats them as the
  // second.
  if (direction == 1 || direction == 2) SetLabel(QARUnicodeString(direction == 1 ? "1" : "2"));
  if (pickable == 0) SetUnpickable();
  if (new_manip_3d == 0) Disable3D();
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(0, 0);
}

QARPrtPatternAxis::~QARPrtPatternAxis() {
  GetPatternModuleTrace().TraPutLN("QARPrtPatternAxis::~QARPrtPatternAxis");
  // The arrow is hidden while the object is still whole, before the base destructor runs.
  SetVisibility(0, 0);
}

void QARPrtPatternAxis::ActivateCB(QARCommand*, QARNotification*, void*) {
  GetPatternModuleTrace().TraPutLN("QARPrtPatternAxis::ActivateCB");
  PressAction();
}

// The action comes before the base's handling, so the command has been notified by the time the
// base processes the press.
void QARPrtPatternAxis::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  PressAction();
  QARAuiInvertor::PressCB(cmd, notification, data);
}

void QARPrtPatternAxis::PressAction() {
  // The sign flips before the notification goes, so a command that calls GetSign on receiving it
  // reads the new value: a first click on direction 2 gives -1 and sends the Rev2 notification, a
  // second gives 1 again.
  sign_ = -sign_;
  if (!pickable_) return;
  if (direction_ == 1)
    SendAndDelete(new QARPrtAxisRevNotification);
  else
    SendAndDelete(new QARPrtAxisRev2Notification);
  // The drawn arrow turns only after the notification has been sent.
  ReverseDirection();
}

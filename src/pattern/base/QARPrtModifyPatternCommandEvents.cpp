// The widget handlers the pattern kinds write alike: each sends the command the notification the
// classic panel sends for the same control.
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/PatternNotifyingHandler.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/sypevents.h"

// Fixes the command class as the first argument, so that a row below gives just the handler and
// its notification. The macro is undefined after the last row to keep it local.
#define QAR_BASE_NOTIFYING_HANDLER(Handler, Notification) \
  QAR_PATTERN_NOTIFYING_HANDLER(QARPrtModifyPatternCommand, Handler, Notification)
// Nine of these notifications, Number1 to AngleXY, are classes that ValueAgentRows also names, so
// a widget edit arrives as the notification the matching agent is set up with. The two invert
// agents have no handler here.
QAR_BASE_NOTIFYING_HANDLER(OnObjToPattEditorClick, QARPrtItemNotification)
QAR_BASE_NOTIFYING_HANDLER(OnSimplifAndStaggerBttnClick, QARPrtPattUpdateNotification)
QAR_BASE_NOTIFYING_HANDLER(OnNumber1ChangeEvent, QARPrtNumber1Notification)
QAR_BASE_NOTIFYING_HANDLER(OnNumber2ChangeEvent, QARPrtNumber2Notification)
QAR_BASE_NOTIFYING_HANDLER(OnStep1ChangeEvent, QARPrtStep1Notification)
QAR_BASE_NOTIFYING_HANDLER(OnStep2ChangeEvent, QARPrtStep2Notification)
QAR_BASE_NOTIFYING_HANDLER(OnLength1ChangeEvent, QARPrtLength1Notification)
QAR_BASE_NOTIFYING_HANDLER(OnLength2ChangeEvent, QARPrtLength2Notification)
QAR_BASE_NOTIFYING_HANDLER(OnNumberUChangeEvent, QARPrtNumberUNotification)
QAR_BASE_NOTIFYING_HANDLER(OnNumberVChangeEvent, QARPrtNumberVNotification)
QAR_BASE_NOTIFYING_HANDLER(OnAngleXYChangeEvent, QARPrtAngleXYNotification)
#undef QAR_BASE_NOTIFYING_HANDLER

// What the pattern kinds with two directions hold alike: their value agents' rows and their
// destruction, and SecondState's leave action.
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/agents.h"

// Each row ties the address of an agent member to a name suffix and the notification class it
// answers to. The rows point into this command, so they must not outlive it. Only the second
// length's suffix is left to the caller.
std::array<QARPrtModifyPatternCommand::MadeAgent, 11> QARPrtModifyPatternCommand::ValueAgentRows(const char* length2) {
  return {{{&number1_, "_Number1", QARPrtNumber1Notification::ClassName()},
           {&number2_, "_Number2", QARPrtNumber2Notification::ClassName()},
           {&step1_, "_Step1", QARPrtStep1Notification::ClassName()},
           {&step2_, "_Step2", QARPrtStep2Notification::ClassName()},
           {&length1_, "_Length1", QARPrtLength1Notification::ClassName()},
           {&length2_, length2, QARPrtLength2Notification::ClassName()},
           {&invert1_, "_Invert1", QARPrtInvert1Notification::ClassName()},
           {&invert2_, "_Invert2", QARPrtInvert2Notification::ClassName()},
           {&numberU_, "_NumberU", QARPrtNumberUNotification::ClassName()},
           {&numberV_, "_NumberV", QARPrtNumberVNotification::ClassName()},
           {&rotateXY_, "_RotateXY", QARPrtAngleXYNotification::ClassName()}}};
}

// Names the same eleven members as ValueAgentRows: an agent added there has to be added here too,
// or this call leaves it undestroyed.
void QARPrtModifyPatternCommand::DestroyValueAgents() {
  Destroy(number1_, number2_, step1_, step2_, length1_, length2_, invert1_, invert2_, numberU_, numberV_, rotateXY_);
}

// Ignores its argument and reports success; its one effect is to reset accItem_ for its next
// acquisition.
bool QARPrtModifyPatternCommand::ActOutSecondState(void*) {
  accItem_->InitializeAcquisition();
  return true;
}

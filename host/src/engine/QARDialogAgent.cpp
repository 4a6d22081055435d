// Dialog agents: the notifications they accept, their value (output set and notification), re-arming,
// repeat mode and behaviours, and Accept, which values them from the program.
#include <algorithm>

#include "qar/agents.h"
#include "qar/statecommand.h"

// An agent holds its value in two parts, a flag saying that its output is set and the notification
// that set it. AcceptsNotification decides whether a sent notification may value it, SetValued
// stores both parts, and InitializeAcquisition clears them for the next value. Accept also tells
// the command that owns the graph, which then tries its transitions.
QAR_IMPLEMENT_CLASS(QARDialogAgent, QARCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

QARDialogAgent::QARDialogAgent(const char* name, QARAgentBehavior behavior, QARCommandMode mode)
    : QARCommand(nullptr, name, mode), behavior_(behavior) {}

const char* QARDialogAgent::GetResourceFilename(int) const { return ""; }

QARDialogAgent::~QARDialogAgent() { KeepNotification(nullptr); }

void QARDialogAgent::AcceptOnNotify(QARCommand* sender, const char* className) {
  if (!className) return;
  for (const auto& a : acceptances_)
    if (a.sender == sender && a.className == className) return;
  acceptances_.push_back({sender, className});
}

void QARDialogAgent::IgnoreOnNotify(QARCommand* sender, const char* className) {
  if (!className) return;
  // A null sender removes just the entry made with a null sender, although such an entry matches
  // any sender in AcceptsNotification.
  std::erase_if(acceptances_, [&](const Acceptance& a) { return a.sender == sender && a.className == className; });
}

bool QARDialogAgent::AcceptsNotification(const QARCommand* sender, const QARNotification* notification) const {
  if (!TakesNewValue()) return false;
  for (const auto& a : acceptances_)
    if ((!a.sender || a.sender == sender) && notification->IsAKindOf(a.className.c_str())) return true;
  return false;
}

bool QARDialogAgent::TakesNewValue() const { return !outputSet_ || repeat_ || (behavior_ & QARAgentBhvNewValue); }

void QARDialogAgent::SetValued(QARNotification* notification) {
  outputSet_ = true;
  KeepNotification(notification);
}

void QARDialogAgent::KeepNotification(QARNotification* notification) {
  // The new reference is taken before the old one is given back, so passing the notification
  // already held cannot destroy it.
  if (notification) notification->AddRef();
  if (currentNotification_) currentNotification_->Release();
  currentNotification_ = notification;
}

void QARDialogAgent::Accept(QARNotification* notification, int) {
  SetValued(notification);
  // Must be set before the owner is told, as the try it posts is dropped when this flag is clear.
  untriedValue_ = true;
  if (graphOwner_) graphOwner_->AgentAccepted(this);
}

void QARDialogAgent::SetValuation() { outputSet_ = true; }

void QARDialogAgent::InitializeAcquisition() {
  outputSet_ = false;
  untriedValue_ = false;
  KeepNotification(nullptr);
}

// Commands: the tree (weak links, unlinked on destruction), the registrations of callbacks and
// the sending of notifications through the engine.
#include <algorithm>

#include "CallbackRegistrations.h"
#include "EngineCore.h"
#include "qar/engine.h"

QAR_IMPLEMENT_CLASS(QARCommand, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
QARCallbackId nextCallbackId = 0;
}

QARCommand::QARCommand(QARCommand* father, const char* name, QARCommandMode mode)
    : name_(name ? name : ""), mode_(mode) {
  SetFather(father);
}

QARCommand::~QARCommand() {
  SetFather(nullptr);
  for (QARCommand* child : children_) child->father_ = nullptr;
}

void QARCommand::RequestDelayedDestruction() {
  if (!QARCommandSelector::Get().IsRunning(this)) {
    QARBaseUnknown::RequestDelayedDestruction();
    return;
  }
  // Whether the running command itself or a holder of a reference of its own asked is known at the
  // next turn, once no delivery holds it.
  qarengine::EngineCore::Get().EndSelectedLater(this);
}

void QARCommand::SetFather(QARCommand* father) {
  if (father == father_) return;
  // A command never becomes its own ancestor: delivery walks the fathers up to the root.
  for (QARCommand* c = father; c; c = c->father_)
    if (c == this) return;
  // A child is in its father's list once; the search starts from the end, where the children that
  // go first (the last made, as a command frees what it made in reverse) stand.
  if (father_) {
    std::vector<QARCommand*>& siblings = father_->children_;
    if (const auto it = std::find(siblings.rbegin(), siblings.rend(), this); it != siblings.rend())
      siblings.erase(std::next(it).base());
  }
  father_ = father;
  if (father_) father_->children_.push_back(this);
}

void QARCommand::SendNotification(QARCommand* target, QARNotification* notification) {
  qarengine::EngineCore::Get().Send(this, target, notification);
}

void QARCommand::SendNotification(QARCommand* sender, QARCommand* target, QARNotification* notification) {
  qarengine::EngineCore::Get().Send(sender, target, notification);
}

void QARCommand::SendNotificationNow(QARCommand* target, QARNotification* notification) {
  qarengine::EngineCore::Get().Send(this, target, notification, true);
}

QARCallbackId QARCommand::AddAnalyseNotificationCB(QARCommand* sender, const char* className,
                                                   QARNotificationMethod method, void* data) {
  if (!className || !method) return 0;
  if (!registrations_) registrations_ = std::make_unique<qarengine::CallbackRegistrations>();
  registrations_->Add({++nextCallbackId, sender, className, method, data});
  return nextCallbackId;
}

void QARCommand::RemoveAnalyseNotificationCB(QARCallbackId id) {
  if (registrations_) registrations_->Remove(id);
}

void QARCommand::RemoveAnalyseNotificationCB(QARCommand* sender, const char* className, void* data) {
  if (className && registrations_) registrations_->Remove(sender, className, data);
}

QARStatusChangeRC QARCommand::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }
QARStatusChangeRC QARCommand::Desactivate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }
QARStatusChangeRC QARCommand::Cancel(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

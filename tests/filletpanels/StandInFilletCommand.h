// A command standing in for the fillet command behind a fillet panel's widget: it keeps the
// widget's events it listens to and the notifications sent to it, with their senders, in order.
#pragma once

#include <string>
#include <vector>

#include "qar/engine.h"
#include "qar/notification.h"
#include "qar/sypevents.h"
#include "qar/widgets.h"

class StandInFilletCommand : public QARCommand {
 public:
  StandInFilletCommand() : QARCommand(nullptr, "StandInFilletCommand") {}
  void OnEvent(QARBaseUnknown*, QARSYPEventArgs* args) { events.push_back(args->GetEventName()); }
  void Listen(QARVidWidget* widget, const QARSYPEvent* event) {
    auto* handler = new QARSYPWRefMethEventHandler<StandInFilletCommand>(this, &StandInFilletCommand::OnEvent);
    widget->AddHandler(event, handler, 0);
    handler->Release();
  }
  void OnNotification(QARCommand* sender, QARNotification* notification, void*) {
    notifications.push_back(notification->IsA());
    senders.push_back(sender);
  }
  std::vector<std::string> events;
  std::vector<std::string> notifications;
  std::vector<QARCommand*> senders;
};

// A pattern edit's widget handler that only sends the command the notification its classic panel
// would send for the same control: the kind names the handler and the notification.
#pragma once

#define QAR_PATTERN_NOTIFYING_HANDLER(Command, Handler, Notification) \
  void Command::Handler(QARBaseUnknown*, QARSYPEventArgs*) { SendToSelf(new Notification); }

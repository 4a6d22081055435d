// A classic panel's callbacks on its controls' notifications written as a table, each row a
// control, the notification it sends and the panel's method that answers it, and added in one
// call.
#pragma once

#include <initializer_list>

#include "qar/dialog.h"

template <class Panel>
struct ControlCallbackRow {
  QARDialog* control;
  const char* notification;
  void (Panel::*callback)(QARCommand*, QARNotification*, void*);
};

// Adds, for each row whose control was built, panel's callback on the row's notification.
template <class Panel>
void AddControlCallbacks(Panel& panel, std::initializer_list<ControlCallbackRow<Panel>> rows) {
  for (const ControlCallbackRow<Panel>& row : rows)
    if (row.control) panel.AddAnalyseNotificationCB(row.control, row.notification, row.callback, nullptr);
}

// The same, each row's earlier callback on its notification removed first: a panel that wires its
// controls again holds one callback a row.
template <class Panel>
void ReplaceControlCallbacks(Panel& panel, std::initializer_list<ControlCallbackRow<Panel>> rows) {
  for (const ControlCallbackRow<Panel>& row : rows)
    if (row.control) {
      panel.RemoveAnalyseNotificationCB(row.control, row.notification, nullptr);
      panel.AddAnalyseNotificationCB(row.control, row.notification, row.callback, nullptr);
    }
}

// The contextual menu of a context notification and the callbacks of its items.
#include "framework/agents/ContextualMenuOf.h"

#include "qar/manipulators.h"

QARDlgContextualMenu* ContextualMenuOf(QARNotification* notification) {
  return notification && notification->IsAKindOf(QARContext::ClassName())
             ? static_cast<QARContext*>(notification)->GetContextualMenu()
             : nullptr;
}

void RemoveMenuItemCallbacks(QARCommand& handle, std::span<QARCallbackId> ids) {
  for (QARCallbackId& id : ids) {
    if (id != 0) handle.RemoveAnalyseNotificationCB(id);
    id = 0;
  }
}

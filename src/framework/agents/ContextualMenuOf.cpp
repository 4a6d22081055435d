// The contextual menu of a context notification.
#include "framework/agents/ContextualMenuOf.h"

#include "qar/manipulators.h"

QARDlgContextualMenu* ContextualMenuOf(QARNotification* notification) {
  return notification && notification->IsAKindOf(QARContext::ClassName())
             ? static_cast<QARContext*>(notification)->GetContextualMenu()
             : nullptr;
}

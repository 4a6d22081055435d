// The 3D handles and arrows fill the contextual menu that a context notification brings them, and
// let go of the callbacks of its items when the menu ends.
#pragma once

#include <span>

#include "qar/engine.h"

class QARDlgContextualMenu;
class QARNotification;

// The menu a context notification carries; null for any other notification.
QARDlgContextualMenu* ContextualMenuOf(QARNotification* notification);
// Removes each callback handle added on an item of its menu, and clears the ids.
void RemoveMenuItemCallbacks(QARCommand& handle, std::span<QARCallbackId> ids);

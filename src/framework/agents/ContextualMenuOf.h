// The 3D handles and arrows fill the contextual menu that a context notification brings them.
#pragma once

class QARDlgContextualMenu;
class QARNotification;

// The menu a context notification carries; null for any other notification.
QARDlgContextualMenu* ContextualMenuOf(QARNotification* notification);

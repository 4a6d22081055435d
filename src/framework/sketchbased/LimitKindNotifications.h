// The notifications by which a pad and pocket panel (classic or widget) tells its definition
// command which kind a limit was given: the state graph waits for them in both panel kinds.
#pragma once

#include "qar/notification.h"

// A new notification for limit 1 (the first, "End") or 2 (the second, "Start") and the panel's
// limit line 0 (length) to 4 (up to surface); null for another line.
QARNotification* NewLimitKindNotification(int limit, int line);

// Whether a command's last notification says that the command it ran in a state was cancelled:
// the launchers that run a definition command leave to their cancel state on it.
#pragma once

#include "qar/engine.h"

inline bool IsAgentEndedCancelled(QARNotification* last) {
  return last && last->IsAKindOf("QARStateAgentEndNotification") &&
         static_cast<QARStateAgentEndNotification*>(last)->GetType() == QARAgentEndCancelled;
}

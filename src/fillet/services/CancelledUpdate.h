// The end of a cancelled dress-up command whose previews update its feature (the automatic draft
// and fillet, the draft both sides): what a failed update left displayed goes with the feature's
// update error, and a cancel that takes the command back (its type 1) undoes it at its end.
#pragma once

#include "qar/engine.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/statecommand.h"

inline void EndCancelledUpdate(QARStateCommand& command, const QARISpecObject_var& feature,
                               QARNotification* notification) {
  if (feature) DeleteTopoBody(QARIUpdateError_var(feature).get(), nullptr);
  if (auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
      cancel && static_cast<int>(cancel->GetType()) == 1)
    command.ExecuteUndoAtEnd();
}

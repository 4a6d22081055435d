// What precedes the change of a hole's type: the hole's removal event, on which the followers of
// the former type's parameters (the preview) leave them, to follow the new type's once written.
#pragma once

#include "qar/features/hole.h"

// Dispatches QARPrtPreviewRemoveCBNotification through the hole's callback manager; nothing
// without a hole.
void PublishTypeChange(QARINewHole* hole);

// What the two insert-in-a-new-body commands share: the selection they work on (the current
// selection, read once), the object of a selected path that passes a check, the state that ends a
// refused command at once, their blocking error display and the journal line of the new body.
#pragma once

#include <functional>
#include <vector>

#include "qar/agents.h"
#include "qar/features/spec.h"
#include "qar/path.h"
#include "qar/statecommand.h"

using QARPrtSelectionCheck = std::function<bool(QARBaseUnknown*)>;

// The paths of the current selection appended to paths, in order; false when there is no current
// selection.
bool QARPrtReadCurrentSelection(std::vector<QARHandle<QARPathElement>>& paths);
// The first object of path, from its leaf upward, that passes check; null when none does.
QARBaseUnknown* QARPrtFindOnPath(QARPathElement* path, const QARPrtSelectionCheck& check);
// The key's text under the title "ErrorPanelTitle", both of catalog, in the window "Errormsg Select".
void QARPrtShowInsertError(const char* catalog, const char* key);
// Makes state's only way out an immediate cancellation of command (the command's refusal).
void QARPrtEndAtOnce(QARStateCommand& command, QARDialogState* state);
// method on part, with the features moved, answering the new body: the line by which a macro
// moves them as the command did.
void QARPrtJournalNewBody(const char* method, const QARListValQARISpecObject_var& moved, const QARISpecObject_var& part,
                          const QARISpecObject_var& newBody);

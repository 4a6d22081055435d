// What the two insert-in-a-new-body commands share: the selection they work on (the current
// selection, read once, and the refusal it earns), their feature agent and the state it works in, the object of a
// selected path that passes a check, the refusal with the state that ends a refused command at once, their blocking
// error displays (of a key, of a host error) and the journal line of the new body.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "qar/agents.h"
#include "qar/features/spec.h"
#include "qar/path.h"
#include "qar/statecommand.h"

using QARPrtSelectionCheck = std::function<bool(QARBaseUnknown*)>;

// The paths of the current selection appended to paths, in order; false when there is no current
// selection.
bool QARPrtReadCurrentSelection(std::vector<QARHandle<QARPathElement>>& paths);
// The current selection read into paths, as QARPrtReadCurrentSelection does, and the key of the
// refusal it earns, or null: "NoSelection" when it is empty, "MultiSelection" when one path only is
// taken (onePathOnly) and more are selected, "WrongSelection" when a path holds no object that passes
// check. Without a current selection, none.
const char* QARPrtReadSelectionRefusal(std::vector<QARHandle<QARPathElement>>& paths, bool onePathOnly,
                                       const QARPrtSelectionCheck& check);
// Registers agent with command as a client of the current selection, taking the features of types,
// and answers the command's initial state "SelectFeature", in which the agent works.
QARDialogState* QARPrtFeatureSelectionState(QARStateCommand& command, QARPathElementAgent& agent,
                                            std::span<const char* const> types);
// Lets agent go (its destruction delayed) and forgets it.
void QARPrtReleaseAgent(QARPathElementAgent*& agent);
// A refused selection: the key's error of catalog shown and the agent let go.
void QARPrtRefuseSelection(const char* catalog, const char* key, QARPathElementAgent*& agent);
// Without refusal, agent works in state; with one, the refusal is shown and command ends at once
// from state (false).
bool QARPrtTakeSelection(QARStateCommand& command, QARDialogState* state, QARPathElementAgent*& agent,
                         const char* catalog, const char* refusal);
// The first object of path, from its leaf upward, that passes check; null when none does.
QARBaseUnknown* QARPrtFindOnPath(QARPathElement* path, const QARPrtSelectionCheck& check);
// The key's text under the title "ErrorPanelTitle", both of catalog, in the window "Errormsg Select".
void QARPrtShowInsertError(const char* catalog, const char* key);
// Runs work and answers what it answers; a host error it raises is shown in the "Error Panel" with
// its message, and answers false.
bool QARPrtShowingHostError(const std::function<bool()>& work);
// Makes state's only way out an immediate cancellation of command (the command's refusal).
void QARPrtEndAtOnce(QARStateCommand& command, QARDialogState* state);
// method on part, with the features moved, answering the new body: the line by which a macro
// moves them as the command did.
void QARPrtJournalNewBody(const char* method, const QARListValQARISpecObject_var& moved, const QARISpecObject_var& part,
                          const QARISpecObject_var& newBody);

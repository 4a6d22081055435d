// What a creation command of a feature built on a sketch does with the sketch picked for it, whether
// or not it derives from the sketch-based creation base: the check's error shown by the definition
// command, the sketch kept when the user chooses to mend it there, the pick forgotten otherwise.
#pragma once

class QARError;
class QARFeatureImportAgent;
class QARMMUIStateCommand;
class QARPrtModifySketchBasedFeatureCmd;

// Forgets the agent's pick: out of the command's highlighted set, the agent re-armed.
void ForgetPick(const QARMMUIStateCommand& command, QARFeatureImportAgent* agent);

// Whether the sketch agent's pick is taken after its check raised error (null: it passed). The
// definition command shows the error as a sketch error (without one the error is let go and the
// sketch taken); the sketch is kept when the user chooses to, else the pick is forgotten.
bool TakeCheckedSketch(QARError* error, QARPrtModifySketchBasedFeatureCmd* definition,
                       const QARMMUIStateCommand& command, QARFeatureImportAgent* agent);

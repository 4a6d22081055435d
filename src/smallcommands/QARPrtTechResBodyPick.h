// What the two technological-result commands share: the graph of one body pick ("SelectBody" in
// "InitialState", to the end of the command through the command's action), the output of the
// picked body and the journal line of what a command did to it.
#pragma once

#include "interfaces/QARITerTechResOutput.h"
#include "qar/agents.h"
#include "qar/features/spec.h"
#include "qar/statecommand.h"

// The body agent of command, with command's graph around it (the command owns the agent).
QARPathElementAgent* QARPrtBuildBodyPickGraph(QARStateCommand& command, QARDialogAction* action);
// The technological-result output of the body the agent holds, or null.
QARITerTechResOutput_var QARPrtPickedTechResOutput(const QARPathElementAgent* agent);
// The output object of output as a spec object, made when create is true; null when it fails.
QARISpecObject_var QARPrtTechResOutputObject(QARITerTechResOutput& output, bool create);
// Runs the host's update (action 1) on the output object; answers the update's result. A failed
// update's diagnostic is shown in the error panel.
HRESULT QARPrtUpdateTechResOutput(const QARISpecObject_var& output);
// method on the body the agent holds, as a macro makes what the command did to its output.
void QARPrtJournalOnPickedBody(const QARPathElementAgent* agent, const char* method);

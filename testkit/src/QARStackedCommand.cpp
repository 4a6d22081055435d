// The stacked command: one state that waits for the user's Escape.
#include "testkit/QARStackedCommand.h"

#include "qar/engine.h"

QARStackedCommand::QARStackedCommand() : QARStateCommand("QARStackedCommand", QARAgentBhvNone, QARCommandModeShared) {}

void QARStackedCommand::BuildGraph() { GetInitialState("Stacked"); }

void QARStackedCommand::StartOverRunning() { QARCommandSelector::Get().StartCommand(new QARStackedCommand); }

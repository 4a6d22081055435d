// Which commands and agents are state commands, and which agents take picked paths: the engine
// asks it of each agent of a running state at every user event, and the answer depends on the
// object's class alone.
#pragma once

class QARCommand;
class QARPathElementAgent;
class QARStateCommand;

namespace qarengine {

// The state command command is, or null; a cast remembered by the class of the object.
QARStateCommand* StateCommandOf(QARCommand* command);
// The path element agent command is, or null, remembered in the same way.
QARPathElementAgent* PathElementAgentOf(QARCommand* command);

}  // namespace qarengine

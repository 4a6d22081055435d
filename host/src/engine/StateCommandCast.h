// Which commands and agents are state commands, and which agents take picked paths: the engine
// asks it of the commands it runs and of each agent offered a pick at every user event (a state's
// agents are asked once, see StateCommandAgents.h), and the answer depends on the object's class
// alone.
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

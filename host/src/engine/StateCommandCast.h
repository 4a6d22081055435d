// Which commands and agents are state commands: the engine asks it of each agent of a running
// state at every user event, and the answer depends on the object's class alone.
#pragma once

class QARCommand;
class QARStateCommand;

namespace qarengine {

// The state command command is, or null; a cast remembered by the class of the object.
QARStateCommand* StateCommandOf(QARCommand* command);

}  // namespace qarengine

// What the session host prints of the session: the feature tree with its current feature, the
// lines of the macro journal, the messages the user was shown in blocking windows and the commands
// a script can start.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class QARSpecObject;

// The part's feature tree, one object a line, indented by depth: "Pad.1 (Pad)", the current
// feature marked "<- current".
void PrintTree(std::ostream& out, QARSpecObject* part);
// The journal's macro lines, in order.
void PrintJournal(std::ostream& out);
// Every blocking window shown in the session, in order: its name, title, the catalog key of its
// text (or "-"), the text and the answer the user gave.
void PrintMessages(std::ostream& out);
// The names a script can start: the commands the library registered in the class dictionary, in
// alphabetical order (none before it is loaded).
std::vector<std::string> LibraryCommands();
// The names a script can start ("start <name>"): the commands the library registered in the class
// dictionary, one a line, in alphabetical order.
void PrintCommands(std::ostream& out);

// One line of the circular pattern command in the pattern commands' module trace: the qualified
// method at the entry of an action, or what the action found.
#pragma once

#include <string>

void TraceCircPattern(const std::string& line);

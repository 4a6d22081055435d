// LastingChange: a change a panel makes to the model as it goes (a range it gave a parameter, the
// parameters it made), which is no part of what the command running then does. A panel goes once
// its command has ended: when another command interrupted that one, during the other command, whose
// Cancel would otherwise take the change back and leave the panel's range or parameters on the
// feature the interrupted command kept.
#pragma once

#include <functional>

// Makes the change now; a roll-back past it makes it again once it has ended (once per key).
void MakeLastingChange(const void* key, const std::function<void()>& change);

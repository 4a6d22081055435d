// The multi-pad's direction changes that the modeler may refuse (the normal to the profile), from
// the classic panel, the widget panel or the arrow's menu: a host error ends in the error panel and
// the change goes no further.
#pragma once

#include <functional>

// Runs work; a host error it raises is shown in the "QARPrtErrorPanel" OK panel. Other
// exceptions pass on.
void RunShowingHostError(const std::function<void()>& work);

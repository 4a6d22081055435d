// The multi-pad's selected domains changed from a click on a length handle or a line of the
// classic panel's list: the domain manager's selection made what the user chose, and its listeners
// told what changed.
#pragma once

#include <functional>

class QARPrtMultiPrismDomainMgr;

// Domains 1 to count for which chosen answers true become the manager's selection, the others leave
// it; the change of each (1 selected, -1 no longer, 0 as it was) is notified once, in order.
void ChangeDomainSelection(QARPrtMultiPrismDomainMgr& manager, int count, const std::function<bool(int)>& chosen);

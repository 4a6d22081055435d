/*
 * Compares the manager's selection with the user's choice, domain by domain, and applies only the
 * differences before notifying them together.
 */
#include "multiprism/DomainSelection.h"

#include <algorithm>
#include <vector>

#include "multiprism/QARPrtMultiPrismDomainMgr.h"

void ChangeDomainSelection(QARPrtMultiPrismDomainMgr& manager, int count, const std::function<bool(int)>& chosen) {
  // Copied, because the calls below change the manager's selection during the comparison.
  const std::vector<int> previous = manager.GetSelectedDomains() ? *manager.GetSelectedDomains() : std::vector<int>();
  std::vector<int> changes;
  for (int i = 1; i <= count; ++i) {
    const bool was = std::find(previous.begin(), previous.end(), i) != previous.end();
    const bool is = chosen(i);
    changes.push_back(was == is ? 0 : (is ? 1 : -1));
    if (was && !is) manager.RemoveSelectedDomain(i);
    if (is && !was) manager.AddSelectedDomain(i);
  }
  manager.NotifySelectionChange(changes);
}

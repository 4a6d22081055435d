// What a scenario looks for in the trees it reads: the features of a late type anywhere under an
// object of the part (the features a command made), and the first command of a kind a command runs
// under it at any depth (the side arrows of a definition command).
#pragma once

#include <vector>

#include "qar/engine.h"
#include "qar/features/spec.h"

// Every object of that late type under object, at any depth, in tree order.
std::vector<QARSpecObject*> QARFeaturesOfType(QARSpecObject* object, const char* lateType);

// The first command of that kind among the children of from, depth first; null when none is.
template <class Kind>
Kind* QARCommandUnder(QARCommand* from) {
  for (QARCommand* child : from->GetChildren()) {
    if (auto* found = dynamic_cast<Kind*>(child)) return found;
    if (Kind* found = QARCommandUnder<Kind>(child)) return found;
  }
  return nullptr;
}

// Which objects to fillet cover which edge cells: each object propagated once, alone, as the
// fillet propagates it, and indexed by the cells it reaches, so that finding the object over a
// cell costs the same however many objects the fillet holds.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"

class FilletObjectCoverage {
 public:
  // An object the host cannot propagate covers nothing, and no search goes past it.
  FilletObjectCoverage(const QARListValQARISpecObject_var& objects, int propagation, QARBaseUnknown* container,
                       const QARISpecObject_var& fillet, const QARListValQARISpecObject_var& keepEdges);

  // The first object, in the fillet's order, that covers one of cells, neither passed over nor
  // withdrawn; null when none does or when an object the host could not propagate comes first.
  QARISpecObject_var FirstCovering(const std::vector<const QARCell*>& cells, const QARSpecObject* passedOver) const;
  // The object no longer counts.
  void Withdraw(const QARISpecObject_var& object);

 private:
  void Index(const QARListPtrQARCell& cells, int position);
  bool Counts(int position, const QARSpecObject* passedOver) const;

  QARListValQARISpecObject_var objects_;
  std::unordered_map<const QARCell*, std::vector<int>> coveringByCell_;
  std::vector<int> unpropagated_;
  std::unordered_set<const QARSpecObject*> withdrawn_;
};

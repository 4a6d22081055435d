/*
 * Finds the first of a fillet's objects whose propagation covers given cells. The constructor
 * propagates each object alone, once, and files the cells reached under the object's 1-based
 * position; later questions only look these up. Withdrawing an object leaves the index as it is
 * and adds to a set that Counts consults, so the next question passes that object over.
 */
#include "fillet/services/FilletObjectCoverage.h"

#include <algorithm>
#include <limits>

#include "framework/commands/OneElementList.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"

FilletObjectCoverage::FilletObjectCoverage(const QARListValQARISpecObject_var& objects, int propagation,
                                           QARBaseUnknown* container, const QARISpecObject_var& fillet,
                                           const QARListValQARISpecObject_var& keepEdges)
    : objects_(objects) {
  for (int o = 1; o <= objects_.Size(); ++o) {
    const bool propagated = QARXHContext::Guard([&] {
      QARListPtrQARCell filled;
      const QARListPtrQARCell cells =
          PropagateSpecs(OneElementList(objects_[o]), propagation, container, filled, fillet, keepEdges);
      Index(cells, o);
      Index(filled, o);
    });
    if (!propagated) unpropagated_.push_back(o);
  }
}

void FilletObjectCoverage::Index(const QARListPtrQARCell& cells, int position) {
  for (int c = 1; c <= cells.Size(); ++c) {
    std::vector<int>& covering = coveringByCell_[cells[c]];
    // Positions arrive in ascending order, so comparing with the last one is enough to avoid
    // duplicates: a cell among both the propagated and the filled cells of object 3 gets 3 once.
    if (covering.empty() || covering.back() != position) covering.push_back(position);
  }
}

bool FilletObjectCoverage::Counts(int position, const QARSpecObject* passedOver) const {
  const QARSpecObject* object = QARSpecObject::From(objects_[position].get());
  return object != passedOver && !withdrawn_.contains(object);
}

QARISpecObject_var FilletObjectCoverage::FirstCovering(const std::vector<const QARCell*>& cells,
                                                       const QARSpecObject* passedOver) const {
  int first = std::numeric_limits<int>::max();
  for (const QARCell* cell : cells) {
    const auto found = coveringByCell_.find(cell);
    if (found == coveringByCell_.end()) continue;
    // The positions are sorted, so the first that counts is the cell's lowest. With cells covered
    // by {2, 5} and {3}, the answer is 2; once object 2 is withdrawn, it is 3.
    const auto counted =
        std::find_if(found->second.begin(), found->second.end(), [&](int o) { return Counts(o, passedOver); });
    if (counted != found->second.end()) first = std::min(first, *counted);
  }
  const auto stop =
      std::find_if(unpropagated_.begin(), unpropagated_.end(), [&](int o) { return Counts(o, passedOver); });
  // An object that failed to propagate stops the search if it stands before the one found: a
  // failure at 1 hides a match at 2, a failure at 4 does not.
  if (stop != unpropagated_.end() && *stop < first) return nullptr;
  return first == std::numeric_limits<int>::max() ? QARISpecObject_var() : objects_[first];
}

void FilletObjectCoverage::Withdraw(const QARISpecObject_var& object) {
  withdrawn_.insert(QARSpecObject::From(object.get()));
}

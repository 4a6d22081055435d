// What the multi-pad's and multi-pocket's direction arrow and length handles do alike on their
// host handle: they follow the feature the command gives them and are placed and drawn again on
// its events; a kind writes where it stands and which events it follows.
#pragma once

#include "qar/features/multiprism.h"

template <class HostHandle>
class MultiPrismHandle : public HostHandle {
 public:
  // A null feature first stops following the previous one.
  void SetMultiPrism(const QARIMultiPrism_var& feature) {
    if (!feature) ManageCallbacks(0);
    feature_ = feature;
  }
  // Places the handle again and redraws it.
  void Refresh() {
    ComputePosition();
    this->RefreshRep();
  }

 protected:
  using HostHandle::HostHandle;
  // Where the handle stands and points.
  virtual void ComputePosition() = 0;
  // 1 follows the feature's events, 0 stops following them.
  virtual void ManageCallbacks(int on) = 0;

  QARIMultiPrism_var feature_;
};

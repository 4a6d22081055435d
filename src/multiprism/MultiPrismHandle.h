// The multi-pad's and multi-pocket's direction arrow and length handles on their host handle: what
// every sketch-based handle does, on the multi-prism the command gives them.
#pragma once

#include "framework/sketchbased/SketchBasedHandle.h"
#include "qar/features/multiprism.h"

template <class HostHandle>
class MultiPrismHandle : public SketchBasedHandle<HostHandle, QARIMultiPrism_var> {
  using Base = SketchBasedHandle<HostHandle, QARIMultiPrism_var>;

 public:
  // A null feature first stops following the previous one.
  void SetMultiPrism(const QARIMultiPrism_var& feature) { this->Follow(feature); }

 protected:
  using Base::Base;
  // Placed, following the feature's events, shown and drawn: the end of a handle's start.
  void ShowFollowing() {
    this->PlaceAndFollow();
    this->SetVisibility(1, 0);
    this->RefreshRep();
  }
};

// What the handles of the sketch-based kinds do alike on their host handle: they follow the feature
// their command gives them (Feature, a handle of the kind's interface) and are placed and drawn
// again; a kind writes where it stands and which of the feature's events it follows.
#pragma once

template <class HostHandle, class Feature>
class SketchBasedHandle : public HostHandle {
 public:
  // Places the handle again and redraws it.
  void Refresh() {
    ComputePosition();
    this->RefreshRep();
  }

 protected:
  using HostHandle::HostHandle;
  // Places the handle and follows the feature's events.
  void PlaceAndFollow() {
    ComputePosition();
    ManageCallbacks(1);
  }
  // A null feature first stops following the previous one.
  void Follow(const Feature& feature) {
    if (!feature) ManageCallbacks(0);
    feature_ = feature;
  }
  // Where the handle stands and points.
  virtual void ComputePosition() = 0;
  // 1 follows the feature's events, 0 stops following them.
  virtual void ManageCallbacks(int on) = 0;

  Feature feature_;
};

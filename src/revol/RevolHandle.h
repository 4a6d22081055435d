// What the shaft and groove arrows and angle handles do alike on their host handle, besides what
// every sketch-based handle does: they are placed and follow the revolution as they start, and
// their command may ask them to follow its events or stop.
#pragma once

#include "framework/sketchbased/SketchBasedHandle.h"
#include "qar/features/revol.h"

template <class HostHandle>
class RevolHandle : public SketchBasedHandle<HostHandle, QARIRevol_var> {
  using Base = SketchBasedHandle<HostHandle, QARIRevol_var>;

 public:
  // A null revolution first stops following the previous one.
  void SetRevol(QARIRevol_var revolution) { this->Follow(revolution); }
  // Places the handle and follows the revolution; once, by the command.
  void Initialize() override { this->PlaceAndFollow(); }
  using Base::ManageCallbacks;

 protected:
  using Base::Base;
};

// What the shaft and groove arrows and angle handles do alike on their host handle: they follow
// the revolution the command gives them, are placed as they start and placed and drawn again on
// the revolution's events; a kind writes where it stands and which events it follows.
#pragma once

#include "qar/features/revol.h"

template <class HostHandle>
class RevolHandle : public HostHandle {
 public:
  // A null revolution first stops following the previous one.
  void SetRevol(QARIRevol_var revolution) {
    if (!revolution) ManageCallbacks(0);
    revolution_ = revolution;
  }
  // Places the handle and follows the revolution; once, by the command.
  void Initialize() override {
    ComputePosition();
    ManageCallbacks(1);
  }
  // Places the handle again and redraws it.
  void Refresh() {
    ComputePosition();
    this->RefreshRep();
  }
  // 1 follows the revolution's events, 0 stops following them.
  virtual void ManageCallbacks(int add) = 0;

 protected:
  using HostHandle::HostHandle;
  // Where the handle stands and points.
  virtual void ComputePosition() = 0;

  QARIRevol_var revolution_;
};

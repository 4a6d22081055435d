// QARPrtRevolSideInvertor: the 3D arrow of the shaft and groove definition command that shows, and
// on a click flips, the side of the profile the revolution works on: the material side of a single
// open contour off the axis, or the outer side of a groove's closed profile in a body that adds
// material. It is hidden when neither applies.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/revol.h"
#include "qar/manipulators.h"
#include "revol/RevolHandle.h"

class QARPrtRevolSideInvertor : public RevolHandle<QARAuiInvertor> {
 public:
  explicit QARPrtRevolSideInvertor(QARCommand* father);
  ~QARPrtRevolSideInvertor() override;

  // 0 hidden, 1 side mode, 2 outer mode, as the last positioning found.
  int GetMode() const { return mode_; }

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  enum ModelCallback { kSideCB, kOuterCB, kProfileCB, kAxisCB, kModelCallbacks };

  void ComputePosition() override;
  void ManageCallbacks(int add) override;
  void Invert();
  // The revolution's side or outer flag changed: the arrow turns with it.
  void SideChangedCB();
  // A click flips the feature; the arrow turns with the model's event, not by itself.
  void Clicked() override {}

  int mode_ = 0;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};

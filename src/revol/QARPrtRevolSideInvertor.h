// QARPrtRevolSideInvertor: the 3D arrow of the shaft and groove definition command that shows, and
// on a click flips, the side of the profile the revolution works on: the material side of a single
// open contour off the axis, or the outer side of a groove's closed profile in a body that adds
// material. It is hidden when neither applies.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/revol.h"
#include "qar/manipulators.h"

class QARPrtRevolSideInvertor : public QARAuiInvertor {
 public:
  explicit QARPrtRevolSideInvertor(QARCommand* father);
  ~QARPrtRevolSideInvertor() override;

  // A null revolution first stops following the previous one.
  void SetRevol(QARIRevol_var revolution);
  // Places the arrow and follows the revolution; once, by the command.
  void Initialize() override;
  // Places the arrow again and redraws it.
  void Refresh();
  // 0 hidden, 1 side mode, 2 outer mode, as the last positioning found.
  int GetMode() const { return mode_; }

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  enum ModelCallback { kSideCB, kOuterCB, kProfileCB, kAxisCB, kModelCallbacks };

  void ComputePosition();
  void ManageCallbacks(int add);
  void Invert();
  // The revolution's side or outer flag changed: the arrow turns with it.
  void SideChangedCB();
  // A click flips the feature; the arrow turns with the model's event, not by itself.
  void Clicked() override {}

  QARIRevol_var revolution_;
  int mode_ = 0;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};

// The arrows of the frame a rib or slot moves its profile onto: a click reverses the arrow at
// once and tells the definition command with a notification of the arrow's own class, which the
// command's agent for that axis takes. The direction of record is the feature's; the arrow only
// counts its clicks.
#pragma once

#include "framework/agents/InvertorStyle.h"
#include "qar/manipulators.h"
#include "qar/settings.h"

template <class Notification>
class SweepAxisInvertor : public QARAuiInvertor {
 public:
  SweepAxisInvertor() : QARAuiInvertor(nullptr, "Invertor", kInvertorStyle) {
    Set2DVisuMode(-1, 0);
    Set3DVisuMode(1, 0);
    if (new_manip_3d == 0) Disable3D();
  }
  // 1 after an odd number of clicks.
  int IsReversed() const { return reversed_; }

  void ActivateCB(QARCommand*, QARNotification*, void*) override { Reverse(); }
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override {
    Reverse();
    QARAuiInvertor::PressCB(cmd, notification, data);
  }

 private:
  // The callbacks reverse the arrow, so that a click reverses it once in either manner.
  void Clicked() override {}
  void Reverse() {
    ReverseDirection();
    reversed_ = reversed_ == 0 ? 1 : 0;
    RefreshRep();
    SendAndDelete(new Notification);
  }

  int reversed_ = 0;
};
